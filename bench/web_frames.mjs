// The frame time of show 7 on the 1024 x 768 screen (F4) with three
// systems, from the standard state, in headless Chromium, beside the
// memory driver's pass in bench_frames for the same state: passes of the
// main loop per second on the page, counted by the web driver's presents,
// with the frames not paced to the display (GRX20PACE=0), at the standard
// delay (1 ms) and with the delay at 0; the canvas's paints per second;
// and the frames per second of the page paced to its animation frames, as
// it runs by default (one a display interval, as the desktop's window).
// Natively at the standard delay a frame is the pass and the thread's
// sleep of 1 ms, timed here as this machine sleeps it.  A benchmark, not a
// test.
//   node bench/web_frames.mjs PAGE_FOLDER [BENCH_FRAMES_PROGRAM]
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

import { serveFolder } from '../web/serve.mjs';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const { default: puppeteer } = await import(pathToFileURL(require.resolve('puppeteer-core')).href);

const [pageFolder, benchFrames] = process.argv.slice(2);
// The standard state is show 3 on F5 with three systems: F4 takes the
// 1024 x 768 screen, and each F4 more the next show, up to show 7.
const kShowsFromStandard = 4;
const kNativeCase = 'BM_Pass/show:6/mode:3/systems:3$';
const kSetupMs = 4000;   // the set-up's 580 keys, one a pass
const kSettleMs = 2000;
const kMeasureMs = 10000;
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

const kStandardDelayMs = 1;
const kSleepsTimed = 500;

// Milliseconds per frame and canvas paints per second over kMeasureMs.
async function measureFrames(page) {
    await sleep(kSettleMs);
    const counts = () => page.evaluate(() => [Module.kalvorenFrames, Module.kalvorenPaints]);
    const [firstFrame, firstPaint] = await counts();
    const start = Date.now();
    await sleep(kMeasureMs);
    const [lastFrame, lastPaint] = await counts();
    const elapsedMs = Date.now() - start;
    return { frameMs: elapsedMs / (lastFrame - firstFrame), paintsPerSecond: (1000 * (lastPaint - firstPaint)) / elapsedMs };
}

// Opens the page at `query`, then takes show 7 on F4 with three systems.
async function openShowSevenOnF4(browser, address, query) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1100, height: 800 });
    await page.goto(new URL(query, address).href, { waitUntil: 'load' });
    await sleep(kSettleMs);
    await page.keyboard.press(' ');   // the standard state
    await sleep(kSetupMs);
    for (let i = 0; i <= kShowsFromStandard; ++i) {
        await page.keyboard.press('F4');
        await sleep(200);
    }
    return page;
}

async function browserFrameMs() {
    const { server, address } = await serveFolder(pageFolder);
    const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox', '--disable-gpu'] });
    try {
        const unpaced = await openShowSevenOnF4(browser, address, '?GRX20PACE=0');
        const standardDelay = await measureFrames(unpaced);
        await unpaced.keyboard.press('w');   // the delay from 1 ms to 0
        const noDelay = await measureFrames(unpaced);
        await unpaced.close();
        // Paced to the page's animation frames, as a user runs it.
        const paced = await measureFrames(await openShowSevenOnF4(browser, address, '?'));
        return { standardDelay, noDelay, paced };
    } finally {
        await browser.close();
        server.close();
    }
}

// A thread's sleep of kStandardDelayMs on this machine, in ms.
function threadSleepMs() {
    const cell = new Int32Array(new SharedArrayBuffer(4));
    const start = performance.now();
    for (let i = 0; i < kSleepsTimed; ++i) Atomics.wait(cell, 0, 0, kStandardDelayMs);
    return (performance.now() - start) / kSleepsTimed;
}

function nativePassMs() {
    const output = execFileSync(benchFrames, [`--benchmark_filter=${kNativeCase}`, '--benchmark_format=json'],
                                { env: { ...process.env, GRX20DRV: 'memory' } });
    const run = JSON.parse(output).benchmarks[0];
    return run.real_time / { ns: 1e6, us: 1e3, ms: 1 }[run.time_unit];
}

const web = await browserFrameMs();
const row = (name, browserMs, nativeMs) =>
    console.log(`${name.padEnd(16)} ${browserMs.toFixed(3).padStart(8)} ${nativeMs === undefined ? '       -' : nativeMs.toFixed(3).padStart(8)}` +
                `${nativeMs === undefined ? '' : (browserMs / nativeMs).toFixed(2).padStart(8)}`);
console.log('show 7 on F4, three systems, ms per frame');
console.log('delay            browser   native   ratio');
const pass = benchFrames ? nativePassMs() : undefined;
row('standard (1 ms)', web.standardDelay.frameMs, pass === undefined ? undefined : pass + threadSleepMs());
row('0', web.noDelay.frameMs, pass);
console.log(`canvas paints per second: ${web.standardDelay.paintsPerSecond.toFixed(0)} at the standard delay, ${web.noDelay.paintsPerSecond.toFixed(0)} at 0`);
console.log(`paced to the animation frames, standard delay: ${(1000 / web.paced.frameMs).toFixed(1)} frames per second, ` +
            `${web.paced.paintsPerSecond.toFixed(0)} paints`);
