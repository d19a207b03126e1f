// The browser build played in headless Chromium, as a user would: the
// canvas and its pixels, what it paints, the keys, a panel click, the
// canvas's scale to the browser window, the help section, the screen modes
// and the exit; and the server's answer to a port already taken.  One frame
// is compared pixel for pixel with the memory driver's after the same keys.
// Everything stops by itself: the server and the browser are closed at the
// end, and a deadline ends the whole test.
//   node browser_test.mjs PAGE_FOLDER REFERENCE_FRAME_PROGRAM
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { serveFolder } from '../../web/serve.mjs';
import { check, eventuallyWithin, launchChromium, redPixels, runPageTest, sleep } from './page_checks.mjs';

const [pageFolder, referenceFrameProgram] = process.argv.slice(2);
const kDeadlineMs = 90000;
const kWaitMs = 5000;        // the longest any one thing may take to show

// 800 x 600 (F5 at start): the animation area, the +W button of the panel
// and the dly readout beside it.
const kAnimation = { x: 0, y: 0, width: 800, height: 392 };
const kPlusW = { x: 466, y: 459 };
const kDelayReadout = { x: 512, y: 461, width: 32, height: 16 };
const kBanner = { x: 0, y: 536, width: 634, height: 16 };   // the help area's first line
const kPanelTop = 404;       // the panel's frames, 12 rows below the animation area (the positions' line)
const kPaintWatchMs = 1000;
const kDelayResetPresses = 100;   // w this often brings any held +W back to dly 0
const kServer = join(dirname(fileURLToPath(import.meta.url)), '../../web/serve.mjs');
const kHelpLines = 254;

// The keys after which the canvas must show the memory driver's frame:
// the space bar (the standard state), p (freeze) and o (time back to 0).
const kFrameKeys = [[' ', 32], ['p', 112], ['o', 111]];

let browser = null;
let server = null;


const eventually = eventuallyWithin(kWaitMs);


// A hash of a rectangle of the canvas's RGBA pixels.
function regionSignature(page, r) {
    return page.evaluate(({ x, y, width, height }) => {
        const data = Module.canvas.getContext('2d').getImageData(x, y, width, height).data;
        let hash = 2166136261;
        for (let i = 0; i < data.length; ++i) hash = Math.imul(hash ^ data[i], 16777619) >>> 0;
        return hash;
    }, r);
}

async function changesBy(page, region, action) {
    const before = await regionSignature(page, region);
    await action();
    return eventually(async () => (await regionSignature(page, region)) !== before);
}


const canvasSize = (page) => page.evaluate(() => `${Module.canvas.width}x${Module.canvas.height}`);
// The size the canvas is shown at, in page pixels.
const shownSize = (page) => page.evaluate(() => {
    const box = Module.canvas.getBoundingClientRect();
    return `${box.width}x${box.height}`;
});

// The page point over canvas pixel p, wherever and however large the page
// shows the canvas.
function pagePoint(page, p) {
    return page.evaluate(({ x, y }) => {
        const c = Module.canvas;
        const box = c.getBoundingClientRect();
        const factor = box.width / c.width;
        return { x: box.left + (x + 0.5) * factor, y: box.top + (y + 0.5) * factor };
    }, p);
}

async function clickCanvas(page, p) {
    const at = await pagePoint(page, p);
    await page.mouse.click(at.x, at.y);
}
const frames = (page) => page.evaluate(() => Module.kalvorenFrames || 0);

