// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history of answers in the browser: the report the page shows after a
// scripted session says what the desktop's report says for the same script,
// and an interactive session's history is still there after a reload.
'use strict';

const assert = require('node:assert/strict');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const {after, before, test} = require('node:test');
const h = require('./harness');

let started;
let origin;
let browser;
before(async () => ({origin, browser} = started = await h.startSiteAndBrowser()));
after(() => h.stopSiteAndBrowser(started));

// The desktop's report after a headless run of the script, in a folder of its
// own beside a copy of the program.
function desktopReport(scriptText) {
    return h.withDesktopCopy((folder, program) => {
        fs.writeFileSync(path.join(folder, 'script'), scriptText);
        const run = childProcess.spawnSync(program, ['--headless', '--script', 'script'],
            {cwd: folder, encoding: 'utf8', timeout: 120000});
        assert.equal(run.status, 0, run.stderr);
        // The report speaks the environment's language: English here, as the page's.
        const report = childProcess.spawnSync(program, ['--report', '-'],
            {cwd: folder, encoding: 'utf8', env: {...process.env, LANGUAGE: 'en'}});
        assert.equal(report.status, 0, report.stderr);
        return report.stdout;
    });
}

function text(html) {
    return html.replace(/<[^>]*>/g, ' ').replace(/&amp;/g, '&').replace(/\s+/g, ' ').trim();
}

// What a report says that does not hang on how fast the answers came: the
// overall count, the table rows without times or minutes, and the levels
// reached. The facts' speed is left out for the same reason.
function numbers(html) {
    const overview = text((html.match(/<p class="overview">[\s\S]*?<\/p>/) || [''])[0]);
    const rows = [...html.matchAll(/<tr>([\s\S]*?)<\/tr>/g)]
        .map((row) => [...row[1].matchAll(/<t[dh][^>]*>([\s\S]*?)<\/t[dh]>/g)].map((cell) => text(cell[1])))
        .filter((cells) => !/slow|quick/.test(cells[0]))
        .map((cells) => cells.filter((cell) => !/^\d+(\.\d+)? s$|^\d+\.\d$/.test(cell)).join(' | '));
    const levels = [...html.matchAll(/<li>([^<]*reached level[^<]*)<\/li>/g)].map((item) => item[1]);
    return {overview, rows, levels};
}

const englishDigits = h.englishDigits;
const germanDigits = ['null', 'eins', 'zwei', 'drei', 'vier', 'fünf', 'sechs', 'sieben', 'acht', 'neun'];
const askedDigits = h.askedDigits;

// Answers the grown-ups' question the page asks, and returns the report's
// HTML as the page shows it.
async function openReport(page, words = englishDigits) {
    await page.click('#grown-ups');
    await page.type('#grown-ups-answer', await askedDigits(page, words));
    await page.click('#grown-ups-panel .gate button[type=submit]');
    await page.waitForFunction(() => document.querySelector('#grown-ups-panel iframe').srcdoc.length > 0,
        {timeout: 10000});
    return page.$eval('#grown-ups-panel iframe', (frame) => frame.srcdoc);
}

test('the report after a scripted session says what the desktop report says', async () => {
    const script = fs.readFileSync(path.join(__dirname, 'scripts', 'progress.script'), 'utf8');
    const expected = numbers(desktopReport(script));
    assert.match(expected.overview, /^10 answers in all, \d+ of them right\.$/);

    const {page, log} = await h.openPage(browser);
    await page.goto(`${origin}/index.html?script=${encodeURIComponent(script)}`);
    await page.waitForFunction(() => document.body.dataset.sumbeeExit !== undefined, {timeout: 120000, polling: 100});
    const shown = await openReport(page);
    assert.deepEqual(numbers(shown), expected);
    // A wrong answer to the question shows nothing and makes the next
    // question wait, also after the panel is closed and opened again.
    await page.click('#grown-ups-panel .report .close');
    await page.click('#grown-ups');
    await askedDigits(page, englishDigits);
    await page.type('#grown-ups-answer', '12345');
    await page.click('#grown-ups-panel .gate button[type=submit]');
    assert.equal(await page.$eval('#grown-ups-panel .report', (report) => report.hidden), true);
    assert.match(await page.$eval('#grown-ups-panel .wrong', (note) => note.textContent), /comes in 2 s/);
    await page.click('#grown-ups-panel .gate .close');
    await page.click('#grown-ups');
    assert.equal(await page.$eval('#grown-ups-panel .question', (label) => label.textContent), '');
    assert.match(await page.$eval('#grown-ups-panel .wrong', (note) => note.textContent), /comes in [12] s/);
    // Once the wait is over, a new question comes.
    await askedDigits(page, englishDigits);
    assert.deepEqual(log.errors, []);
    await page.close();
});

