// Makes a sound from lines of notes and words.
import { instruments } from './instruments.mjs';
import { run } from './run.mjs';
import { rawFormat, sampleRate, speak } from './voice.mjs';

const semitones = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };

function frequency(note) {
    if (note === 'x') return 190;
    const [, letter, sharp, octave] = note.match(/^([A-G])(#?)(\d)$/) ?? [];
    if (!letter) throw new Error(`"${note}" is not a note`);
    return 440 * 2 ** ((semitones[letter] + sharp.length - 9) / 12 + (octave - 4));
}

function playNote(instrument, note, length) {
    const [from, to = from] = note.split('>').map(frequency);
    const samples = new Float32Array(Math.round((length + instrument.ring) * sampleRate));
    const edge = sampleRate / 500; // Two milliseconds of fade keep a note's ends from clicking.
    let [phase, noise, seed] = [0, 0, 1];
    for (let i = 0; i < samples.length; ++i) {
        const time = i / sampleRate;
        phase += (2 * Math.PI * from * (to / from) ** Math.min(1, time / length)) / sampleRate;
        seed = (seed * 48271) % 2147483647;
        noise = 0.4 * noise + (seed / 2147483647 - 0.5) * 1.6;
        samples[i] = instrument.level({ time, length, phase, noise }) * Math.min(1, i / edge, (samples.length - i) / edge);
    }
    return samples;
}

/** The notes of one line, each as { start, samples, volume }, and the line's length in seconds. */
export function playLine(name, stepMilliseconds, volume, notes) {
    const instrument = instruments[name];
    if (!instrument) throw new Error(`there is no instrument "${name}"`);
    const step = stepMilliseconds / 1000;
    const steps = notes.split(/[\s|]+/).filter(Boolean);
    const parts = steps.flatMap((chord, index) => {
        if (chord === '.' || chord === '-') return [];
        let count = 1;
        while (steps[index + count] === '-') ++count;
        return chord.split('+').map((note) => ({ start: index * step, samples: playNote(instrument, note, count * step), volume }));
    });
    return { parts, length: steps.length * step };
}

/** With a `loopLength`, what rings past the end is heard at the start, so the sound repeats without a seam. */
export function mix(parts, peak, loopLength) {
    const end = Math.max(...parts.map((part) => part.start + part.samples.length / sampleRate));
    const mixed = new Float32Array(Math.ceil((loopLength ?? end) * sampleRate));
    for (const { start, samples, volume } of parts) {
        const offset = Math.floor(start * sampleRate);
        samples.forEach((sample, i) => (mixed[(offset + i) % mixed.length] += sample * volume));
    }
    const loudest = mixed.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);
    return mixed.map((sample) => (sample * peak) / loudest);
}

export function writeSound(samples, file) {
    return run('sox', ['-V1', '-D', ...rawFormat, '-', '-b', '16', file], Buffer.from(samples.buffer));
}

export async function makeSound(lines, file) {
    const parts = [];
    let [peak, length, loops] = [0.8, 0, false];
    for (const line of lines) {
        const [, name, milliseconds, percent = 100, text] = line.match(/^(\w+) (\d+)(?: (\d+)%)?: (.+)$/) ?? [];
        if (line === 'loop') {
            loops = true;
        } else if (/^volume \d+%$/.test(line)) {
            peak *= line.match(/\d+/)[0] / 100;
        } else if (name === 'say') {
            parts.push({ start: milliseconds / 1000, samples: await speak(text), volume: percent / 100 });
        } else if (name) {
            const played = playLine(name, milliseconds, percent / 100, text);
            parts.push(...played.parts);
            length = Math.max(length, played.length);
        } else {
            throw new Error(`cannot read "${line}"`);
        }
    }
    await writeSound(mix(parts, peak, loops ? length : undefined), file);
}

export function makeVoice(lines, file) {
    return makeSound([`say 20: ${lines.join(' ')}`], file);
}
