// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page keeps in the browser's storage, with several tabs and with
// what goes wrong: tabs neither undo nor lose each other's work, stored
// records that cannot be read are set aside and saving goes on, a newer
// version in another tab pauses this one, and a download that fails says so
// and can be tried again.
'use strict';

const assert = require('node:assert/strict');
const {after, before, describe, test} = require('node:test');
const h = require('./harness');

let started;
let origin;
let browser;
before(async () => ({origin, browser} = started = await h.startSiteAndBrowser()));
after(() => h.stopSiteAndBrowser(started));

const pencil = [226, 307];
const countOk = [213, 273];  // the Count keypad's OK: a wrong answer when nothing is typed
const answerInfoOk = [119, 265];  // OK of the right answer shown after three wrong ones

async function openProgram(context, query = '') {
    const page = await context.newPage();
    await page.goto(`${origin}/${query}`);
    await h.waitForFrames(page, 1);
    await h.settle(page);
    return page;
}

// Count Setting -> the level -> OK.
const levelButtons = {Level2: [114, 80], Level3: [172, 80]};
async function chooseLevel(page, level) {
    await h.tapScreen(page, ...pencil);
    await h.settle(page);
    await h.tapScreen(page, ...levelButtons[level]);
    await h.tapScreen(page, 48, 272);
    await h.settle(page, 1000);
}
const chooseLevel3 = (page) => chooseLevel(page, 'Level3');

// The Count Setting dialog as the page shows it, against the desktop's
// picture after the same choice.
async function assertCountDialogShowsLevel3(page) {
    const reference = h.runDesktop('tap 226 307\nclick "Level3"\nclick "OK"\nwait 500\ntap 226 307\nshot dialog\n');
    await h.tapScreen(page, ...pencil);
    await h.settle(page);
    const shown = await h.canvasPixels(page);
    const differing = h.differingPixels(shown, reference.shots.dialog);
    if (differing)
        assert.fail(`${differing} pixels of the Count Setting dialog differ: both are in ` +
            h.keepPair('storage', shown, reference.shots.dialog));
}

async function answeredCount(page, childId = null) {
    await page.waitForFunction(() => Module.sumbeeWeb.historyState === 'loaded', {timeout: 30000});
    const csv = await page.evaluate((id) => id === null ? Module.sumbeeWeb.answersCsv() : Module.sumbeeWeb.childCsv(id),
        childId);
    return csv.split('\r\n').filter((line) => line !== '').length - 1;
}

// Runs `body(db)` in a page of the site's origin on the database of a stored
// folder, opened at `version` (the page's own is 22).
function withDatabase(page, name, version, body) {
    return page.evaluate((name, version, body) => new Promise((resolve, reject) => {
        const request = indexedDB.open(name, version);
        request.onupgradeneeded = () => {
            if (request.result.objectStoreNames.contains('FILE_DATA'))
                return;
            const files = request.result.createObjectStore('FILE_DATA');
            files.createIndex('timestamp', 'timestamp', {unique: false});
        };
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
            const db = request.result;
            // eslint-disable-next-line no-new-func
            Promise.resolve(new Function('db', body)(db)).then(resolve, reject);
        };
    }), name, version, body);
}

// A same-origin page that is not the program.
async function bystander(context) {
    const page = await context.newPage();
    await page.goto(`${origin}/manifest.webmanifest`);
    return page;
}

