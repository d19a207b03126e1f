// The frame time of show 7 on the 1024 x 768 screen (F4) with three
// systems, from the standard state, in headless Chromium, against the
// memory driver's pass in bench_frames for the same state: passes of the
// main loop per second on the page, counted by the web driver's presents,
// with the frames not paced to the display (GRX20PACE=0), at the standard
// delay (1 ms) and with the delay at 0.  A benchmark, not a test.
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

// Milliseconds per frame over kMeasureMs.
async function measureFrames(page) {
    await sleep(kSettleMs);
    const frames = () => page.evaluate(() => Module.kalvorenFrames);
    const first = await frames();
    const start = Date.now();
    await sleep(kMeasureMs);
    const count = (await frames()) - first;
    return (Date.now() - start) / count;
}

async function browserFrameMs() {
    const { server, address } = await serveFolder(pageFolder);
    const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox', '--disable-gpu'] });
    try {
        const page = await browser.newPage();
        await page.setViewport({ width: 1100, height: 800 });
        await page.goto(new URL('?GRX20PACE=0', address).href, { waitUntil: 'load' });
        await sleep(kSettleMs);
        await page.keyboard.press(' ');   // the standard state
        await sleep(kSetupMs);
        for (let i = 0; i <= kShowsFromStandard; ++i) {
            await page.keyboard.press('F4');
            await sleep(200);
        }
        const standardDelay = await measureFrames(page);
        await page.keyboard.press('w');   // the delay from 1 ms to 0
        const noDelay = await measureFrames(page);
        return { standardDelay, noDelay };
    } finally {
        await browser.close();
        server.close();
    }
}

function nativeFrameMs() {
    const output = execFileSync(benchFrames, [`--benchmark_filter=${kNativeCase}`, '--benchmark_format=json'],
                                { env: { ...process.env, GRX20DRV: 'memory' } });
    const run = JSON.parse(output).benchmarks[0];
    return run.real_time / { ns: 1e6, us: 1e3, ms: 1 }[run.time_unit];
}

const web = await browserFrameMs();
console.log(`browser, show 7 on F4, three systems: ${web.standardDelay.toFixed(3)} ms per frame at the standard delay, ${web.noDelay.toFixed(3)} ms with the delay at 0`);
if (benchFrames) {
    const native = nativeFrameMs();
    console.log(`native (memory driver, no delay): ${native.toFixed(3)} ms per frame`);
    console.log(`ratio browser (delay 0) / native: ${(web.noDelay / native).toFixed(2)}`);
}