// The memory driver's frame after the keys, as RGB bytes.
function referenceFrame(codes) {
    const folder = mkdtempSync(join(tmpdir(), 'kalvoren-web-'));
    try {
        const file = join(folder, 'frame.ppm');
        execFileSync(referenceFrameProgram, [file, ...codes.map(String)], { timeout: 30000 });
        const bytes = readFileSync(file);
        const header = bytes.toString('latin1', 0, 32).match(/^P6\n(\d+) (\d+)\n255\n/);
        return { width: Number(header[1]), height: Number(header[2]), rgb: bytes.subarray(header[0].length) };
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

// The pixels of the canvas that differ from the reference's.
async function differingPixels(page, reference) {
    return page.evaluate(({ width, height, rgb }) => {
        const c = Module.canvas;
        if (c.width !== width || c.height !== height) return -1;
        const data = c.getContext('2d').getImageData(0, 0, width, height).data;
        const expected = Uint8Array.from(atob(rgb), (ch) => ch.charCodeAt(0));
        let count = 0;
        for (let i = 0; i < width * height; ++i) {
            if (data[4 * i] !== expected[3 * i] || data[4 * i + 1] !== expected[3 * i + 1] ||
                data[4 * i + 2] !== expected[3 * i + 2]) ++count;
        }
        return count;
    }, { width: reference.width, height: reference.height, rgb: reference.rgb.toString('base64') });
}

async function startsIn800x600(page) {
    check(await eventually(async () => (await frames(page)) > 0), 'the program draws on the canvas');
    check((await canvasSize(page)) === '800x600', `the canvas is 800x600 (${await canvasSize(page)})`);
    check((await page.title()) === 'KALVOREN 11.7.2b ZEB 800x600', `the page title follows the window title (${await page.title()})`);
    check(await page.evaluate(() => document.activeElement === Module.canvas), 'the canvas has the keyboard focus');
    check(await changesBy(page, kAnimation, async () => {}), 'the pixels of the animation move');
}

// The program starts in its automatic show, under its red banner; the space
// bar stops it and sets the standard state (the frame check below compares
// it with the memory driver's); the program then animates and answers keys.
async function spaceGivesTheStandardState(page) {
    check(await eventually(async () => (await redPixels(page, kBanner)) > 100), 'the automatic show starts with its banner');
    await page.keyboard.press(' ');
    check(await eventually(async () => (await redPixels(page, kBanner)) === 0), 'the space bar takes the banner away');
    check(await changesBy(page, kAnimation, async () => {}), 'after the space bar the animation moves');
    check(await changesBy(page, kDelayReadout, () => page.keyboard.press('W')), 'after the space bar W raises the dly readout');
    await page.keyboard.press('w');
}

// The rows of the canvas each paint puts, as "top-bottom", from now on.
function recordPaintedRows(page) {
    return page.evaluate(() => {
        const context = Module.canvas.getContext('2d');
        const put = context.putImageData.bind(context);
        window.kalvorenPaintedRows = [];
        context.putImageData = (image, dx, dy, x, y, width, height) => {
            window.kalvorenPaintedRows.push([y, y + height]);
            put(image, dx, dy, x, y, width, height);
        };
    });
}

async function paintedRowsOver(page, ms) {
    await page.evaluate(() => { window.kalvorenPaintedRows = []; });
    await sleep(ms);
    return page.evaluate(() => window.kalvorenPaintedRows);
}

// The canvas takes only what changed: while the animation runs, rows of
// the animation area and of the positions' line below it, none of the
// panel's or the help's; frozen (p), nothing, until a key draws on the
// panel (W and w, the dly readout).  P animates again.
async function onlyWhatChangedIsPainted(page) {
    await recordPaintedRows(page);
    await sleep(kPaintWatchMs);   // the keys before are drawn
    const running = await paintedRowsOver(page, kPaintWatchMs);
    check(running.length > 0 && running.every(([, bottom]) => bottom <= kPanelTop),
          `while the animation runs only rows above the panel are painted (${running.length} bands, lowest ending at ${Math.max(...running.map(([, b]) => b))})`);
    await page.keyboard.press('p');
    await sleep(300);
    const frozen = await paintedRowsOver(page, kPaintWatchMs);
    check(frozen.length === 0, `frozen, nothing is painted (${frozen.length} bands)`);
    await page.keyboard.press('W');
    await page.keyboard.press('w');
    const readout = await paintedRowsOver(page, kPaintWatchMs);
    check(readout.some(([top, bottom]) => top < kDelayReadout.y + kDelayReadout.height && bottom > kDelayReadout.y),
          `frozen, W and w paint the rows of the dly readout (${readout.length} bands)`);
    await page.keyboard.press('P');
}

async function frameAgreesWithTheMemoryDriver(page) {
    const reference = referenceFrame(kFrameKeys.map(([, code]) => code));
    for (const [name] of kFrameKeys.slice(1)) {
        await page.keyboard.press(name);
        await sleep(300);
    }
    let count = -1;
    await eventually(async () => (count = await differingPixels(page, reference)) === 0);
    check(count === 0, `after space, p and o the canvas shows the memory driver's frame (${count} pixels differ)`);
    await page.keyboard.press('P');
}

async function aClickDoesWhatItsKeyDoes(page) {
    const before = await regionSignature(page, kDelayReadout);
    await clickCanvas(page, kPlusW);
    check(await eventually(async () => (await regionSignature(page, kDelayReadout)) !== before), 'a click on +W changes the dly readout');
    const afterClick = await regionSignature(page, kDelayReadout);
    await page.keyboard.press('w');
    check(await eventually(async () => (await regionSignature(page, kDelayReadout)) === before), 'w brings the dly readout back');
    await page.keyboard.press('W');
    check(await eventually(async () => (await regionSignature(page, kDelayReadout)) === afterClick), 'W shows what the click on +W showed');
    await page.keyboard.press('w');
    // +W repeats while held: the readout passes the one click's value.
    const plusW = await pagePoint(page, kPlusW);
    await page.mouse.move(plusW.x, plusW.y);
    await page.mouse.down();
    await sleep(1500);
    await page.mouse.up();
    await sleep(200);
    const afterHold = await regionSignature(page, kDelayReadout);
    check(afterHold !== before && afterHold !== afterClick, '+W held down raises dly more than once');
    for (let i = 0; i < kDelayResetPresses; ++i) await page.keyboard.press('w');
    const menuShown = await page.evaluate(() =>
        Module.canvas.dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true })));
    check(!menuShown, 'a right click opens no context menu');
}

