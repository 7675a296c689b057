// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sumbee's web page beside a bare page that draws one 240 x 320 canvas frame
// from a minimal Emscripten program, both in headless Chromium in one run:
// bytes sent (each file gzip- and brotli-compressed, as a server would send
// them), time from navigation to the first frame, time until the first tap is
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

function sizes(folder, only) {
    const total = {raw: 0, gzip: 0, brotli: 0};
    for (const file of files(folder)) {
        if (only && !only.includes(path.basename(file)))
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

// A static server that sends gzip to browsers that take it, as a hosting
// server set up for the site would; the compressed files are made once.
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
        if (!cache.has(file))
            cache.set(file, zlib.gzipSync(fs.readFileSync(file), {level: 9}));
        const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
        response.writeHead(200, {
            'Content-Type': types[path.extname(file)] || 'application/octet-stream',
            'Cache-Control': 'no-cache',
            ...(gzip ? {'Content-Encoding': 'gzip'} : {}),
        });
        response.end(gzip ? cache.get(file) : fs.readFileSync(file));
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

async function measure(origin, tapPoint, network) {
    const browser = await h.launch();
    try {
        const page = await browser.newPage();
        await page.setViewport({width: 480, height: 640});
        const client = await page.createCDPSession();
        await client.send('Performance.enable');
        await client.send('Network.enable');
        if (network)
            await client.send('Network.emulateNetworkConditions', network);
        let transferred = 0;
        client.on('Network.loadingFinished', (event) => {
            transferred += event.encodedDataLength;
        });
        await page.evaluateOnNewDocument(() => {
            new MutationObserver(() => {
                const frames = Number(document.body.dataset.sumbeeFrames || 0);
                if (frames >= 1 && window.benchFirstFrame === undefined)
                    window.benchFirstFrame = performance.now();
                if (window.benchTapAt !== undefined && frames > window.benchTapFrames && window.benchTapDone === undefined)
                    window.benchTapDone = performance.now();
            }).observe(document, {attributes: true, subtree: true, attributeFilter: ['data-sumbee-frames']});
        });
        await page.goto(origin, {waitUntil: 'domcontentloaded'});
        await page.waitForFunction(() => window.benchFirstFrame !== undefined, {timeout: 60000, polling: 'raf'});
        // The first tap, as soon as the first frame is there.
        await page.evaluate(() => {
            window.benchTapFrames = Number(document.body.dataset.sumbeeFrames);
            window.benchTapAt = performance.now();
        });
        await h.tapScreen(page, ...tapPoint);
        await page.waitForFunction(() => window.benchTapDone !== undefined, {timeout: 60000, polling: 'raf'});
        const times = await page.evaluate(() => ({
            firstFrame: window.benchFirstFrame, tapAt: window.benchTapAt, tapDone: window.benchTapDone,
        }));
        // Idle: nothing happens on the page for a while after the tap.
        await new Promise((resolve) => setTimeout(resolve, 2000));
        const idle = await idleCpu(browser, client);
        await page.close();
        const untouched = network ? null : await untouchedIdle(browser, origin);
        return {
            transferred,
            firstFrame: times.firstFrame,
            tapHandled: times.tapDone,
            tapLatency: times.tapDone - times.tapAt,
            jsHeap: idle.jsHeap,
            rss: idle.memory,
            idleCpu: idle.cpu,
            idleTask: idle.task,
            idleFrames: idle.frames,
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
const MiB = (bytes) => `${(bytes / 1048576).toFixed(1)} MiB`;
const ms = (value) => `${value.toFixed(0)} ms`;
const percent = (value) => `${(value * 100).toFixed(2)} %`;

async function main() {
    if (!siteDir || !bareDir) {
        console.error('usage: node web_bench.js SITE_DIR BARE_DIR [RUNS]');
        process.exit(2);
    }
    const pages = [
        {name: 'Sumbee', folder: path.resolve(siteDir), tap: [117, 236]},
        {name: 'bare', folder: path.resolve(bareDir), tap: [120, 160]},
    ];
    const networks = [
        {name: 'loopback', conditions: null},
        {name: '20 Mbit/s, 40 ms', conditions: {
            offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 5e6 / 8,
        }},
    ];
    console.log(`Chromium headless, ${os.cpus().length} cores (${os.cpus()[0].model}), ${runs} runs each, medians`);
    for (const page of pages) {
        page.sizes = sizes(page.folder);
        page.startSizes = page.name === 'Sumbee' ?
            sizes(page.folder, ['index.html', 'page.css', 'page.js', 'sumbee.js', 'sumbee.wasm', 'sumbee.data']) :
            page.sizes;
        page.server = await serve(page.folder);
    }
    const rows = [];
    for (const network of networks) {
        for (const page of pages) {
            const results = [];
            for (let run = 0; run < runs; ++run)
                results.push(await measure(page.server.origin, page.tap, network.conditions));
            const pick = (key) => median(results.map((result) => result[key]));
            rows.push({network: network.name, page: page.name, pick});
        }
    }
    console.log('\nBytes (whole site; what the first visit needs to start in brackets):');
    for (const page of pages) {
        console.log(`  ${page.name.padEnd(7)} raw ${kiB(page.sizes.raw)}, gzip -9 ${kiB(page.sizes.gzip)} ` +
            `(${kiB(page.startSizes.gzip)}), brotli 11 ${kiB(page.sizes.brotli)} (${kiB(page.startSizes.brotli)})`);
    }
    console.log('\n| network | page | sent (gzip) | first frame | first tap answered | tap to frame | JS heap | renderer private memory | idle CPU after the tap (untapped) | idle task time | idle frames |');
    console.log('|---|---|---|---|---|---|---|---|---|---|---|');
    for (const {network, page, pick} of rows) {
        console.log(`| ${network} | ${page} | ${kiB(pick('transferred'))} | ${ms(pick('firstFrame'))} | ` +
            `${ms(pick('tapHandled'))} | ${ms(pick('tapLatency'))} | ${MiB(pick('jsHeap'))} | ${MiB(pick('rss'))} | ` +
            `${percent(pick('idleCpu'))} (${Number.isNaN(pick('untouchedCpu')) ? '-' : percent(pick('untouchedCpu'))}) | ` +
            `${percent(pick('idleTask'))} | ${pick('idleFrames')} |`);
    }
    for (const page of pages)
        page.server.server.close();
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
