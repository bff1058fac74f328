// The instruments of sound recipes. Each gives its level at `time` seconds into a note held for `length`,
// where `phase` is how far the note's fundamental has turned.

const sine = Math.sin;
const decay = (time, rate) => Math.exp(-time * rate);
const held = (time, length, attack) => Math.min(1, time / attack) * decay(Math.max(0, time - length), 40);
const overtones = (phase, weights) => weights.reduce((sum, weight, i) => sum + weight * sine(phase * (i + 1)), 0);

/** `ring` is how many seconds a note goes on sounding after its length. */
export const instruments = {
    marimba: {
        ring: 0.35,
        level: ({ time, phase }) => sine(phase) * decay(time, 11) + 0.3 * sine(4 * phase) * decay(time, 40),
    },
    bell: {
        ring: 0.9,
        level: ({ time, phase }) =>
            0.7 * sine(phase) * decay(time, 4.5) + 0.25 * sine(2 * phase) * decay(time, 7) +
            0.1 * sine(2.76 * phase) * decay(time, 13),
    },
    harp: {
        ring: 0.6,
        level: ({ time, phase }) => 0.7 * sine(phase + 1.4 * decay(time, 9) * sine(phase)) * decay(time, 6),
    },
    brass: {
        ring: 0.15,
        level: ({ time, length, phase }) =>
            held(time, length * 0.85, 0.025) *
            overtones(phase + 0.5 * sine(time * 36), [0.4, 0.3, 0.18, 0.1, 0.05, 0.02]),
    },
    flute: {
        ring: 0.15,
        level: ({ time, length, phase }) =>
            held(time, length * 0.9, 0.03) * overtones(phase + 0.6 * sine(time * 32), [0.6, 0.1, 0.04]),
    },
    bass: { ring: 0.3, level: ({ time, phase }) => overtones(phase, [0.8, 0.35, 0.1]) * decay(time, 6) },
    bubble: { ring: 0.06, level: ({ time, phase }) => sine(phase) * decay(time, 35) },
    gong: {
        ring: 1.6,
        level: ({ time, phase }) =>
            [1, 1.48, 2.09, 2.56, 3.37].reduce((sum, part) => sum + sine(part * phase) * decay(time, 2 + part / 2), 0) / 4,
    },
    drum: {
        ring: 0.3,
        level: ({ time, phase, noise }) =>
            sine(phase + 14 * (1 - decay(time, 35))) * decay(time, 13) + 0.25 * noise * decay(time, 70),
    },
    snare: { ring: 0.15, level: ({ time, phase, noise }) => (0.5 * noise + 0.3 * sine(phase)) * decay(time, 30) },
    cymbal: { ring: 0.8, level: ({ time, noise }) => 0.3 * noise * decay(time, 6) },
    whoosh: {
        ring: 0,
        level: ({ time, length, phase, noise }) => 0.6 * noise * sine(phase) * sine((Math.PI * time) / length) ** 2,
    },
};
