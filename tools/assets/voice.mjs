// Turns words into samples.
import { run } from './run.mjs';

export const sampleRate = 22050;

/** How SoX is told about the samples that these tools pass around. */
export const rawFormat = ['-t', 'f32', '-r', `${sampleRate}`, '-c', '1'];

/** Flite sounds warmer than eSpeak NG but knows only English. */
function synthesise(words) {
    if (/\p{Script=Devanagari}/u.test(words)) return run('espeak-ng', ['-v', 'hi+f3', '-s', '150', '--stdout'], words);
    const plain = words.replaceAll('’', "'").replace(/[\\:;=[\]]/g, ' ').replaceAll("'", "'\\\\\\''");
    return run('ffmpeg', ['-v', 'error', '-f', 'lavfi', '-i', `flite=voice=slt:text='${plain}'`, '-f', 'wav', '-']);
}

export async function speak(words) {
    const trimEnds = Array(2).fill(['silence', '1', '0.01', '0.2%', 'reverse']).flat();
    const effects = ['gain', '-8', 'pitch', '120', 'treble', '4', 'rate', `${sampleRate}`, ...trimEnds, 'norm', '-1'];
    const bytes = await run('sox', ['-V1', '-R', '-t', 'wav', '-', ...rawFormat, '-', ...effects], await synthesise(words));
    return new Float32Array(Uint8Array.from(bytes).buffer);
}
