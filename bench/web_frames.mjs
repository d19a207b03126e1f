// The frame time of the heaviest show (show 7, its plane wave on the
// 800 x 600 screen) in headless Chromium, against the memory driver's in
// bench_frames: passes of the main loop per second on the page, counted by
// the web driver's presents.  A benchmark, not a test.
//   node bench/web_frames.mjs PAGE_FOLDER [BENCH_FRAMES_PROGRAM]
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

import { serveFolder } from '../web/serve.mjs';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const { default: puppeteer } = await import(pathToFileURL(require.resolve('puppeteer-core')).href);

const [pageFolder, benchFrames] = process.argv.slice(2);
const kHeaviestShow = 6;      // show index: F5 from show 1 six times
const kSettleMs = 2000;
const kMeasureMs = 10000;
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

async function browserFrameMs() {
    const { server, address } = await serveFolder(pageFolder);
    const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox', '--disable-gpu'] });
    try {
        const page = await browser.newPage();
        await page.setViewport({ width: 1100, height: 800 });
        await page.goto(address, { waitUntil: 'load' });
        await sleep(kSettleMs);
        await page.keyboard.press(' ');   // the standard state
        await sleep(kSettleMs);
        for (let i = 0; i < kHeaviestShow; ++i) {
            await page.keyboard.press('F5');
            await sleep(200);
        }
        await sleep(kSettleMs);
        const frames = () => page.evaluate(() => Module.kalvorenFrames);
        const first = await frames();
        const start = Date.now();
        await sleep(kMeasureMs);
        const count = (await frames()) - first;
        return (Date.now() - start) / count;
    } finally {
        await browser.close();
        server.close();
    }
}

function nativeFrameMs() {
    const output = execFileSync(benchFrames, [`--benchmark_filter=BM_ShowPass/${kHeaviestShow}$`, '--benchmark_format=json'],
                                { env: { ...process.env, GRX20DRV: 'memory' } });
    const run = JSON.parse(output).benchmarks[0];
    return run.real_time / { ns: 1e6, us: 1e3, ms: 1 }[run.time_unit];
}

const web = await browserFrameMs();
console.log(`browser: ${web.toFixed(3)} ms per frame of show ${kHeaviestShow + 1}`);
if (benchFrames) {
    const native = nativeFrameMs();
    console.log(`native (memory driver): ${native.toFixed(3)} ms per frame`);
    console.log(`ratio browser / native: ${(web / native).toFixed(2)}`);
}
