// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sumbee's web page in a real browser: it loads cleanly, its scripted runs
// match the desktop program's headless runs line for line and pixel for pixel,
// settings changed by taps survive a reload, a tap on the canvas is answered,
// and the page goes on without WebAssembly, without storage and without a
// network.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {after, before, describe, test} = require('node:test');
const h = require('./harness');

// Each scripted session and the settings file it starts from (none: the
// defaults). Bytes 1 to 5: mode, level, count level (digits from 1), sound
// and backward entry (1 on, 2 off). A session with a todo fails for a known
// fault of the web build that is still to be mended: it runs and reports, but
// does not fail the run.
const sessions = [
    {script: 'count'},
    {script: 'add-backward'},
    {script: 'add-forward', settings: '0032323131320000'},
    {script: 'mix-level6', settings: '0034363131310000'},
    {script: 'setting-dialog', settings: '0031313131310000'},
    {script: 'quiz'},
    {script: 'bad'},
];

let started;
let origin;
let browser;
before(async () => ({origin, browser} = started = await h.startSiteAndBrowser()));
after(() => h.stopSiteAndBrowser(started));

test('the page loads and draws the first screen with no console error', async () => {
    const {page, log} = await h.openPage(browser);
    await page.goto(`${origin}/`);
    await h.waitForFrames(page, 1);
    await h.settle(page);
    assert.equal(await page.title(), 'Sumbee');
    assert.equal(await page.$eval('#transcript', (pre) => pre.hidden), true);
    // Twice its size would fill a 480 x 640 viewport and leave the grown-ups'
    // link nowhere but over the bottom bar: the screen is a whole step smaller.
    const fitted = await page.$eval('#screen', (canvas) => canvas.getBoundingClientRect().width);
    assert.equal(fitted, 240, 'a 480 x 640 viewport shows the screen at its own size');
    assert.deepEqual(log.errors, []);
    assert.deepEqual(log.failed, []);
    await page.close();
});

// The screen on phones and tablets: the largest whole number of device pixels
// per screen pixel, unless that leaves more than a tenth of the limiting side
// empty and filling it gives at least three device pixels per pixel.
test('the screen fills a phone, keeps whole steps below three device pixels, and never moves as the page loads', async () => {
    const cases = [
        // viewport, device pixel ratio, the screen's CSS size
        {width: 390, height: 844, ratio: 3, size: [390, 520]},
        {width: 844, height: 390, ratio: 3, size: [877 / 3, 390]},
        {width: 360, height: 800, ratio: 3, size: [360, 480]},
        {width: 768, height: 1024, ratio: 2, size: [720, 960]},
        {width: 800, height: 1280, ratio: 1, size: [720, 960]},
        {width: 1280, height: 800, ratio: 1, size: [480, 640]},
    ];
    for (const {width, height, ratio, size} of cases) {
        const {page, log} = await h.openPage(browser, {width, height, deviceScaleFactor: ratio, isMobile: true,
            hasTouch: true});
        // page.js comes late, as on a slow network: the screen must have its
        // size before it.
        await page.setRequestInterception(true);
        page.on('request', (request) => {
            if (/page\.js$/.test(request.url()))
                setTimeout(() => request.continue(), 600);
            else
                request.continue();
        });
        await page.evaluateOnNewDocument(() => {
            window.shifts = 0;
            new PerformanceObserver((list) => {
                for (const entry of list.getEntries())
                    window.shifts += entry.value;
            }).observe({type: 'layout-shift', buffered: true});
        });
        await page.goto(`${origin}/`);
        await h.waitForFrames(page, 1);
        const {placed, link} = await page.evaluate(() => {
            const box = (element) => {
                const rect = element.getBoundingClientRect();
                return {width: rect.width, height: rect.height, left: rect.left, top: rect.top, right: rect.right,
                    bottom: rect.bottom};
            };
            return {placed: {...box(document.getElementById('screen')), shifts: window.shifts},
                link: box(document.getElementById('grown-ups'))};
        });
        const where = `${width}x${height}@${ratio}`;
        assert.ok(Math.abs(placed.width - size[0]) < 0.01 && Math.abs(placed.height - size[1]) < 0.01,
            `${where}: ${placed.width} x ${placed.height}, not ${size.join(' x ')}`);
        // Centred, on whole device pixels (the browser places boxes in
        // sixty-fourths of a CSS pixel); where the centred screen would reach
        // under the grown-ups' link, centred in the height above the link.
        const underLink = (height + placed.height) / 2 > link.top && (width + placed.width) / 2 > link.left;
        const roomHeight = underLink ? link.top : height;
        assert.ok(placed.bottom <= link.top || placed.right <= link.left, `${where}: the link covers the screen`);
        for (const [offset, room, extent] of [[placed.left, width, placed.width], [placed.top, roomHeight, placed.height]]) {
            assert.ok(Math.abs(offset - (room - extent) / 2) <= 1 / ratio, `${where}: not centred`);
            assert.ok(Math.abs(offset * ratio - Math.round(offset * ratio)) <= ratio / 64, `${where}: between device pixels`);
        }
        assert.equal(placed.shifts, 0, `${where}: the layout shifted`);
        assert.deepEqual(log.errors, []);
        await page.close();
    }
});

