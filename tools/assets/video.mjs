// Makes a film from lines of "backdrop | pictures | caption | spoken words".
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, extname, join } from 'node:path';
import { run } from './run.mjs';
import { backdrops, drawFrame, pictureItem } from './scene.mjs';
import { mix, playLine, writeSound } from './sound.mjs';
import { sampleRate, speak } from './voice.mjs';

const framesPerSecond = 24;
const voiceDelay = 0.25;
const pauseAfterVoice = 0.45;
const tune = 'C4 E4 G4 E4 A3 C4 E4 C4 F3 A3 C4 A3 G3 B3 D4 B3'.split(' ');

// GStreamer's good plugins cannot read H.264 out of an FLV file.
const encoders = {
    '.mp4': ['-c:v', 'libx264', '-preset', 'veryfast', '-crf', '25'],
    '.flv': ['-c:v', 'flv', '-q:v', '2'],
};

const fields = (line) => line.split('|').map((field) => field.trim());
const isPicture = (word) => /^[a-z][\w-]+$/.test(word);

/** The files that a film's scenes show. */
export function picturesOf(lines, pictures) {
    return lines.flatMap((line) => (fields(line)[1] ?? '').split(/\s+/).filter(isPicture))
        .map((name) => join(pictures, `${name}.svg`));
}

async function readScene(line, start, pictures) {
    const [backdrop, row, caption, words = caption] = fields(line);
    if (!backdrops[backdrop] || !row || !caption) throw new Error(`cannot read "${line}"`);
    const items = row.split(/\s+/).map((word) =>
        isPicture(word) ? pictureItem(readFileSync(join(pictures, `${word}.svg`), 'utf8')) : { text: word });
    const voice = await speak(words);
    const frames = Math.ceil((voiceDelay + voice.length / sampleRate + pauseAfterVoice) * framesPerSecond);
    return { backdrop, items, caption, voice, start, frames };
}

function soundtrack(scenes, length) {
    const step = 280;
    const notes = Array.from({ length: (length * 1000) / step - 2 }, (_, i) => tune[i % tune.length]);
    const voices = scenes.map((scene) => ({ start: scene.start + voiceDelay, samples: scene.voice, volume: 1 }));
    return mix([...playLine('harp', step, 0.12, notes.join(' ')).parts, ...voices], 0.8);
}

/** Leaves its working files beside `file`. */
export async function makeVideo(lines, file, pictures) {
    const folder = dirname(file);
    const scenes = [];
    let frames = 0;
    for (const line of lines) {
        const scene = await readScene(line, frames / framesPerSecond, pictures);
        for (let i = 0; i < scene.frames; ++i)
            writeFileSync(join(folder, `${frames++}.svg`), drawFrame(scene, i / framesPerSecond));
        scenes.push(scene);
    }
    await writeSound(soundtrack(scenes, frames / framesPerSecond), join(folder, 'soundtrack.wav'));
    await run('ffmpeg', ['-v', 'error', '-framerate', `${framesPerSecond}`, '-i', join(folder, '%d.svg'),
        '-i', join(folder, 'soundtrack.wav'), ...encoders[extname(file)], '-g', '48',
        '-pix_fmt', 'yuv420p', '-threads', '2', '-c:a', 'aac', '-b:a', '64k', file]);
}
