// usage: unpack_emoji.js ICONS_JSON FOLDER. Writes each picture of the set as an SVG file of its own.
const fs = require("fs");
const [source, folder] = process.argv.slice(2);
const set = JSON.parse(fs.readFileSync(source, "utf8"));

fs.mkdirSync(folder, { recursive: true });
for (const [name, icon] of Object.entries(set.icons)) {
    const box = `0 0 ${icon.width ?? set.width} ${icon.height ?? set.height}`;
    fs.writeFileSync(`${folder}/${name}.svg`, `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${box}">${icon.body}</svg>`);
}