describe('tabs', () => {
    test('a second tab that idles and closes does not undo the first tab\'s level', async () => {
        const context = await browser.createBrowserContext();
        const idle = await openProgram(context);
        const busy = await openProgram(context);
        await chooseLevel3(busy);
        // The idle tab answers nothing and changes nothing; it goes, and then
        // is opened once more and goes again.
        await idle.bringToFront();
        await h.settle(idle, 1000);
        await idle.close({runBeforeUnload: true});
        const again = await openProgram(context);
        await again.close({runBeforeUnload: true});
        await busy.close();
        await assertCountDialogShowsLevel3(await openProgram(context));
        await context.close();
    });

    test('two tabs answering at the same time keep every answer', async () => {
        const context = await browser.createBrowserContext();
        const first = await openProgram(context);
        const second = await openProgram(context);
        for (const page of [first, second])
            await page.waitForFunction(() => Module.sumbeeWeb.historyState === 'loaded', {timeout: 30000});
        const both = (step) => Promise.all([first, second].map(step));
        // At the same moment in both, so that the answers (often alike to
        // the millisecond) and the write-backs meet: 3 in each, after which
        // each tab shows the answer, which both close at once.
        for (let round = 0; round < 3; ++round) {
            await both((page) => h.tapScreen(page, ...countOk));
            await both((page) => h.settle(page, 700));
        }
        await both((page) => h.tapScreen(page, ...answerInfoOk));
        await both((page) => h.settle(page, 700));
        // Then in turns, each tab writing back after each answer: 3 more in
        // the first, 2 in the second.
        for (const page of [first, second, first, second, first]) {
            await page.bringToFront();
            await h.tapScreen(page, ...countOk);
            await h.settle(page, 700);
        }
        await h.settle(first, 1000);
        await first.close({runBeforeUnload: true});
        await second.close({runBeforeUnload: true});
        const later = await openProgram(context);
        assert.equal(await answeredCount(later), 11);
        await context.close();
    });

    test('the newest change wins by when it was made, not by which tab writes back last', async () => {
        const context = await browser.createBrowserContext();
        const older = await openProgram(context);
        const newer = await openProgram(context);
        // The older tab's write-backs fail while it is held, so that its
        // change is written after the newer tab's.
        await older.evaluate(() => {
            const put = IDBObjectStore.prototype.put;
            window.holdWrites = true;
            IDBObjectStore.prototype.put = function (...args) {
                if (window.holdWrites)
                    throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
                return put.apply(this, args);
            };
        });
        await older.bringToFront();
        await chooseLevel(older, 'Level2');
        await older.waitForSelector('#note:not([hidden])', {timeout: 5000});
        await newer.bringToFront();
        await chooseLevel3(newer);
        await newer.close({runBeforeUnload: true});
        // The older tab writes back last, and goes.
        await older.bringToFront();
        await older.evaluate(() => {
            window.holdWrites = false;
            window.dispatchEvent(new PageTransitionEvent('pagehide'));
        });
        await older.waitForSelector('#note[hidden]', {timeout: 5000});
        await older.close({runBeforeUnload: true});
        await assertCountDialogShowsLevel3(await openProgram(context));
        await context.close();
    });

    test('two tabs of a second child answering in turns keep every answer in that child\'s own history', async () => {
        const context = await browser.createBrowserContext();
        const setUp = await openProgram(context);
        await setUp.waitForFunction(() => Module.sumbeeWeb.historyState === 'loaded', {timeout: 30000});
        await h.tapScreen(setUp, ...countOk);
        await h.settle(setUp, 700);
        assert.equal(await setUp.evaluate(() => Module.sumbeeWeb.childTask('sumbee_web_add_child', ['Anna', 1]).code), 0);
        await h.settle(setUp, 1000);
        await setUp.close({runBeforeUnload: true});
        const first = await openProgram(context, '?child=Anna');
        const second = await openProgram(context, '?child=Anna');
        for (const page of [first, second])
            await page.waitForFunction(() => Module.sumbeeWeb.historyState === 'loaded', {timeout: 30000});
        for (const page of [first, second, first, second]) {
            await page.bringToFront();
            await h.tapScreen(page, ...countOk);
            await h.settle(page, 700);
        }
        await h.settle(first, 1000);
        await first.close({runBeforeUnload: true});
        await second.close({runBeforeUnload: true});
        const later = await openProgram(context);
        assert.equal(await answeredCount(later, 2), 4);
        assert.equal(await answeredCount(later, 1), 1);
        await context.close();
    });
});

