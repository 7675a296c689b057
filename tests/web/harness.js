// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: a static file server for the built site, a
// headless Chromium with a profile of its own, the desktop program's headless
// runs to compare with, and PNG decoding.
'use strict';

const assert = require('node:assert/strict');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const {PNG} = require('pngjs');
const puppeteer = require('puppeteer-core');

const root = path.resolve(__dirname, '..', '..');
const site = path.resolve(process.env.SUMBEE_SITE || path.join(root, 'build-web', 'site'));
const desktop = path.resolve(process.env.SUMBEE_DESKTOP || path.join(root, 'build-test', 'sumbee'));
const chromium = process.env.SUMBEE_CHROMIUM || '/usr/bin/chromium';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
    '.json': 'application/json',
    '.txt': 'text/plain; charset=utf-8',
};

// Serves the site's files as they are, on a free port of the loopback address.
function serve(folder) {
    const server = http.createServer((request, response) => {
        const url = new URL(request.url, 'http://127.0.0.1');
        let file = path.normalize(path.join(folder, decodeURIComponent(url.pathname)));
        if (!file.startsWith(folder)) {
            response.writeHead(403).end();
            return;
        }
        if (url.pathname.endsWith('/'))
            file = path.join(file, 'index.html');
        fs.readFile(file, (error, data) => {
            if (error) {
                response.writeHead(404).end();
                return;
            }
            response.writeHead(200, {
                // The licences are plain text, as scripts/serve-web.py sends them.
                'Content-Type': path.basename(path.dirname(file)) === 'licences' ? types['.txt']
                    : types[path.extname(file)] || 'application/octet-stream',
                'Cache-Control': 'no-cache',
            });
            response.end(data);
        });
    });
    return new Promise((resolve) => {
        server.listen(0, '127.0.0.1', () => resolve({server, origin: `http://127.0.0.1:${server.address().port}`}));
    });
}

async function launch(extraArgs = []) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sumbee-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: chromium,
        headless: true,
        userDataDir: profile,
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync', ...extraArgs],
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        fs.rmSync(profile, {recursive: true, force: true});
    };
    return browser;
}

// A page that records what it says on the console and every script error.
async function openPage(browser, viewport = {width: 480, height: 640}) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    const log = {lines: [], errors: [], warnings: [], failed: []};
    page.on('console', (message) => {
        const kind = message.type();
        if (kind === 'error')
            log.errors.push(message.text());
        else if (kind === 'warn' || kind === 'warning')
            log.warnings.push(message.text());
        else if (kind === 'log')
            log.lines.push(message.text());
    });
    page.on('pageerror', (error) => log.errors.push(String(error)));
    page.on('requestfailed', (request) => log.failed.push(request.url()));
    page.on('response', (response) => {
        if (response.status() >= 400)
            log.failed.push(`${response.status()} ${response.url()}`);
    });
    return {page, log};
}

// Keeps two pictures that should be the same, for a look when they are not;
// returns the folder.
function keepPair(name, shown, expected) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), `sumbee-${name}-`));
    for (const [which, picture] of [['web', shown], ['desktop', expected]]) {
        const png = new PNG({width: picture.width, height: picture.height});
        picture.data.copy(png.data);
        fs.writeFileSync(path.join(folder, `${which}.png`), PNG.sync.write(png));
    }
    return folder;
}

function decodePng(data) {
    const png = PNG.sync.read(data);
    return {width: png.width, height: png.height, data: png.data};
}

function decodeDataUrl(url) {
    assert.match(url, /^data:image\/png;base64,/);
    return decodePng(Buffer.from(url.slice(url.indexOf(',') + 1), 'base64'));
}

// The number of pixels whose colour differs (alpha included), after checking
// that the pictures have one size.
function differingPixels(a, b) {
    assert.equal(`${a.width}x${a.height}`, `${b.width}x${b.height}`, 'the pictures differ in size');
    let count = 0;
    for (let i = 0; i < a.data.length; i += 4) {
        if (a.data[i] !== b.data[i] || a.data[i + 1] !== b.data[i + 1] || a.data[i + 2] !== b.data[i + 2] ||
            a.data[i + 3] !== b.data[i + 3])
            ++count;
    }
    return count;
}

// use(folder, program) with a copy of the desktop program in a folder of its
// own, which keeps its settings and history beside it; the folder goes after.
function withDesktopCopy(use) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'sumbee-desktop-'));
    try {
        const program = path.join(folder, 'sumbee');
        fs.copyFileSync(desktop, program);
        fs.chmodSync(program, 0o755);
        return use(folder, program);
    } finally {
        fs.rmSync(folder, {recursive: true, force: true});
    }
}

