// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the grown-ups' panel with three children, one per language of
// the program, at a phone's width, for the documentation:
//   node children-screenshots.js OUT_FOLDER [WIDTHxHEIGHT[@RATIO]]
// writes OUT_FOLDER/web-children-LANG.png. The question is answered with
// the digits' words of each catalogue in po/.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const h = require('./harness');

const digitWords = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];

// The catalogue's words for the digits (English without one).
function wordsOf(language) {
    const file = path.join(__dirname, '..', '..', 'po', `${language}.po`);
    if (!fs.existsSync(file))
        return digitWords;
    const text = fs.readFileSync(file, 'utf8');
    return digitWords.map((word) => {
        const match = new RegExp(`^msgid "${word}"\\nmsgstr "(.*)"$`, 'm').exec(text);
        return match ? match[1] : word;
    });
}

async function picture(browser, origin, language, out, viewport) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(viewport);
    await page.goto(`${origin}/?lang=${language}`);
    await h.waitForFrames(page, 1);
    await page.waitForFunction(() => Module.sumbeeWeb.historyState === 'loaded', {timeout: 20000});
    await page.evaluate(() => {
        Module.sumbeeWeb.childTask('sumbee_web_add_child', ['Anna', 1]);
        Module.sumbeeWeb.childTask('sumbee_web_add_child', ['Jakob', 2]);
    });
    await page.click('#grown-ups');
    await page.type('#grown-ups-answer', await h.askedDigits(page, wordsOf(language)));
    await page.click('#grown-ups-panel .gate button[type=submit]');
    await page.waitForSelector('#grown-ups-panel .show-children', {visible: true});
    await page.click('#grown-ups-panel .show-children');
    // A removal asked, as a grown-up sees it before saying yes.
    await page.click('#grown-ups-panel .child[data-child-id="3"] .remove-child');
    await page.screenshot({path: path.join(out, `web-children-${language}.png`)});
    await context.close();
}

async function main() {
    const [out, size = '390x844@3'] = process.argv.slice(2);
    const match = /^(\d+)x(\d+)(?:@([\d.]+))?$/.exec(size || '');
    if (!out || !match) {
        console.error('usage: node children-screenshots.js OUT_FOLDER [WIDTHxHEIGHT[@RATIO]]');
        process.exit(2);
    }
    const viewport = {width: Number(match[1]), height: Number(match[2]), deviceScaleFactor: Number(match[3] || 1),
        isMobile: true, hasTouch: true};
    const {server, origin} = await h.serve(h.site);
    const browser = await h.launch();
    try {
        const page = await browser.newPage();
        await page.goto(`${origin}/`);
        await h.waitForFrames(page, 1);
        const languages = await page.evaluate(() => Module.sumbeeWeb.call('sumbee_web_languages', true, []));
        await page.close();
        for (const language of languages.split(','))
            await picture(browser, origin, language, out, viewport);
    } finally {
        await browser.close();
        server.close();
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
