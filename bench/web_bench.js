// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sumbee's web page beside a bare page that draws one 240 x 320 canvas frame
// from a minimal Emscripten program, both in headless Chromium in one run:
// bytes (each file gzip- and brotli-compressed, as a server would send them,
// and what the browser received before the first frame), time from
// navigation to the first frame on a first and on a repeat visit, on the
// loopback address and on emulated networks, the time until the first tap is
// answered with a new frame, memory, and CPU while idle.
//   node web_bench.js SITE_DIR BARE_DIR [RUNS]
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const h = require('../tests/web/harness');

const [siteDir, bareDir, runsText = '5'] = process.argv.slice(2);
const runs = Number(runsText);
const idleSeconds = 10;

function files(folder) {
    const out = [];
    for (const entry of fs.readdirSync(folder, {withFileTypes: true, recursive: true})) {
        if (entry.isFile())
            out.push(path.join(entry.parentPath || entry.path, entry.name));
    }
    return out;
}

// The files a server sends: not the precompressed copies beside them.
function sentFiles(folder) {
    return files(folder).filter((file) => !/\.(br|gz)$/.test(file));
}

function sizes(folder, only) {
    const total = {raw: 0, gzip: 0, brotli: 0};
    for (const file of sentFiles(folder)) {
        if (only && !only.test(path.basename(file)))
            continue;
        const data = fs.readFileSync(file);
        total.raw += data.length;
        total.gzip += zlib.gzipSync(data, {level: 9}).length;
        total.brotli += zlib.brotliCompressSync(data, {
            params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length},
        }).length;
    }
    return total;
}

const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};

// A static server as a hosting server set up for the site would be (and as
// scripts/serve-web.py is): brotli or gzip as the browser takes them (over
// plain http Chromium asks for brotli only from localhost), files named after
// their content kept for a year, the rest checked on every visit. Both pages
// get the same.
function serve(folder) {
    const cache = new Map();
    const server = http.createServer((request, response) => {
        const url = new URL(request.url, 'http://127.0.0.1');
        let file = path.normalize(path.join(folder, decodeURIComponent(url.pathname)));
        if (url.pathname.endsWith('/'))
            file = path.join(file, 'index.html');
        if (!file.startsWith(folder) || !fs.existsSync(file)) {
            response.writeHead(404).end();
            return;
        }
        const accepted = request.headers['accept-encoding'] || '';
        const encoding = /\bbr\b/.test(accepted) ? 'br' : /\bgzip\b/.test(accepted) ? 'gzip' : null;
        const key = `${file}:${encoding}`;
        if (!cache.has(key)) {
            const data = fs.readFileSync(file);
            cache.set(key, encoding === 'br' ? zlib.brotliCompressSync(data, {
                params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11},
            }) : encoding === 'gzip' ? zlib.gzipSync(data, {level: 9}) : data);
        }
        const tag = `"${key.length}-${cache.get(key).length}"`;
        const headers = {
            'Content-Type': types[path.extname(file)] || 'application/octet-stream',
            'Cache-Control': /\.[0-9a-f]{16}\.[a-z]+$/.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
            'ETag': tag,
            'Vary': 'Accept-Encoding',
            ...(encoding ? {'Content-Encoding': encoding} : {}),
        };
        if (request.headers['if-none-match'] === tag) {
            response.writeHead(304, headers).end();
            return;
        }
        response.writeHead(200, headers);
        response.end(cache.get(key));
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () =>
        resolve({server, origin: `http://127.0.0.1:${server.address().port}/`})));
}

async function rendererProcess(browser) {
    const session = await browser.target().createCDPSession();
    const info = await session.send('SystemInfo.getProcessInfo');
    await session.detach();
    return info.processInfo.filter((process) => process.type === 'renderer');
}

// The memory a renderer process holds for itself: its private pages, not the
// browser's code and data it shares with every other process.
function privateKiB(pid) {
    try {
        const rollup = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
        const field = (name) => Number(new RegExp(`${name}:\\s+(\\d+)`).exec(rollup)[1]);
        return field('Private_Clean') + field('Private_Dirty');
    } catch {
        return NaN;
    }
}

async function idleCpu(browser, client) {
    const metric = async () => Object.fromEntries((await client.send('Performance.getMetrics')).metrics
        .map((entry) => [entry.name, entry.value]));
    const renderersBefore = await rendererProcess(browser);
    const before = await metric();
    await new Promise((resolve) => setTimeout(resolve, idleSeconds * 1000));
    const after = await metric();
    const renderersAfter = await rendererProcess(browser);
    const cpu = renderersAfter.reduce((sum, process) => {
        const was = renderersBefore.find((other) => other.id === process.id);
        return sum + process.cpuTime - (was ? was.cpuTime : 0);
    }, 0);
    return {
        cpu: cpu / idleSeconds,
        task: (after.TaskDuration - before.TaskDuration) / idleSeconds,
        frames: after.Frames - before.Frames,
        jsHeap: after.JSHeapUsedSize,
        memory: renderersAfter.reduce((sum, process) => sum + privateKiB(process.id), 0) * 1024,
    };
}