test('stored records that cannot be read are set aside with a sentence, and saving goes on', async () => {
    const context = await browser.createBrowserContext();
    const setUp = await bystander(context);
    // As an older page stored them: one with a number for its time, one
    // without a mode.
    await withDatabase(setUp, '/sumbee-settings', 21, `
        const files = db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
        files.put({timestamp: 1797508800000, mode: 33206, contents: new Uint8Array([0, 0x32, 0x31, 0x31, 0x31, 0x31, 0, 0])},
            '/sumbee-settings/Sconf.dat');
        files.put({timestamp: new Date(), contents: new Uint8Array([1, 2, 3])}, '/sumbee-settings/Sextra.dat');
        return new Promise((resolve) => { files.transaction.oncomplete = () => { db.close(); resolve(); }; });`);
    await setUp.close();

    const shown = await context.newPage();
    const errors = [];
    shown.on('pageerror', (error) => errors.push(String(error)));
    await shown.goto(`${origin}/`);
    await h.waitForFrames(shown, 1);
    await shown.waitForSelector('#note:not([hidden])', {timeout: 10000});
    assert.match(await shown.$eval('#note', (note) => note.textContent), /could not be read.*put it aside/);
    await h.settle(shown);
    await chooseLevel3(shown);
    await shown.reload();
    await h.waitForFrames(shown, 1);
    await h.settle(shown);
    assert.equal(await shown.$eval('#note', (note) => note.hidden), true, 'the sentence came again');
    await assertCountDialogShowsLevel3(shown);
    const aside = await withDatabase(shown, '/sumbee-settings', 22, `
        return new Promise((resolve) => {
            const request = db.transaction('SET_ASIDE').objectStore('SET_ASIDE').getAll();
            request.onsuccess = () => resolve(request.result.map((entry) => entry.path + ': ' + entry.why).sort());
        });`);
    assert.deepEqual(aside, ['/sumbee-settings/Sconf.dat: no valid time', '/sumbee-settings/Sextra.dat: no mode']);
    assert.deepEqual(errors, []);
    await context.close();
});

test('a write that fails shows the storage sentence, and the next one that succeeds takes it away', async () => {
    const context = await browser.createBrowserContext();
    const page = await openProgram(context);
    await page.waitForFunction(() => Module.sumbeeWeb.historyState === 'loaded', {timeout: 30000});
    await h.settle(page, 1000);
    // The next record written fails, as when the browser's quota is used up.
    await page.evaluate(() => {
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function () {
            IDBObjectStore.prototype.put = put;
            throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        };
    });
    await chooseLevel3(page);
    await page.waitForSelector('#note:not([hidden])', {timeout: 5000});
    assert.match(await page.$eval('#note', (note) => note.textContent), /keeps no data/);
    // An answer: the history and the level not stored before are written.
    await h.tapScreen(page, ...countOk);
    await page.waitForSelector('#note[hidden]', {timeout: 5000});
    await page.close();
    const later = await openProgram(context);
    assert.equal(await answeredCount(later), 1);
    await assertCountDialogShowsLevel3(later);
    await context.close();
});

