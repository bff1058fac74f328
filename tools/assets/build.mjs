// Builds the voices, sounds and videos of recipe files into a build folder: node build.mjs BUILD_FOLDER RECIPE_FILE...
// Results are kept by a hash of all that went into them, so each is made once for all build folders of a user.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import { cpus, homedir } from 'node:os';
import { basename, dirname, extname, join } from 'node:path';
import { readRecipes } from './recipes.mjs';
import { makeSound, makeVoice } from './sound.mjs';
import { makeVideo, picturesOf } from './video.mjs';

const [buildFolder, ...recipeFiles] = process.argv.slice(2);
const pictures = join(buildFolder, 'package/pictures');
const cache = join(process.env.XDG_CACHE_HOME || join(homedir(), '.cache'), 'velmora-assets');
const ledgerFile = join(buildFolder, 'content/assets.json');

const toolFiles = (...names) => names.map((name) => new URL(`${name}.mjs`, import.meta.url));
const soundTools = toolFiles('sound', 'voice', 'instruments');

/** By the folder a recipe lies in: what makes it, and which files its result depends on. */
const kinds = {
    voices: { make: makeVoice, inputs: () => soundTools },
    sounds: { make: makeSound, inputs: () => soundTools },
    videos: {
        make: makeVideo,
        inputs: (lines) => [...soundTools, ...toolFiles('video', 'scene'), ...picturesOf(lines, pictures)],
    },
};

function cacheName({ kind, lines, output }) {
    const hash = createHash('sha256').update([kind, ...lines].join('\n'));
    for (const file of kinds[kind].inputs(lines)) hash.update(fs.readFileSync(file));
    return hash.digest('hex').slice(0, 32) + extname(output);
}

async function makeInCache(recipe, name) {
    const scratch = fs.mkdtempSync(join(cache, 'making-'));
    try {
        await kinds[recipe.kind].make(recipe.lines, join(scratch, name), pictures);
        fs.renameSync(join(scratch, name), join(cache, name));
    } finally {
        fs.rmSync(scratch, { recursive: true });
    }
}

/** Returns the result's name in the cache. */
async function build(recipe, previousName) {
    const name = cacheName(recipe);
    const output = join(buildFolder, recipe.output);
    if (name === previousName && fs.existsSync(output)) return name;
    if (!fs.existsSync(join(cache, name))) await makeInCache(recipe, name);
    fs.mkdirSync(dirname(output), { recursive: true });
    fs.copyFileSync(join(cache, name), output);
    return name;
}

function readAllRecipes() {
    const byOutput = new Map();
    for (const file of recipeFiles) {
        for (const recipe of readRecipes(file)) {
            const twin = byOutput.get(recipe.output);
            if (twin) throw new Error(`${recipe.origin}: ${recipe.output} is already made at ${twin.origin}`);
            byOutput.set(recipe.output, { ...recipe, kind: basename(dirname(file)) });
        }
    }
    return byOutput;
}

async function buildAll() {
    const recipes = readAllRecipes();
    const before = fs.existsSync(ledgerFile) ? JSON.parse(fs.readFileSync(ledgerFile)) : {};
    const ledger = {};
    const waiting = [...recipes.values()];
    const work = async () => {
        for (let recipe; (recipe = waiting.pop());) {
            try {
                ledger[recipe.output] = await build(recipe, before[recipe.output]);
            } catch (error) {
                console.error(`${recipe.origin}: ${error.message}`);
                process.exitCode = 1;
            }
        }
    };
    for (const folder of [cache, dirname(ledgerFile)]) fs.mkdirSync(folder, { recursive: true });
    await Promise.all(cpus().slice(0, 4).map(work));
    for (const output of Object.keys(before))
        if (!recipes.has(output)) fs.rmSync(join(buildFolder, output), { force: true });
    fs.writeFileSync(ledgerFile, JSON.stringify(ledger, null, 1));
}

buildAll().catch((error) => {
    console.error(error.message);
    process.exitCode = 1;
});
