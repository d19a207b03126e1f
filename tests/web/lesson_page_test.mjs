// The page's lessons in headless Chromium: ?lesson=NAME plays an example
// lesson served beside the page, the "Open a lesson" picker plays the file
// picked, and a wrong lesson is shown in the page with nothing played; the
// page's words are in its language.
// Everything stops by itself, as in browser_test.mjs.
//   node lesson_page_test.mjs PAGE_FOLDER
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { serveFolder } from '../../web/serve.mjs';
import { check, eventuallyWithin, launchChromium, redPixels, runPageTest, sleep } from './page_checks.mjs';

const [pageFolder] = process.argv.slice(2);
const kDeadlineMs = 90000;
const kWaitMs = 10000;
// The help area of the 640 x 480 screen with help (F3), its left part.
const kF3Help = { x: 0, y: 400, width: 300, height: 80 };
// The help area's first line on the 800 x 600 screen at start.
const kF5Narration = { x: 0, y: 536, width: 634, height: 16 };

const kTestLessons = {
    'test-f3.txt': 'F3\nsay Bonjour \u00e0 tous.\npause\n',
    'test-bad.txt': 'say Un.\nUp x3\nUpp /2\n',
};

let browser = null;
let server = null;
const scratch = mkdtempSync(join(tmpdir(), 'kalvoren-lessons-'));


const eventually = eventuallyWithin(kWaitMs);



const canvasSize = (page) => page.evaluate(() => `${Module.canvas.width}x${Module.canvas.height}`);
const errorsShown = (page) => page.evaluate(() => document.getElementById('lesson-errors')?.textContent ?? '');

async function openPage(address) {
    const page = await browser.newPage();
    page.on('pageerror', (error) => check(false, `no error on the page (${error.message})`));
    await page.setViewport({ width: 1100, height: 800 });
    await page.goto(address, { waitUntil: 'load', timeout: kWaitMs });
    return page;
}

async function anExampleLessonPlays(address) {
    const page = await openPage(`${address}?lesson=horloges`);
    check(await eventually(async () => (await redPixels(page, kF5Narration)) > 100), '?lesson=horloges shows its narration');
    await sleep(1000);
    check(await page.evaluate(() => Module.exitStatus === undefined), 'the example lesson plays on');
    await page.close();
}

async function aServedLessonPlaysOnItsScreen(address) {
    const page = await openPage(`${address}?lesson=test-f3`);
    check(await eventually(async () => (await canvasSize(page)) === '640x480'), `the lesson's F3 gives a 640x480 canvas (${await canvasSize(page)})`);
    check(await eventually(async () => (await redPixels(page, kF3Help)) > 100), 'its narration stands in the help area');
    await page.close();
}

async function aWrongLessonIsShownAndNotPlayed(address) {
    for (const [query, expected] of [
        ['test-bad', 'test-bad.txt:3:1: unknown key "Upp"'],
        ['absent', "kalvoren: cannot read the lesson 'absent.txt': No such file or directory"],
        ['../index', "kalvoren: cannot read the lesson '../index.txt': No such file or directory"],
    ]) {
        const page = await openPage(`${address}?lesson=${encodeURIComponent(query)}`);
        check(await eventually(async () => (await errorsShown(page)) === expected), `?lesson=${query} shows '${expected}' (${await errorsShown(page)})`);
        check(await page.evaluate(() => Module.exitStatus === 2 && Module.canvas.hidden), `?lesson=${query}: nothing is played`);
        await page.close();
    }
}

// The page's own words follow its language.
async function thePageSpeaksItsLanguage(address) {
    for (const [language, label, heading] of [
        ['fr', 'Ouvrir une leçon', "La leçon n'est pas jouée :"],
        ['en', 'Open a lesson', 'The lesson is not played:'],
    ]) {
        const page = await openPage(`${address}?lang=${language}&lesson=test-bad`);
        const shown = () => page.evaluate(() => ({
            label: document.getElementById('lesson-picker').textContent.trim(),
            heading: document.getElementById('lesson-not-played')?.textContent ?? '',
        }));
        check(await eventually(async () => (await shown()).heading === heading),
              `?lang=${language}: a wrong lesson is headed '${heading}' (${(await shown()).heading})`);
        check((await shown()).label === label, `?lang=${language}: the picker reads '${label}' (${(await shown()).label})`);
        await page.close();
    }
}

// The file picked plays in the page's language.
async function thePickerPlaysTheFilePicked(address) {
    const page = await openPage(`${address}?lang=en`);
    const file = join(scratch, 'ma-lecon.txt');
    writeFileSync(file, kTestLessons['test-f3.txt']);
    const input = await page.$('#lesson-picker input[type=file]');
    check(input !== null, 'the page has the "Open a lesson" picker');
    if (input === null) return;
    await Promise.all([page.waitForNavigation({ timeout: kWaitMs }), input.uploadFile(file)]);
    check(await eventually(async () => (await canvasSize(page)) === '640x480'), `the lesson picked plays: its F3 gives a 640x480 canvas (${await canvasSize(page)})`);
    check(new URL(page.url()).searchParams.get('lang') === 'en', `the page keeps its language (${page.url()})`);
    writeFileSync(file, kTestLessons['test-bad.txt']);
    const again = await page.$('#lesson-picker input[type=file]');
    await Promise.all([page.waitForNavigation({ timeout: kWaitMs }), again.uploadFile(file)]);
    const expected = 'ma-lecon.txt:3:1: unknown key "Upp"';
    check(await eventually(async () => (await errorsShown(page)) === expected), `a wrong file picked shows '${expected}' (${await errorsShown(page)})`);
    await page.close();
}

async function main() {
    for (const [name, text] of Object.entries(kTestLessons)) writeFileSync(join(pageFolder, 'lessons', name), text);
    const served = await serveFolder(pageFolder);
    server = served.server;
    browser = await launchChromium();
    await anExampleLessonPlays(served.address);
    await aServedLessonPlaysOnItsScreen(served.address);
    await aWrongLessonIsShownAndNotPlayed(served.address);
    await thePageSpeaksItsLanguage(served.address);
    await thePickerPlaysTheFilePicked(served.address);
}

async function stop() {
    if (browser) await browser.close().catch(() => browser.process()?.kill('SIGKILL'));
    if (server) server.close();
    for (const name of Object.keys(kTestLessons)) rmSync(join(pageFolder, 'lessons', name), { force: true });
    rmSync(scratch, { recursive: true, force: true });
}

await runPageTest('the lesson page test', kDeadlineMs, main, stop, () => browser?.process());