// A second visit that is never tapped: idle before anything unlocked audio.
async function untouchedIdle(browser, origin) {
    const page = await browser.newPage();
    const client = await page.createCDPSession();
    await client.send('Performance.enable');
    await page.goto(origin);
    await h.waitForFrames(page, 1, 60000);
    await new Promise((resolve) => setTimeout(resolve, 2000));
    const idle = await idleCpu(browser, client);
    await page.close();
    return idle;
}

// Marks the first frame and the frame that answers the tap, as the page
// reports them, in the page's own clock (from the start of navigation).
async function watchFrames(page) {
    await page.evaluateOnNewDocument(() => {
        // Main-thread tasks over 50 ms, before and after the first frame.
        window.benchLongTasks = [];
        new PerformanceObserver((list) => {
            for (const entry of list.getEntries())
                window.benchLongTasks.push({start: entry.startTime, duration: entry.duration});
        }).observe({type: 'longtask', buffered: true});
        new MutationObserver(() => {
            const frames = Number(document.body.dataset.sumbeeFrames || 0);
            if (frames >= 1 && window.benchFirstFrame === undefined) {
                window.benchFirstFrame = performance.now();
                // What was received before it: the page and every file it
                // fetched by then (headers included).
                const navigation = performance.getEntriesByType('navigation')[0];
                window.benchFirstBytes = (navigation ? navigation.transferSize : 0) +
                    performance.getEntriesByType('resource')
                        .filter((entry) => entry.responseEnd <= window.benchFirstFrame)
                        .reduce((sum, entry) => sum + entry.transferSize, 0);
            }
            if (window.benchTapAt !== undefined && frames > window.benchTapFrames && window.benchTapDone === undefined)
                window.benchTapDone = performance.now();
        }).observe(document, {attributes: true, subtree: true, attributeFilter: ['data-sumbee-frames']});
    });
}

async function openBenchPage(browser, network) {
    const page = await browser.newPage();
    await page.setViewport({width: 480, height: 640});
    const client = await page.createCDPSession();
    await client.send('Performance.enable');
    await client.send('Network.enable');
    if (network)
        await client.send('Network.emulateNetworkConditions', network);
    const received = {bytes: 0};
    client.on('Network.loadingFinished', (event) => {
        received.bytes += event.encodedDataLength;
    });
    await watchFrames(page);
    return {page, client, received};
}

async function firstFrame(page, origin) {
    await page.goto(origin, {waitUntil: 'domcontentloaded'});
    await page.waitForFunction(() => window.benchFirstFrame !== undefined, {timeout: 120000, polling: 'raf'});
    return page.evaluate(() => ({firstFrame: window.benchFirstFrame, firstBytes: window.benchFirstBytes}));
}

// The page's service worker, if it has one, has kept the site: the repeat
// visit is then served from it, as a returning visitor's is.
async function waitForWorker(page) {
    await page.evaluate(async () => {
        if (!('serviceWorker' in navigator) || !(await navigator.serviceWorker.getRegistration()))
            return;
        await navigator.serviceWorker.ready;
        while (!navigator.serviceWorker.controller)
            await new Promise((resolve) => setTimeout(resolve, 100));
    });
}

