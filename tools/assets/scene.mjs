// Draws one frame of a film's scene as SVG.

const [width, height] = [800, 480];

export const backdrops = {
    day: { top: '#9FDCFF', bottom: '#FFF4D6', ground: '#7ECB6F', rays: 0.25, text: '#23204A', plate: '#FFFDF7' },
    night: { top: '#2B2566', bottom: '#5540B0', ground: '#231D55', rays: 0.07, text: '#FFFFFF', plate: '#17133D' },
};

const escape = (text) => text.replaceAll('&', '&amp;').replaceAll('<', '&lt;');
const repeat = (count, draw) => Array.from({ length: count }, (_, index) => draw(index)).join('');

/** From 0 to 1 with a small overshoot. */
function pop(time) {
    const rest = Math.min(1, Math.max(0, time / 0.45)) - 1;
    return Math.max(0.001, 1 + 2.7 * rest ** 3 + 1.7 * rest ** 2);
}

function label(text, y, size, colour) {
    return `<text y="${y}" font-family="Quicksand, Lohit Devanagari" font-weight="bold" font-size="${size}"
        text-anchor="middle" fill="${colour}">${escape(text)}</text>`;
}

function drawBackdrop(look, time) {
    const ray = (i) => `<path d="M0 0L700 -90V90Z" transform="rotate(${i * 30 + time * 9})"/>`;
    const spark = (i) => `<path d="M0 -9Q1 -1 9 0Q1 1 0 9Q-1 1 -9 0Q-1 -1 0 -9" fill="${i % 2 ? '#FFC533' : '#FFFFFF'}"
        transform="translate(${25 + i * 50} ${(i * 127 + 45) % 330}) scale(${0.8 + 0.6 * Math.sin(time * 4 + i)})"/>`;
    return `<linearGradient id="sky" x2="0" y2="1"><stop stop-color="${look.top}"/>
        <stop offset="1" stop-color="${look.bottom}"/></linearGradient>
        <rect width="${width}" height="${height}" fill="url(#sky)"/>
        <g transform="translate(400 195)" fill="#FFFFFF" fill-opacity="${look.rays}">${repeat(12, ray)}</g>
        ${repeat(16, spark)}<path d="M0 390Q200 330 420 372T800 356V480H0Z" fill="${look.ground}"/>`;
}

/** The row of pictures and figures, which pop in one after another. */
function drawItems(items, look, time) {
    const spans = items.map((item) => (item.svg ? 1.15 : 0.15 + 0.42 * item.text.length));
    const total = spans.reduce((sum, span) => sum + span, 0);
    const size = Math.min(230, 720 / total);
    let left = (width - total * size) / 2;
    return repeat(items.length, (i) => {
        const x = left + (spans[i] * size) / 2;
        left += spans[i] * size;
        const scale = (size / 100) * pop(time - i * Math.min(0.18, 0.9 / items.length));
        const sway = Math.sin(time * 3 + i * 1.3);
        const drawing = items[i].svg
            ? `<g transform="rotate(${sway * 4})"><svg x="-50" y="-50" width="100" height="100" ${items[i].svg}</g>`
            : label(items[i].text, 25, 70, look.text);
        return `<g transform="translate(${x} ${195 + sway * 6}) scale(${scale})">${drawing}</g>`;
    });
}

function drawCaption(caption, look, time) {
    const middle = caption.length > 40 ? caption.indexOf(' ', caption.length / 2 - 3) : -1;
    const lines = middle < 0 ? [caption] : [caption.slice(0, middle), caption.slice(middle + 1)];
    const longest = Math.max(...lines.map((line) => line.length));
    const size = Math.min(lines.length > 1 ? 30 : 40, 1250 / longest);
    const [plateWidth, plateHeight] = [longest * size * 0.55 + 70, lines.length * size * 1.2 + 30];
    const text = (i) => label(lines[i], (i - (lines.length - 1) / 2) * size * 1.2 + size * 0.35, size, look.text);
    return `<g transform="translate(400 408) scale(${pop(time - 0.1)})"><rect x="${-plateWidth / 2}" y="${-plateHeight / 2}"
        width="${plateWidth}" height="${plateHeight}" rx="30" fill="${look.plate}"/>${repeat(lines.length, text)}</g>`;
}

/** Keeps a picture's view box and content and drops its own size, which the scene decides. */
export function pictureItem(source) {
    const [, viewBox, content] = source.match(/<svg[^>]*(viewBox="[^"]*")[^>]*>([^]*)/);
    return { svg: `${viewBox}>${content}` };
}

export function drawFrame(scene, time) {
    const look = backdrops[scene.backdrop];
    return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}">
        ${drawBackdrop(look, scene.start + time)}${drawItems(scene.items, look, time)}
        ${drawCaption(scene.caption, look, time)}</svg>`;
}