// Keys sent through the DevTools protocol do not reach the browser's own
// shortcuts, so besides the page staying loaded, the browser must find the
// key press's default action prevented by the time it would act on it.
async function f5DoesNotReload(page) {
    await page.evaluate(() => {
        window.kalvorenLoadMark = true;
        window.addEventListener('keydown', (e) => {
            if (e.key === 'F5') window.kalvorenF5Prevented = e.defaultPrevented;
        });
    });
    const before = await frames(page);
    await page.keyboard.press('F5');
    await sleep(500);
    check(await page.evaluate(() => window.kalvorenF5Prevented === true), "F5's reload is prevented");
    check(await page.evaluate(() => window.kalvorenLoadMark === true), 'F5 does not reload the page');
    check((await frames(page)) > before, 'the program goes on after F5');
}

// At 1100 x 800 the 800 x 600 canvas fits once; at 1700 x 1300 twice, each
// pixel a crisp 2 x 2 square, and a click still lands on +W.
async function canvasFitsTheWindow(page) {
    check((await shownSize(page)) === '800x600', `in 1100x800 the canvas is shown at 800x600 (${await shownSize(page)})`);
    check(await page.evaluate(() => getComputedStyle(Module.canvas).imageRendering === 'pixelated'), 'the canvas is not smoothed');
    await page.setViewport({ width: 1700, height: 1300 });
    check(await eventually(async () => (await shownSize(page)) === '1600x1200'), `in 1700x1300 the canvas is shown at 1600x1200 (${await shownSize(page)})`);
    check(await changesBy(page, kDelayReadout, () => clickCanvas(page, kPlusW)), 'on the doubled canvas a click on +W changes the dly readout');
    await page.keyboard.press('w');
}

// Below the canvas, the help text the program scrolls, all of it, as text
// the browser's search finds.
async function helpFollowsTheCanvas(page) {
    const help = await page.evaluate(() => {
        const section = document.getElementById('help');
        const text = section.querySelector('pre:not([hidden])').textContent;
        return {
            lines: text.replace(/\n$/, '').split('\n'),
            below: section.getBoundingClientRect().top >= Module.canvas.getBoundingClientRect().bottom,
            found: window.find('la composante sortante'),
        };
    });
    check(help.lines.length === kHelpLines, `the help section has the ${kHelpLines} lines of the help text (${help.lines.length})`);
    check(help.lines[0].startsWith('Version 11.7.2b') && help.lines.at(-1) === "Fin du texte d'aide.", 'from its first line to its last');
    check(help.below, 'the help section is below the canvas');
    check(help.found, "the browser's search finds a word of the help");
    await page.evaluate(() => window.getSelection().removeAllRanges());
    await page.evaluate(() => Module.canvas.focus());
}