// The desktop program's headless run of a script, in a folder of its own with
// the given settings file (none for the defaults) beside a copy of the program.
function runDesktop(scriptText, settingsHex) {
    return withDesktopCopy((folder, program) => {
        if (settingsHex)
            fs.writeFileSync(path.join(folder, 'Sconf.dat'), Buffer.from(settingsHex, 'hex'));
        // The web page names its script "script" in error lines: so does a
        // desktop run of a file of that name.
        fs.writeFileSync(path.join(folder, 'script'), scriptText);
        const result = childProcess.spawnSync(program, ['--headless', '--script', 'script', '--shots', 'shots'],
            {cwd: folder, encoding: 'utf8', timeout: 120000});
        const shots = {};
        const shotsDir = path.join(folder, 'shots');
        if (fs.existsSync(shotsDir)) {
            for (const name of fs.readdirSync(shotsDir))
                shots[path.basename(name, '.png')] = decodePng(fs.readFileSync(path.join(shotsDir, name)));
        }
        return {
            code: result.status,
            lines: result.stdout.split('\n').filter((line) => line !== ''),
            errors: result.stderr.split('\n').filter((line) => line !== ''),
            shots,
        };
    });
}

// A phone held upright, as the touch tests hold it.
const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

// Where an element of the page is, in CSS pixels.
async function rect(page, selector) {
    return page.$eval(selector, (element) => {
        const box = element.getBoundingClientRect();
        return {left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width,
            height: box.height};
    });
}

// A finger's tap in the middle of an element.
async function tap(page, selector) {
    const box = await rect(page, selector);
    assert.ok(box.width > 0 && box.height > 0, `${selector} is not shown`);
    await page.touchscreen.tap(box.left + box.width / 2, box.top + box.height / 2);
}

// The canvas as the page shows it, one pixel per screen pixel.
async function canvasPixels(page) {
    const url = await page.$eval('#screen', (canvas) => canvas.toDataURL('image/png'));
    return decodeDataUrl(url);
}

// A tap with the mouse (or a finger) at a point of the 240 x 320 screen,
// wherever and at whatever scale the page shows it.
async function tapScreen(page, x, y, finger = false) {
    const box = await page.$eval('#screen', (canvas) => {
        const rect = canvas.getBoundingClientRect();
        return {left: rect.left, top: rect.top, width: rect.width, height: rect.height};
    });
    const at = [box.left + (x + 0.5) * box.width / 240, box.top + (y + 0.5) * box.height / 320];
    if (finger)
        await page.touchscreen.tap(...at);
    else
        await page.mouse.click(...at);
}

async function frames(page) {
    return page.evaluate(() => Number(document.body.dataset.sumbeeFrames || 0));
}

async function waitForFrames(page, atLeast, timeout = 30000) {
    await page.waitForFunction((count) => Number(document.body.dataset.sumbeeFrames || 0) >= count,
        {timeout, polling: 50}, atLeast);
}

// Waits until the program has drawn no new frame for a while.
async function settle(page, quiet = 400) {
    let last = await frames(page);
    for (;;) {
        await new Promise((resolve) => setTimeout(resolve, quiet));
        const now = await frames(page);
        if (now === last)
            return now;
        last = now;
    }
}

const englishDigits = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];

// The digits of the grown-ups' question: four numbers written as words after
// the question's colon.
async function askedDigits(page, words = englishDigits) {
    await page.waitForFunction(() => document.querySelector('#grown-ups-panel .question').textContent !== '',
        {timeout: 10000});
    const question = await page.$eval('#grown-ups-panel .question', (label) => label.textContent);
    const asked = question.slice(question.lastIndexOf(':') + 1).split(',').map((word) => word.trim());
    assert.equal(asked.length, 4, question);
    return asked.map((word) => {
        assert.ok(words.includes(word), `"${word}" in "${question}"`);
        return String(words.indexOf(word));
    }).join('');
}

// Serves the built site and starts a browser for a test file, once the site
// and the desktop program it is compared with are found built.
async function startSiteAndBrowser() {
    assert.ok(fs.existsSync(path.join(site, 'index.html')), `no site built in ${site}`);
    assert.ok(fs.existsSync(desktop), `no desktop program at ${desktop}`);
    const {server, origin} = await serve(site);
    return {server, origin, browser: await launch()};
}

async function stopSiteAndBrowser(started) {
    if (started && started.browser)
        await started.browser.close();
    if (started && started.server)
        started.server.close();
}

module.exports = {
    root, site, desktop, serve, startSiteAndBrowser, stopSiteAndBrowser, keepPair, launch, openPage, decodePng, decodeDataUrl, differingPixels, withDesktopCopy, runDesktop,
    phone, rect, tap, canvasPixels, tapScreen, frames, waitForFrames, settle, englishDigits, askedDigits,
};
