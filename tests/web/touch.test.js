// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the program in a finger's hands (Chromium's touch
// emulation through CDP): the grown-ups' link, its question and report, the
// title bar's "ok" and the restart sentence; the page's sentences seen and
// never over the program's controls; the rules the page asks the program for
// (the grown-ups' question, the language) and its copy of the language's
// choice; the worker and its files; a script's error with its reason.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {after, before, test} = require('node:test');
const h = require('./harness');

let started;
let origin;
let browser;
before(async () => ({origin, browser} = started = await h.startSiteAndBrowser()));
after(() => h.stopSiteAndBrowser(started));

const {phone, rect, tap} = h;

async function shown(page, selector) {
    return page.$eval(selector, (element) => getComputedStyle(element).display !== 'none' &&
        element.getBoundingClientRect().height > 0);
}

async function openPhonePage(context, query = '') {
    const page = await context.newPage();
    await page.setViewport(phone);
    await page.goto(`${origin}/${query}`);
    await h.waitForFrames(page, 1);
    return page;
}

function overlap(a, b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

test('the grown-ups\' link, question, OK, Cancel, Close and the CSV download answer a finger', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPhonePage(context);
    await page.evaluate(() => {
        window.downloaded = [];
        const click = HTMLAnchorElement.prototype.click;
        HTMLAnchorElement.prototype.click = function () {
            if (this.download)
                window.downloaded.push(this.download);
            return click.call(this);
        };
    });
    await page.waitForFunction(() => Module.sumbeeWeb.historyState === 'loaded', {timeout: 20000});

    await tap(page, '#grown-ups');
    assert.ok(await shown(page, '#grown-ups-panel'));
    const digits = await h.askedDigits(page);
    // The answer field has the focus and asks for the number pad.
    assert.equal(await page.evaluate(() => document.activeElement.id), 'grown-ups-answer');
    assert.equal(await page.$eval('#grown-ups-answer', (field) => field.inputMode), 'numeric');
    for (const selector of ['#grown-ups-answer', '#grown-ups-panel .gate button[type=submit]',
        '#grown-ups-panel .gate .close']) {
        const box = await rect(page, selector);
        assert.ok(box.width >= 44 && box.height >= 44, `${selector} is ${box.width} x ${box.height}`);
    }
    await tap(page, '#grown-ups-panel .gate .close');
    assert.equal(await shown(page, '#grown-ups-panel'), false, 'Cancel did not close the panel');

    await tap(page, '#grown-ups');
    await page.keyboard.type(await h.askedDigits(page));
    await tap(page, '#grown-ups-panel .gate button[type=submit]');
    await page.waitForFunction(() => document.querySelector('#grown-ups-panel iframe').srcdoc.length > 0,
        {timeout: 10000});
    for (const selector of ['#grown-ups-panel .download', '#grown-ups-panel .report .close']) {
        const box = await rect(page, selector);
        assert.ok(box.width >= 44 && box.height >= 44, `${selector} is ${box.width} x ${box.height}`);
    }
    await tap(page, '#grown-ups-panel .download');
    assert.deepEqual(await page.evaluate(() => window.downloaded), ['sumbee-answers.csv']);
    await tap(page, '#grown-ups-panel .report .close');
    assert.equal(await shown(page, '#grown-ups-panel'), false, 'Close did not close the panel');
    assert.notEqual(digits, '');
    await context.close();
});

test('the title bar\'s "ok" ends the program by a finger, and a tap on the sentence starts it again', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPhonePage(context);
    await h.settle(page);
    await h.tapScreen(page, 228, 10, true);
    await page.waitForFunction(() => document.body.dataset.sumbeeExit !== undefined, {timeout: 10000});
    // The sentence shows in place of the screen, which is hidden.
    assert.ok(await shown(page, '#notice'));
    assert.equal(await shown(page, '#screen'), false, 'the ended program\'s screen still shows');
    assert.match(await page.$eval('#notice', (notice) => notice.textContent), /ended/);
    const box = await rect(page, '#notice button');
    assert.ok(box.width >= 44 && box.height >= 44, `the restart button is ${box.width} x ${box.height}`);
    await Promise.all([page.waitForNavigation(), tap(page, '#notice button')]);
    await h.waitForFrames(page, 1);
    assert.equal(await page.evaluate(() => document.body.dataset.sumbeeExit), undefined);
    assert.ok(await shown(page, '#screen'));
    await context.close();
});

