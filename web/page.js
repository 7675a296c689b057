// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the program (index.html fits the screen to the viewport):
// keeps the browser's own touch gestures away from the child, starts the
// program, and registers the service worker that keeps the site for offline
// use.
'use strict';

(function () {
    var canvas = document.getElementById('screen');
    var notice = document.getElementById('notice');
    var params = new URLSearchParams(window.location.search);
    var scripted = params.has('script');

    // The page's sentences in the language the program speaks: ?lang=CODE,
    // else the first of the browser's languages with texts (page-texts.js,
    // made from the same catalogues as the program's); English otherwise.
    var pageTexts = window.sumbeePageTexts || {};
    var language = (function () {
        var wanted = params.get('lang') ? [params.get('lang')] : (navigator.languages || [navigator.language || '']);
        for (var i = 0; i < wanted.length; ++i) {
            var code = String(wanted[i]).replace('-', '_').split(/[.@]/)[0];
            var base = code.split('_')[0].toLowerCase();
            if (base === 'en')
                return 'en';
            if (pageTexts[code])
                return code;
            for (var name in pageTexts) {
                if (name.split('_')[0] === base)
                    return name;
            }
        }
        return 'en';
    })();
    var texts = pageTexts[language] || {};
    document.documentElement.lang = language.replace('_', '-');
    function tr(text) {
        return texts[text] || text;
    }
    // The page's other scripts (the grown-ups' link) speak the same language.
    window.sumbeePageTr = tr;

    function say(sentence) {
        notice.textContent = sentence;
        notice.hidden = false;
        canvas.hidden = true;
    }

    // The browser's gestures: double-tap and pinch zoom, long-press menus and
    // callouts, text selection and dragging. Only the browser's default
    // actions are cancelled; every listener on the canvas still hears its
    // events.
    if (!scripted) {
        var cancel = function (event) {
            event.preventDefault();
        };
        ['gesturestart', 'gesturechange', 'gestureend', 'dblclick', 'contextmenu', 'selectstart', 'dragstart'].forEach(
            function (name) {
                document.addEventListener(name, cancel, {passive: false});
            });
        document.addEventListener('touchmove', function (event) {
            if (event.cancelable)
                event.preventDefault();
        }, {passive: false});
        document.addEventListener('touchend', function (event) {
            // A second quick tap would zoom on older browsers that ignore touch-action.
            if (event.cancelable && event.touches.length === 0 && event.target !== canvas)
                event.preventDefault();
        }, {passive: false});
        document.addEventListener('wheel', function (event) {
            if (event.ctrlKey)
                event.preventDefault();
        }, {passive: false});
    } else {
        document.getElementById('transcript').hidden = false;
    }

    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
        say(tr('Sumbee cannot run in this browser: it needs WebAssembly, which this browser lacks or has turned off.'));
        return;
    }

    // The service worker keeps the site for use without a network. It works
    // only on http(s); a page opened from a file, or a browser that keeps no
    // storage, simply runs without it.
    function registerWorker() {
        try {
            if (!/^https?:$/.test(window.location.protocol) || !('serviceWorker' in navigator))
                return;
            navigator.serviceWorker.register('sw.js', {updateViaCache: 'none'}).then(function (registration) {
                registration.update().catch(function () {});
            }).catch(function () {});
        } catch (error) {
            // Storage turned off: no offline copy.
        }
    }
    if (!scripted)
        window.addEventListener('load', registerWorker);

    // The program's hooks: what it tells the page (see docs/web.md). The
    // transcript, the shots and the frame count keep the program's defaults.
    var note = document.getElementById('note');
    var notices = {
        'storage-unavailable': tr('This browser keeps no data for this page, so Sumbee starts with its first settings every time.'),
        'audio-unavailable': tr('This browser plays no sound here, so Sumbee shows faces instead of sounds.'),
        'storage-set-aside': tr('Some saved data could not be read. Sumbee has put it aside and goes on saving.'),
        'storage-blocked': tr('Sumbee is open in another tab with an older version. Close that tab so that this one can start.'),
        'history-download-failed': tr('The part of Sumbee that saves the answers could not be downloaded yet. It tries again by itself and keeps the answers until then.'),
        'history-unavailable': tr('The part of Sumbee that saves the answers could not be downloaded, so the answers given since this page was opened are not saved.')
    };
    // Sentences after which the program cannot go on: shown instead of the screen.
    var stops = {
        'download-failed': tr('Part of Sumbee could not be downloaded. Check the connection and try again.'),
        'storage-closed': tr('Sumbee has been opened in a newer version in another tab, so this tab has stopped.')
    };
    function offerRetry(element, what, retry) {
        var button = document.createElement('button');
        button.type = 'button';
        button.className = 'retry';
        button.textContent = what === 'storage-closed' ? tr('Load it again') : tr('Try again');
        button.addEventListener('click', function () {
            button.disabled = true;
            retry();
        });
        element.appendChild(document.createTextNode(' '));
        element.appendChild(button);
    }
    // The program's other files are named after their content in the built
    // site (see stamp-site.py), which writes their names in here.
    var programFiles = {wasm: 'sumbee.wasm', data: 'sumbee.data', history: 'sumbee-history.wasm'};
    window.Module = {
        canvas: canvas,
        locateFile: function (name, prefix) {
            var kind = /^sumbee-history\./.test(name) ? 'history' : name.slice(name.lastIndexOf('.') + 1);
            return (prefix || '') + (/^sumbee(-history)?\.[a-z]+$/.test(name) && programFiles[kind] ? programFiles[kind] : name);
        },
        sumbeeNotice: function (what, retry) {
            console.warn('sumbee: ' + what);
            if (scripted)
                return;
            var shown = stops[what] ? notice : note;
            if (stops[what])
                say(stops[what]);
            else if (notices[what])
                note.textContent = notices[what];
            else
                return;
            shown.dataset.what = what;
            if (retry)
                offerRetry(shown, what, retry);
            shown.hidden = false;
        },
        sumbeeNoticeEnded: function (what) {
            if (note.dataset.what === what) {
                note.hidden = true;
                note.textContent = '';
                delete note.dataset.what;
            }
        },
        sumbeeExit: function (code) {
            document.body.dataset.sumbeeExit = String(code);
            if (!scripted) {
                say(tr('Sumbee has ended. Tap here to start it again.'));
                notice.addEventListener('click', function () {
                    window.location.reload();
                });
            }
        }
    };

    var program = document.createElement('script');
    program.src = 'sumbee.js';
    program.onerror = function () {
        say(tr('Sumbee could not be loaded. Check the connection and open the page again.'));
        offerRetry(notice, 'download-failed', function () {
            window.location.reload();
        });
    };
    document.body.appendChild(program);
})();