describe('scripted sessions match the desktop headless runs', () => {
    for (const session of sessions) {
        test(session.script, {todo: session.todo}, async () => {
            const text = fs.readFileSync(path.join(__dirname, 'scripts', `${session.script}.script`), 'utf8');
            const expected = h.runDesktop(text, session.settings);
            assert.ok(expected.lines.length > 1 || expected.code === 2, 'the desktop run printed no transcript');

            const {page, log} = await h.openPage(browser);
            let url = `${origin}/index.html?script=${encodeURIComponent(text)}`;
            if (session.settings)
                url += `&settings=${session.settings}`;
            await page.goto(url);
            await page.waitForFunction(() => document.body.dataset.sumbeeExit !== undefined,
                {timeout: 120000, polling: 100});
            const exitCode = Number(await page.evaluate(() => document.body.dataset.sumbeeExit));
            const transcript = (await page.$eval('#transcript', (pre) => pre.textContent)).split('\n')
                .filter((line) => line !== '');
            const shots = await page.evaluate(() => window.sumbeeShots);

            assert.equal(exitCode, expected.code);
            assert.deepEqual(log.lines, expected.lines, 'the transcript on the console differs');
            assert.deepEqual(log.errors, expected.errors, 'the error lines differ');
            // The page shows both in its transcript.
            assert.deepEqual(transcript.sort(), [...expected.lines, ...expected.errors].sort());
            assert.deepEqual(Object.keys(shots).sort(), Object.keys(expected.shots).sort());
            for (const [name, picture] of Object.entries(expected.shots)) {
                const shown = h.decodeDataUrl(shots[name]);
                const differing = h.differingPixels(shown, picture);
                if (differing)
                    assert.fail(`${differing} pixels of the shot ${name} differ from the desktop's: both are in ` +
                        h.keepPair(name, shown, picture));
            }
            await page.close();
        });
    }
});

// The screen's pixels in a rectangle that differ between two pictures.
function differingIn(a, b, left, top, right, bottom) {
    let count = 0;
    for (let y = top; y < bottom; ++y) {
        for (let x = left; x < right; ++x) {
            const i = (y * a.width + x) * 4;
            if (a.data[i] !== b.data[i] || a.data[i + 1] !== b.data[i + 1] || a.data[i + 2] !== b.data[i + 2])
                ++count;
        }
    }
    return count;
}

test('a real page answers a tap on the canvas and the keyboard', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    // A tablet: touch input, the screen shown three times its size.
    await page.setViewport({width: 800, height: 1280, isMobile: true, hasTouch: true});
    await page.goto(`${origin}/`);
    await h.waitForFrames(page, 1);
    const drawn = await h.settle(page);
    const before = await h.canvasPixels(page);
    assert.equal(await page.$eval('#screen', (canvas) => canvas.getBoundingClientRect().width), 720);
    await h.tapScreen(page, 117, 236, true);  // the 3 of the keypad
    await h.waitForFrames(page, drawn + 1);
    await h.settle(page);
    const after = await h.canvasPixels(page);
    assert.ok(differingIn(before, after, 168, 220, 238, 254) > 0, 'the answer box did not change');
    // The tap started audio, which rests while no sound plays.
    await page.waitForFunction(() => Module.sumbeeWeb.audio && Module.sumbeeWeb.audio.state === 'suspended',
        {timeout: 10000});
    // The keyboard's Backspace takes the digit back, as on the desktop.
    const tapped = await h.frames(page);
    await page.keyboard.press('Backspace');
    await h.waitForFrames(page, tapped + 1);
    await h.settle(page);
    assert.equal(differingIn(before, await h.canvasPixels(page), 168, 220, 238, 254), 0,
        'Backspace did not empty the answer box');
    await context.close();
});