// The server on a port already taken says which and how to choose another.
function busyPortIsNamed(port) {
    const run = spawnSync('node', [kServer, pageFolder, String(port)], { encoding: 'utf8', timeout: 10000 });
    check(run.status === 1, `a second server on port ${port} ends with status 1 (${run.status})`);
    check(run.stderr.includes(`port ${port}`) && run.stderr.includes('WEB_PORT='), `it names the port and WEB_PORT (${run.stderr.trim()})`);
}

// The blocks of a GIF: its screen's size, and its frames' count and places;
// null when a block is cut short or the trailer is missing.
function gifBlocks(bytes) {
    if (bytes.toString('latin1', 0, 6) !== 'GIF89a') return null;
    const width = bytes.readUInt16LE(6), height = bytes.readUInt16LE(8);
    const tableSize = (flags) => (flags & 0x80 ? 3 << ((flags & 7) + 1) : 0);
    let at = 13 + tableSize(bytes[10]);
    const skipSubBlocks = () => {
        while (at < bytes.length && bytes[at] !== 0) at += bytes[at] + 1;
        ++at;
    };
    let frames = 0, inside = true;
    while (at < bytes.length) {
        const kind = bytes[at];
        if (kind === 0x3b) return at === bytes.length - 1 ? { width, height, frames, inside } : null;
        if (kind === 0x21) {
            at += 2;
            skipSubBlocks();
        } else if (kind === 0x2c) {
            const x = bytes.readUInt16LE(at + 1), y = bytes.readUInt16LE(at + 3);
            inside &&= x + bytes.readUInt16LE(at + 5) <= width && y + bytes.readUInt16LE(at + 7) <= height;
            at += 10 + tableSize(bytes[at + 9]) + 1;   // the descriptor, a local table, LZW's code size
            skipSubBlocks();
            ++frames;
        } else {
            return null;
        }
    }
    return null;
}

const kClipMs = 1500;
const clickAndWait = async (page, selector) => {
    await page.click(selector);
    await sleep(kClipMs);
    await page.click(selector);
};
const shiftF12AndWait = async (page) => {
    for (let i = 0; i < 2; ++i) {
        if (i > 0) await sleep(kClipMs);
        await page.keyboard.down('Shift');
        await page.keyboard.press('F12');
        await page.keyboard.up('Shift');
    }
};

// The page's buttons and the program's F12 and Shift+F12 download the
// screen as a PNG of the canvas's size, and a clip of the animation area
// as a GIF of more than one frame; the keys still go to the canvas.
const kDownloads = [
    { what: 'the PNG button', extension: 'png', take: (page) => page.click('#save-picture') },
    { what: 'F12', extension: 'png', take: (page) => page.keyboard.press('F12') },
    { what: 'the clip button twice', extension: 'gif', take: (page) => clickAndWait(page, '#record-clip') },
    { what: 'Shift+F12 twice', extension: 'gif', take: shiftF12AndWait },
];

async function downloadsAreWhole(page, download) {
    const folder = mkdtempSync(join(tmpdir(), 'kalvoren-download-'));
    const session = await page.target().createCDPSession();
    await session.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
    await download.take(page);
    const pattern = new RegExp(`^kalvoren-\\d{8}-\\d{6}\\.${download.extension}$`);
    const picture = () => readdirSync(folder).find((name) => pattern.test(name));
    check(await eventually(async () => picture() !== undefined),
          `${download.what} downloads kalvoren-YYYYMMDD-HHMMSS.${download.extension} (${readdirSync(folder)})`);
    if (picture() !== undefined && download.extension === 'png') {
        const png = readFileSync(join(folder, picture()));
        const size = `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
        check(size === await canvasSize(page), `the picture of ${download.what} is the canvas's size (${size})`);
    }
    if (picture() !== undefined && download.extension === 'gif') {
        const gif = gifBlocks(readFileSync(join(folder, picture())));
        check(gif !== null && `${gif.width}x${gif.height}` === `${kAnimation.width}x${kAnimation.height}` &&
              gif.frames > 1 && gif.inside,
              `the clip of ${download.what} is a whole GIF of the animation area, frames inside it (${JSON.stringify(gif)})`);
    }
    check(await page.evaluate(() => document.activeElement === Module.canvas), `after ${download.what} the canvas keeps the keyboard focus`);
    await session.detach();
    rmSync(folder, { recursive: true, force: true });
}