test('the storage sentence and the grown-ups\' link are seen, never cover the screen, and the sentence goes when it is no longer true', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument(() => {
        const refuse = () => {
            throw new DOMException('The user denied permission to access the database.', 'SecurityError');
        };
        Object.defineProperty(window, 'indexedDB', {get: refuse});
    });
    const sizes = [[320, 480], [480, 640], [360, 800], [390, 844], [640, 480], [1280, 800], [800, 1280]];
    await page.setViewport({width: 480, height: 640});
    await page.goto(`${origin}/`);
    await h.waitForFrames(page, 1);
    await page.waitForSelector('#note:not([hidden])', {timeout: 10000});
    for (const [width, height] of sizes) {
        await page.setViewport({width, height});
        await page.waitForFunction(() => new Promise((resolve) => requestAnimationFrame(() => resolve(true))));
        const note = await rect(page, '#note');
        const screen = await rect(page, '#screen');
        assert.ok(await shown(page, '#note'), `${width}x${height}: the sentence is not seen`);
        assert.ok(note.bottom <= height + 0.5, `${width}x${height}: the sentence is below the page`);
        assert.ok(!overlap(note, screen), `${width}x${height}: the sentence covers the screen ` +
            JSON.stringify({note, screen}));
        assert.ok(screen.top >= 0 && screen.bottom <= height + 0.5, `${width}x${height}: the screen is cut`);
        const link = await rect(page, '#grown-ups');
        assert.ok(link.height >= 44 && link.width >= 44, `${width}x${height}: the link is ${link.width} x ${link.height}`);
        assert.ok(link.bottom <= height + 0.5 && link.right <= width + 0.5, `${width}x${height}: the link is cut`);
        assert.ok(!overlap(link, screen), `${width}x${height}: the link covers the screen ` +
            JSON.stringify({link, screen}));
    }
    // The bottom bar still answers at 480 x 640.
    await page.setViewport({width: 480, height: 640});
    const drawn = await h.settle(page);
    await h.tapScreen(page, 226, 307);  // the pencil
    await h.waitForFrames(page, drawn + 1);
    // Writing works again: the sentence goes and the screen takes its room
    // back (at a size with room beside the screen for the link, so that only
    // the sentence takes the screen's).
    await page.setViewport({width: 1000, height: 640});
    await page.waitForFunction(() => new Promise((resolve) => requestAnimationFrame(() => resolve(true))));
    assert.ok((await rect(page, '#screen')).height < 640, 'the sentence takes no room at 1000x640');
    await page.evaluate(() => Module.sumbeeNoticeEnded('storage-unavailable'));
    await page.waitForSelector('#note[hidden]', {timeout: 5000});
    assert.equal((await rect(page, '#screen')).height, 640);
    await context.close();
});

test('the page chooses the program\'s language as the program does, and asks the program once it runs', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPhonePage(context, '?lang=pt-br');
    const program = (name, ...args) => page.evaluate((called, values) =>
        Module.sumbeeWeb.call(called, true, values), name, args);
    assert.deepEqual(await page.evaluate(() => window.sumbeePageLanguages),
        (await program('sumbee_web_languages')).split(','));
    const preferences = [
        ['de-AT', 'fr'], ['pt-br'], ['pt'], ['PT_br.UTF-8'], ['xx', 'uk'], ['en-GB', 'de'], ['C', 'de'],
        ['posix'], [''], ['zz'], ['es-419'], ['nl_BE@euro'], ['it-CH', 'de'], ['-de', 'it'], ['de-', 'fr'],
        ['pl_PL.UTF-8'], ['fr-CA', 'pt-PT'], [],
    ];
    for (const list of preferences) {
        assert.equal(await page.evaluate((wanted) => window.sumbeePageLanguage(wanted), list),
            await program('sumbee_web_match_languages', list.join(',')), JSON.stringify(list));
    }
    assert.equal(await program('sumbee_web_language'), 'pt_BR');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'pt-BR');
    await context.close();
});

test('the grown-ups\' wait comes from the program, and its stored state is checked', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPhonePage(context);
    const wait = () => page.$eval('#grown-ups-panel .wrong', (note) => note.hidden ? '' : note.textContent);
    const cases = [
        // stored state, what the panel says on opening, and after a wrong answer
        [{failures: -40, until: 0}, '', /comes in 2 s/],
        [{failures: 3, until: 1e300}, /comes in 300 s/, null],
        [{failures: 'many', until: 'later'}, '', /comes in 2 s/],
        [{failures: 2, until: 0}, '', /comes in 8 s/],
    ];
    for (const [stored, opening, afterWrong] of cases) {
        await page.evaluate((state) => {
            localStorage.setItem('sumbee-grown-ups-wait', JSON.stringify(state));
            document.querySelector('#grown-ups-panel .gate .close').click();
        }, stored);
        await tap(page, '#grown-ups');
        if (opening === '')
            assert.equal(await wait(), '', JSON.stringify(stored));
        else
            assert.match(await wait(), opening, JSON.stringify(stored));
        if (afterWrong) {
            const digits = await h.askedDigits(page);
            await page.type('#grown-ups-answer', digits === '0000' ? '1111' : '0000');
            await tap(page, '#grown-ups-panel .gate button[type=submit]');
            assert.match(await wait(), afterWrong, JSON.stringify(stored));
        }
    }
    await context.close();
});

test('the worker answers a file only with that file, and the licences are plain text', async () => {
    // A site of its own, so that its worker leaves the other tests alone.
    const context = await browser.createBrowserContext();
    const page = await openPhonePage(context);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 20000});
    const fetched = await page.evaluate(async () => {
        const get = async (name) => {
            const response = await fetch(name);
            return {status: response.status, type: response.headers.get('Content-Type'),
                start: (await response.text()).slice(0, 40)};
        };
        return {
            licence: await get('licences/COPYING'),
            manifest: await get('manifest.webmanifest'),
            missing: await get('no-such-file.txt'),
            page: await get('index.html?lang=de'),
        };
    });
    const licence = fs.readFileSync(path.join(h.site, 'licences', 'COPYING'), 'utf8');
    assert.equal(fetched.licence.status, 200);
    assert.equal(fetched.licence.type, 'text/plain; charset=utf-8');
    assert.equal(fetched.licence.start, licence.slice(0, 40));
    assert.doesNotMatch(fetched.manifest.start, /<!DOCTYPE/i);
    assert.equal(fetched.missing.status, 404);
    assert.match(fetched.page.start, /<!DOCTYPE html>/);
    await context.close();
});

test('a script with bytes that are not text gets an error line with its reason', async () => {
    const {page} = await h.openPage(browser);
    await page.goto(`${origin}/index.html?script=%00%FF`);
    await page.waitForFunction(() => document.body.dataset.sumbeeExit !== undefined, {timeout: 60000});
    const transcript = await page.$eval('#transcript', (pre) => pre.textContent);
    assert.match(transcript, /^script:1: \\x00.*: \S/m, transcript);
    await page.close();
});
