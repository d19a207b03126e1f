// What the page tests share: the headless browser they drive, the tally of
// their checks, polling a condition, and the red pixels of a rectangle of
// the canvas.
import puppeteer from 'puppeteer-core';

// Debian's Chromium, headless, without the sandbox (the tests may run as
// root) and without a GPU.
export function launchChromium() {
    return puppeteer.launch({
        executablePath: '/usr/bin/chromium',
        headless: true,
        args: ['--no-sandbox', '--disable-gpu', '--no-first-run'],
    });
}

export const tally = { passes: 0, failures: 0 };

export function check(ok, what) {
    if (ok) ++tally.passes;
    else ++tally.failures;
    console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
}

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// A poll of condition (async) until it holds or waitMs have passed.
export function eventuallyWithin(waitMs) {
    return async (condition) => {
        const end = Date.now() + waitMs;
        for (;;) {
            if (await condition()) return true;
            if (Date.now() > end) return false;
            await sleep(50);
        }
    };
}

// The red pixels of a rectangle of the canvas: the automatic show's banner
// and a lesson's narration head the help area.
export function redPixels(page, r) {
    return page.evaluate(({ x, y, width, height }) => {
        const data = Module.canvas.getContext('2d').getImageData(x, y, width, height).data;
        let count = 0;
        for (let i = 0; i < data.length; i += 4) count += data[i] > 200 && data[i + 1] < 60 && data[i + 2] < 60;
        return count;
    }, r);
}

// A page test's whole run: main within deadlineMs (else the browser killed
// and the process failed), then stop; the tally printed, and the process's
// status says whether every check held.  browserProcess gives the browser's
// process once it runs.
export async function runPageTest(what, deadlineMs, main, stop, browserProcess) {
    const deadline = setTimeout(() => {
        console.log(`FAILED: ${what} took more than ${deadlineMs / 1000} s`);
        browserProcess()?.kill('SIGKILL');
        process.exit(1);
    }, deadlineMs);
    try {
        await main();
    } catch (error) {
        check(false, `${what} ran through (${error.message})`);
    }
    await stop();
    clearTimeout(deadline);
    console.log(`${tally.passes} passed, ${tally.failures} failed`);
    process.exit(tally.failures === 0 ? 0 : 1);
}