test('an interactive session\'s history survives a reload, and the CSV has a row per answer', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    // When the first frame was drawn, on the page's own clock.
    await page.evaluateOnNewDocument(() => {
        new MutationObserver((changes, observer) => {
            window.firstFrameAt = performance.now();
            observer.disconnect();
        }).observe(document, {attributes: true, subtree: true, attributeFilter: ['data-sumbee-frames']});
    });
    await page.goto(`${origin}/`);
    await h.waitForFrames(page, 1);
    // The history, and the code that keeps it, come in after the first frame.
    await page.waitForFunction(() => Module.sumbeeWeb.historyState === 'loaded', {timeout: 10000});
    const fetched = await page.evaluate(() => performance.getEntriesByType('resource')
        .filter((entry) => /\/sumbee(-history)?\.[0-9a-f]{16}\.wasm$/.test(entry.name))
        .map((entry) => ({history: entry.name.includes('sumbee-history'), startTime: entry.startTime})));
    const firstFrameAt = await page.evaluate(() => window.firstFrameAt);
    assert.equal(fetched.filter((entry) => !entry.history && entry.startTime < firstFrameAt).length, 1, JSON.stringify(fetched));
    const history = fetched.filter((entry) => entry.history);
    assert.equal(history.length, 1, JSON.stringify(fetched));
    assert.ok(history[0].startTime > firstFrameAt, `the history's code was asked for at ${history[0].startTime} ms, the first frame came at ${firstFrameAt} ms`);
    await h.settle(page);
    // Three checks of the Count keypad's OK with nothing typed: three wrong answers.
    for (let i = 0; i < 3; ++i) {
        await h.tapScreen(page, 213, 273);
        await h.settle(page, 700);
    }
    await h.settle(page, 1000);

    await page.reload();
    await h.waitForFrames(page, 1);
    await page.waitForFunction(() => Module.sumbeeWeb.historyState === 'loaded', {timeout: 10000});
    const shown = await openReport(page);
    assert.match(numbers(shown).overview, /^3 answers in all, 0 of them right\.$/);
    const csv = await page.evaluate(() => Module.sumbeeWeb.answersCsv());
    const lines = csv.split('\r\n').filter((line) => line !== '');
    assert.equal(lines.length, 4);
    assert.match(lines[0], /^child,child_key,answered_at_utc,/);
    // The one child, and the key of this browser's device and child.
    for (const line of lines.slice(1))
        assert.match(line, /^Child 1,[0-9a-f]{32}-1,/);
    // ... wrong, the try, the time, what was typed (Count keeps only the value) and no digit missing.
    for (const line of lines.slice(1))
        assert.match(line, /,Count,1,.*,0,0,[123],\d+,,0$/);
    await context.close();
});

test('the grown-ups\' link, its question and the report speak the page\'s language', async () => {
    const {page, log} = await h.openPage(browser);
    await page.goto(`${origin}/index.html?lang=de&script=${encodeURIComponent('quit\n')}`);
    await page.waitForFunction(() => document.body.dataset.sumbeeExit !== undefined, {timeout: 120000, polling: 100});
    assert.equal(await page.$eval('#grown-ups', (link) => link.textContent), 'Für Erwachsene');
    const shown = await openReport(page, germanDigits);
    assert.match(shown, /<html lang="de">/);
    assert.match(shown, /<h1>So läuft das Üben<\/h1>/);
    assert.match(await page.$eval('#grown-ups-panel .download', (button) => button.textContent), /^Antworten herunterladen/);
    assert.deepEqual(log.errors, []);
    await page.close();
});