test('settings changed by taps survive a reload', async () => {
    const pencil = [226, 307];
    const reference = h.runDesktop('tap 226 307\nclick "Level3"\nclick "OK"\nwait 500\ntap 226 307\nshot dialog\n');
    const untouched = h.runDesktop('tap 226 307\nshot dialog\n');
    assert.ok(h.differingPixels(reference.shots.dialog, untouched.shots.dialog) > 0);

    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(`${origin}/`);
    await h.waitForFrames(page, 1);
    await h.settle(page);
    await h.tapScreen(page, ...pencil);
    await h.settle(page);
    await h.tapScreen(page, 172, 80);  // Level3
    await h.tapScreen(page, 48, 272);  // OK
    await h.settle(page, 1000);

    await page.reload();
    await h.waitForFrames(page, 1);
    await h.settle(page);
    await h.tapScreen(page, ...pencil);
    await h.settle(page);
    const shown = await h.canvasPixels(page);
    const differing = h.differingPixels(shown, reference.shots.dialog);
    if (differing)
        assert.fail(`${differing} pixels of the Count Setting dialog after the reload differ: both are in ` +
            h.keepPair('settings', shown, reference.shots.dialog));
    await context.close();
});

test('a browser without WebAssembly gets a plain sentence', async () => {
    // Without its JIT, V8 offers no WebAssembly, as in browsers that lock it down.
    const bare = await h.launch(['--js-flags=--jitless']);
    try {
        const {page, log} = await h.openPage(bare);
        await page.goto(`${origin}/`);
        await page.waitForSelector('#notice:not([hidden])', {timeout: 10000});
        assert.match(await page.$eval('#notice', (notice) => notice.textContent), /WebAssembly/);
        assert.deepEqual(log.errors, []);
    } finally {
        await bare.close();
    }
});

test('a browser that keeps no data still runs the program, with a sentence', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    await page.evaluateOnNewDocument(() => {
        const refuse = () => {
            throw new DOMException('The user denied permission to access the database.', 'SecurityError');
        };
        Object.defineProperty(window, 'indexedDB', {get: refuse});
        Object.defineProperty(window, 'localStorage', {get: refuse});
    });
    await page.goto(`${origin}/`);
    await h.waitForFrames(page, 1);
    await page.waitForSelector('#note:not([hidden])', {timeout: 10000});
    const drawn = await h.settle(page);
    await h.tapScreen(page, 117, 236);
    await h.waitForFrames(page, drawn + 1);
    assert.deepEqual(errors, []);
    await context.close();
});

describe('offline', () => {
    let copy;
    let copyServer;
    let copyOrigin;

    before(async () => {
        // A copy of the site that this test changes, served on a port of its own.
        copy = fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'sumbee-site-'));
        fs.cpSync(h.site, copy, {recursive: true});
        ({server: copyServer, origin: copyOrigin} = await h.serve(copy));
    });

    after(() => {
        copyServer.close();
        fs.rmSync(copy, {recursive: true, force: true});
    });

    async function workerCaches(page) {
        return page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith('sumbee-')));
    }

    test('the site is installable, starts without a network after the first visit, and a new version replaces it', async () => {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.goto(`${copyOrigin}/`);
        await h.waitForFrames(page, 1);
        await page.evaluate(async () => {
            await navigator.serviceWorker.ready;
        });
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 20000});
        const first = await workerCaches(page);
        assert.equal(first.length, 1);
        // Chromium would offer to install it: the manifest, icons and worker do.
        const client = await page.createCDPSession();
        assert.deepEqual((await client.send('Page.getAppManifest')).errors, []);
        // (The test's own browser context is an incognito one, which no site
        // can be installed from.)
        const {installabilityErrors} = await client.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors.filter((error) => error.errorId !== 'in-incognito'), []);

        await page.setOfflineMode(true);
        await page.reload();
        await h.waitForFrames(page, 1);
        await page.setOfflineMode(false);

        // A new version: a changed file and the worker stamped anew.
        fs.appendFileSync(path.join(copy, 'page.css'), '\n/* changed */\n');
        fs.copyFileSync(path.join(h.root, 'web', 'sw.js'), path.join(copy, 'sw.js'));
        require('node:child_process').execFileSync(path.join(h.root, 'web', 'stamp-site.py'), [copy]);
        await page.reload();
        await page.waitForFunction(async (old) => {
            const names = (await caches.keys()).filter((name) => name.startsWith('sumbee-'));
            return names.length === 1 && names[0] !== old;
        }, {timeout: 20000, polling: 200}, first[0]);

        await page.setOfflineMode(true);
        await page.reload();
        await h.waitForFrames(page, 1);
        const css = await page.evaluate(async () => (await fetch('page.css')).text());
        assert.match(css, /changed/);
        await context.close();
    });
});