async function f4Gives1024x768(page) {
    await page.keyboard.press('F4');
    check(await eventually(async () => (await canvasSize(page)) === '1024x768'), `F4 gives a 1024x768 canvas (${await canvasSize(page)})`);
    check(await eventually(async () => (await page.title()) === 'KALVOREN 11.7.2b ZEB 1024x768'), 'the page title follows');
}

async function escThenYEnds(page) {
    await page.keyboard.press('Escape');
    await sleep(300);
    await page.keyboard.press('y');
    check(await eventually(() => page.evaluate(() => Module.exitStatus === 0)), 'Esc then y ends the program with status 0');
    check(await page.evaluate(() => !document.getElementById('ended').hidden), 'the page says the program has ended');
}

// The language switch beside the canvas loads the page again in English:
// the banner's red pixels are another text's, and the help below the
// canvas is the English one.
async function switchGivesEnglish(page, address) {
    await page.goto(`${address}?lang=fr`, { waitUntil: 'load', timeout: kWaitMs * 2 });
    let french = 0;
    await eventually(async () => (french = await redPixels(page, kBanner)) > 100);
    await Promise.all([page.waitForNavigation({ waitUntil: 'load', timeout: kWaitMs * 2 }), page.select('#language', 'en')]);
    check(new URL(page.url()).searchParams.get('lang') === 'en', `the switch asks for English (${page.url()})`);
    let english = 0;
    await eventually(async () => (english = await redPixels(page, kBanner)) > 100);
    check(english !== french, `the banner is another text in English (${english} red pixels, ${french} in French)`);
    const help = await page.evaluate(() => ({
        title: document.getElementById('help-title').textContent,
        shown: [...document.querySelectorAll('#help pre:not([hidden])')].map((pre) => pre.lang),
        lines: document.querySelector('#help pre:not([hidden])').textContent.replace(/\n$/, '').split('\n'),
    }));
    check(help.title === 'Help' && help.shown.join() === 'en', `in English the help shown is the English one alone (${help.title}: ${help.shown})`);
    check(help.lines.length === kHelpLines && help.lines[0].startsWith('Version 11.7.2b.W. Window mode.') &&
          help.lines.at(-1) === 'End of the help text.', `its ${kHelpLines} lines are English (${help.lines.length}, ${help.lines.at(-1)})`);
}

async function main() {
    const served = await serveFolder(pageFolder);
    server = served.server;
    browser = await launchChromium();
    const page = await browser.newPage();
    page.on('pageerror', (error) => check(false, `no error on the page (${error.message})`));
    page.on('response', (response) => {
        if (response.status() >= 400) check(false, `no missing file (${response.status()} for ${response.url()})`);
    });
    await page.setViewport({ width: 1100, height: 800 });
    // In French, whatever the browser's language: the frame check compares with
    // the memory driver's French frame.
    await page.goto(`${served.address}?lang=fr`, { waitUntil: 'load', timeout: kWaitMs * 2 });
    await startsIn800x600(page);
    await spaceGivesTheStandardState(page);
    await onlyWhatChangedIsPainted(page);
    await frameAgreesWithTheMemoryDriver(page);
    await aClickDoesWhatItsKeyDoes(page);
    await f5DoesNotReload(page);
    await canvasFitsTheWindow(page);
    await helpFollowsTheCanvas(page);
    for (const download of kDownloads) await downloadsAreWhole(page, download);
    busyPortIsNamed(new URL(served.address).port);
    await f4Gives1024x768(page);
    await escThenYEnds(page);
    await switchGivesEnglish(page, served.address);
}

async function stop() {
    if (browser) await browser.close().catch(() => browser.process()?.kill('SIGKILL'));
    if (server) server.close();
}

await runPageTest('the browser test', kDeadlineMs, main, stop, () => browser?.process());
