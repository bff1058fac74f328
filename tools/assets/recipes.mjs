// Reads recipe files: a line "package/...: text" or "served/...: text" opens a recipe, indented lines continue it.
import { readFileSync } from 'node:fs';

/** The recipes of one file, each as { output, lines, origin }. */
export function readRecipes(file) {
    const recipes = [];
    readFileSync(file, 'utf8').split('\n').forEach((line, index) => {
        const origin = `${file}:${index + 1}`;
        if (/^\s*(#|$)/.test(line)) return;
        if (/^\s/.test(line) && recipes.length > 0) {
            recipes.at(-1).lines.push(line.trim());
            return;
        }
        const [, output, text] = line.match(/^((?:package|served)\/[^:]+):\s*(.*)$/) ?? [];
        if (!output) throw new Error(`${origin}: expected "package/FILE:" or "served/FILE:"`);
        recipes.push({ output, lines: text ? [text] : [], origin });
    });
    return recipes;
}