async function measure(origin, tapPoint, network, withIdle) {
    const browser = await h.launch();
    try {
        const {page, client, received} = await openBenchPage(browser, network);
        const first = await firstFrame(page, origin);
        // The first tap, as soon as the first frame is there.
        await page.evaluate(() => {
            window.benchTapFrames = Number(document.body.dataset.sumbeeFrames);
            window.benchTapAt = performance.now();
        });
        await h.tapScreen(page, ...tapPoint);
        await page.waitForFunction(() => window.benchTapDone !== undefined, {timeout: 60000, polling: 'raf'});
        const tap = await page.evaluate(() => ({tapAt: window.benchTapAt, tapDone: window.benchTapDone}));
        let idle = null;
        if (withIdle) {
            // Idle: nothing happens on the page for a while after the tap.
            await new Promise((resolve) => setTimeout(resolve, 2000));
            idle = await idleCpu(browser, client);
        }
        // The longest task in the five seconds after the first frame.
        const longest = await page.evaluate((frame) => window.benchLongTasks
            .filter((task) => task.start >= frame && task.start < frame + 5000)
            .reduce((most, task) => Math.max(most, task.duration), 0), first.firstFrame);
        const transferred = received.bytes;
        await waitForWorker(page);
        await page.close();
        // The repeat visit: the same browser, a new tab, the same network.
        const again = await openBenchPage(browser, network);
        const repeat = await firstFrame(again.page, origin);
        await again.page.close();
        const untouched = withIdle ? await untouchedIdle(browser, origin) : null;
        return {
            transferred,
            firstBytes: first.firstBytes,
            firstFrame: first.firstFrame,
            repeatFrame: repeat.firstFrame,
            repeatBytes: again.received.bytes,
            longestAfter: longest,
            tapHandled: tap.tapDone,
            tapLatency: tap.tapDone - tap.tapAt,
            jsHeap: idle ? idle.jsHeap : NaN,
            rss: idle ? idle.memory : NaN,
            idleCpu: idle ? idle.cpu : NaN,
            idleTask: idle ? idle.task : NaN,
            idleFrames: idle ? idle.frames : NaN,
            untouchedCpu: untouched ? untouched.cpu : NaN,
        };
    } finally {
        await browser.close();
    }
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

const kiB = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const MiB = (bytes) => Number.isNaN(bytes) ? '-' : `${(bytes / 1048576).toFixed(1)} MiB`;
const ms = (value) => `${value.toFixed(0)} ms`;
const percent = (value) => Number.isNaN(value) ? '-' : `${(value * 100).toFixed(2)} %`;

async function main() {
    if (!siteDir || !bareDir) {
        console.error('usage: node web_bench.js SITE_DIR BARE_DIR [RUNS]');
        process.exit(2);
    }
    const pages = [
        {name: 'Sumbee', folder: path.resolve(siteDir), tap: [117, 236]},
        {name: 'bare', folder: path.resolve(bareDir), tap: [120, 160]},
    ];
    // Idle CPU and memory do not depend on the network: measured once.
    const networks = [
        {name: 'loopback', conditions: null, idle: true},
        {name: '20 Mbit/s, 40 ms', conditions: {
            offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 5e6 / 8,
        }},
        {name: 'slow mobile, 1.6 Mbit/s, 150 ms', conditions: {
            offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8,
        }},
    ];
    console.log(`${new Date().toISOString()}, Chromium headless, ${os.cpus().length} cores ` +
        `(${os.cpus()[0].model}), load average ${os.loadavg().map((load) => load.toFixed(1)).join(' ')}, ` +
        `${runs} runs each, medians`);
    for (const page of pages) {
        page.sizes = sizes(page.folder);
        page.startSizes = page.name === 'Sumbee' ?
            sizes(page.folder, /^(index\.html|page\.css|page\.js|sumbee\.([0-9a-f]{16}\.)?(js|wasm|data))$/) :
            page.sizes;
        page.server = await serve(page.folder);
    }
    const rows = [];
    for (const network of networks) {
        for (const page of pages) {
            const results = [];
            for (let run = 0; run < runs; ++run)
                results.push(await measure(page.server.origin, page.tap, network.conditions, network.idle));
            const pick = (key) => median(results.map((result) => result[key]));
            rows.push({network: network.name, page: page.name, pick});
        }
    }
    console.log('\nBytes (whole site; what the first visit needs to start in brackets):');
    for (const page of pages) {
        console.log(`  ${page.name.padEnd(7)} raw ${kiB(page.sizes.raw)}, gzip -9 ${kiB(page.sizes.gzip)} ` +
            `(${kiB(page.startSizes.gzip)}), brotli 11 ${kiB(page.sizes.brotli)} (${kiB(page.startSizes.brotli)})`);
    }
    console.log('\n| network | page | received before the first frame (whole visit) | first frame | repeat visit: first frame (received) | first tap answered | tap to frame | longest task after the first frame |');
    console.log('|---|---|---|---|---|---|---|---|');
    for (const {network, page, pick} of rows) {
        console.log(`| ${network} | ${page} | ${kiB(pick('firstBytes'))} (${kiB(pick('transferred'))}) | ` +
            `${ms(pick('firstFrame'))} | ${ms(pick('repeatFrame'))} (${kiB(pick('repeatBytes'))}) | ` +
            `${ms(pick('tapHandled'))} | ${ms(pick('tapLatency'))} | ${ms(pick('longestAfter'))} |`);
    }
    console.log('\n| page | JS heap | renderer private memory | idle CPU after the tap (untapped) | idle task time | idle frames |');
    console.log('|---|---|---|---|---|---|');
    for (const {network, page, pick} of rows) {
        if (network !== 'loopback')
            continue;
        console.log(`| ${page} | ${MiB(pick('jsHeap'))} | ${MiB(pick('rss'))} | ` +
            `${percent(pick('idleCpu'))} (${percent(pick('untouchedCpu'))}) | ${percent(pick('idleTask'))} | ` +
            `${pick('idleFrames')} |`);
    }
    for (const page of pages)
        page.server.server.close();
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
