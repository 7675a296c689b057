// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the built page as a device of a given size shows it, for the
// documentation and for a look at the letterbox and the scaling:
//   node screenshot.js [--no-storage] OUT.png [WIDTHxHEIGHT[@RATIO]] [SCRIPT]
// SCRIPT (a file in the headless script language) is played by tapping the
// real page before the picture is taken: only its tap lines are used. With
// --no-storage the browser refuses the page its storage, as with storage
// turned off, and the page shows its sentence about it.
'use strict';

const fs = require('node:fs');
const h = require('./harness');

async function main() {
    const args = process.argv.slice(2);
    const noStorage = args[0] === '--no-storage';
    const [out, size = '800x1280', scriptFile] = noStorage ? args.slice(1) : args;
    const match = /^(\d+)x(\d+)(?:@([\d.]+))?$/.exec(size);
    if (!out || !match) {
        console.error('usage: node screenshot.js [--no-storage] OUT.png [WIDTHxHEIGHT[@RATIO]] [SCRIPT]');
        process.exit(2);
    }
    const {server, origin} = await h.serve(h.site);
    const browser = await h.launch();
    try {
        const page = await browser.newPage();
        await page.setViewport({
            width: Number(match[1]), height: Number(match[2]), deviceScaleFactor: Number(match[3] || 1),
            isMobile: true, hasTouch: true,
        });
        if (noStorage) {
            await page.evaluateOnNewDocument(() => {
                Object.defineProperty(window, 'indexedDB', {
                    get: () => {
                        throw new DOMException('The user denied permission to access the database.', 'SecurityError');
                    },
                });
            });
        }
        await page.goto(`${origin}/`);
        await h.waitForFrames(page, 1);
        await h.settle(page);
        if (scriptFile) {
            for (const line of fs.readFileSync(scriptFile, 'utf8').split('\n')) {
                const tap = /^tap (\d+) (\d+)/.exec(line);
                if (tap) {
                    await h.tapScreen(page, Number(tap[1]), Number(tap[2]));
                    await h.settle(page);
                }
            }
        }
        await page.screenshot({path: out});
    } finally {
        await browser.close();
        server.close();
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
