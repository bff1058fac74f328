// Runs the programs that do the real work.
import { execFile } from 'node:child_process';

/** Resolves to what the program wrote to its standard output. */
export function run(program, args, input = '') {
    return new Promise((resolve, reject) => {
        const child = execFile(program, args, { encoding: 'buffer', maxBuffer: Infinity }, (error, output, messages) =>
            error ? reject(new Error(`${program}: ${messages.toString().trim() || error.message}`)) : resolve(output));
        child.stdin.on('error', () => {}); // A program that ends early is reported by its exit status.
        child.stdin.end(input);
    });
}