describe('a newer version in another tab', () => {
    test('pauses this tab with a sentence within 5 s', async () => {
        const context = await browser.createBrowserContext();
        const old = await openProgram(context);
        const newer = await bystander(context);
        const began = Date.now();
        // The newer version's upgrade goes through: the old tab let go.
        await withDatabase(newer, '/sumbee-settings', 23, 'db.close();');
        await old.waitForSelector('#notice:not([hidden])', {timeout: 5000});
        assert.ok(Date.now() - began < 5000);
        assert.match(await old.$eval('#notice', (notice) => notice.textContent), /another tab.*stopped/);
        const drawn = await h.frames(old);
        await h.tapScreen(old, ...pencil);
        await h.settle(old);
        assert.equal(await h.frames(old), drawn, 'the paused tab still takes taps');
        await context.close();
    });

    test('an older tab that holds on is named within 5 s, and the page starts once it goes', async () => {
        const context = await browser.createBrowserContext();
        const old = await bystander(context);
        // An older page's connection, which does not let go when asked.
        await old.evaluate(() => new Promise((resolve) => {
            const request = indexedDB.open('/sumbee-settings', 21);
            request.onupgradeneeded = () => request.result.createObjectStore('FILE_DATA');
            request.onsuccess = () => {
                window.held = request.result;
                resolve();
            };
        }));
        const page = await context.newPage();
        await page.goto(`${origin}/`);
        await page.waitForSelector('#note:not([hidden])', {timeout: 5000});
        assert.match(await page.$eval('#note', (note) => note.textContent), /another tab.*Close that tab/);
        await old.evaluate(() => window.held.close());
        await h.waitForFrames(page, 1);
        await page.waitForSelector('#note[hidden]', {timeout: 5000});
        await context.close();
    });
});

describe('a failed download', () => {
    // A finger's tap on the "Try again" of `holder`, after checking that it
    // takes a finger.
    async function tapRetry(page, holder) {
        const box = await page.$eval(`${holder} button.retry`, (button) => {
            const rect = button.getBoundingClientRect();
            return {left: rect.left, top: rect.top, width: rect.width, height: rect.height};
        });
        assert.ok(box.width >= 44 && box.height >= 44, `"Try again" is ${box.width} x ${box.height}`);
        await page.touchscreen.tap(box.left + box.width / 2, box.top + box.height / 2);
    }

    // Fails the requests whose address matches `pattern` while `blocking.on`.
    async function blockedPage(context, pattern, blocking) {
        const page = await context.newPage();
        await page.setViewport({width: 480, height: 640, hasTouch: true});
        await page.setBypassServiceWorker(true);
        await page.setRequestInterception(true);
        page.on('request', (request) => {
            if (blocking.on && pattern.test(request.url()))
                request.abort('internetdisconnected');
            else
                request.continue();
        });
        return page;
    }

    for (const [name, pattern] of [['program', /\/sumbee\.[0-9a-f]{16}\.wasm$/], ['fonts', /\/sumbee\.[0-9a-f]{16}\.data$/]]) {
        test(`of the ${name} says so, and "Try again" starts the program`, async () => {
            const context = await browser.createBrowserContext();
            const blocking = {on: true};
            const page = await blockedPage(context, pattern, blocking);
            await page.goto(`${origin}/`);
            await page.waitForSelector('#notice:not([hidden]) button.retry', {timeout: 15000});
            assert.match(await page.$eval('#notice', (notice) => notice.textContent), /could not be downloaded/);
            blocking.on = false;
            await Promise.all([page.waitForNavigation(), tapRetry(page, '#notice')]);
            await h.waitForFrames(page, 1);
            await context.close();
        });
    }

    test('of the history\'s code keeps the answers, and "Try again" brings them in', async () => {
        const context = await browser.createBrowserContext();
        const blocking = {on: true};
        const page = await blockedPage(context, /\/sumbee-history\.[0-9a-f]{16}\.wasm$/, blocking);
        await page.goto(`${origin}/`);
        await h.waitForFrames(page, 1);
        await page.waitForSelector('#note:not([hidden]) button.retry', {timeout: 15000});
        assert.match(await page.$eval('#note', (note) => note.textContent), /could not be downloaded yet/);
        await h.settle(page);
        for (let i = 0; i < 2; ++i) {
            await h.tapScreen(page, ...countOk);
            await h.settle(page, 700);
        }
        assert.notEqual(await page.evaluate(() => Module.sumbeeWeb.historyState), 'loaded');
        blocking.on = false;
        await tapRetry(page, '#note');
        await page.waitForSelector('#note[hidden]', {timeout: 15000});
        // The answers from before come in with the first answer after.
        await h.tapScreen(page, ...countOk);
        await h.settle(page, 700);
        assert.equal(await answeredCount(page), 3);
        await context.close();
    });
});
