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

    // The program's exported calls (see docs/web.md), once it has started:
    // null before, or without the program.
    function askProgram(name, returns, args) {
        var module = window.Module;
        var started = document.body.dataset.sumbeeFrames || document.body.dataset.sumbeeExit !== undefined;
        if (!started || !module || !module.sumbeeWeb || typeof module['_' + name] !== 'function')
            return null;
        return module.sumbeeWeb.call(name, returns === 'string', args || []);
    }

    // The page's sentences speak the program's language. Once the program
    // runs the page asks it; before that, and without it (no WebAssembly, a
    // failed download), it chooses as the program does, from the same
    // languages (page-texts.js, made from the program's catalogues): ?lang=CODE,
    // else the first of the browser's languages that is English or has texts
    // (a browser test holds this copy to the program's choice).
    var pageTexts = window.sumbeePageTexts || {};
    var pageLanguages = window.sumbeePageLanguages || ['en'];

    function lower(text) {
        return text.replace(/[A-Z]/g, function (letter) { return letter.toLowerCase(); });
    }
    // "de_AT.UTF-8@euro" and "pt-BR" to ["de", "at"] and ["pt", "br"].
    function split(requested) {
        var name = String(requested).split(/[.@]/)[0].replace(/-/g, '_');
        var cut = name.indexOf('_');
        return cut < 0 ? [lower(name), ''] : [lower(name.slice(0, cut)), lower(name.slice(cut + 1))];
    }
    function catalogueFor(requested) {
        var wanted = split(requested);
        if (wanted[0] === '')
            return null;
        var sameLanguage = null;
        for (var i = 1; i < pageLanguages.length; ++i) {
            var code = split(pageLanguages[i]);
            if (code[0] !== wanted[0])
                continue;
            if (code[1] === wanted[1])
                return pageLanguages[i];
            // Another country's form of the language is nearer than English.
            if (sameLanguage === null || code[1] === '')
                sameLanguage = pageLanguages[i];
        }
        return sameLanguage;
    }
    function fromPreferences(preferences) {
        for (var i = 0; i < preferences.length; ++i) {
            var language = split(preferences[i])[0];
            if (language === 'en' || language === 'c' || language === 'posix' || catalogueFor(preferences[i]))
                return catalogueFor(preferences[i]) || 'en';
        }
        return 'en';
    }
    function browserLanguages() {
        return navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    }
    var guessed = params.get('lang') ? catalogueFor(params.get('lang')) || 'en'
                                     : fromPreferences(scripted ? [] : browserLanguages());
    var told = null;
    function language() {
        if (told === null)
            told = askProgram('sumbee_web_language', 'string');
        var code = told || guessed;
        document.documentElement.lang = code.replace('_', '-');
        return code;
    }
    function tr(text) {
        var texts = pageTexts[language()] || {};
        return texts[text] || text;
    }
    language();
    // The page's other scripts (the grown-ups' link) speak the same language
    // and ask the program the same way; the browser tests compare the copy.
    window.sumbeePageTr = tr;
    window.sumbeeAskProgram = askProgram;
    window.sumbeePageLanguage = function (preferences) { return fromPreferences(preferences); };

    // A sentence instead of the program (its canvas hides); a button when a
    // tap on it does something.
    function say(sentence, action) {
        notice.textContent = '';
        if (action) {
            var button = document.createElement('button');
            button.type = 'button';
            button.textContent = sentence;
            button.addEventListener('click', action);
            notice.appendChild(button);
        } else {
            notice.textContent = sentence;
        }
        notice.hidden = false;
        canvas.hidden = true;
    }

    // The browser's gestures on the screen and the ground around it:
    // double-tap and pinch zoom, long-press menus and callouts, text
    // selection and dragging. Only the browser's default actions are
    // cancelled, and only there: every listener on the canvas still hears
    // its events, and the page's own controls (the grown-ups' link and panel,
    // a sentence's button) take a finger as they take a mouse.
    function onControl(event) {
        var target = event.target;
        return target && target.closest ? target.closest('a, button, input, label, #grown-ups-panel, #notice') !== null
                                        : false;
    }
    if (!scripted) {
        var cancel = function (event) {
            if (!onControl(event) && event.cancelable)
                event.preventDefault();
        };
        ['gesturestart', 'gesturechange', 'gestureend', 'dblclick', 'contextmenu', 'selectstart', 'dragstart'].forEach(
            function (name) {
                document.addEventListener(name, cancel, {passive: false});
            });
        document.addEventListener('touchmove', cancel, {passive: false});
        document.addEventListener('touchend', function (event) {
            // A second quick tap on the ground would zoom on older browsers
            // that ignore touch-action (the canvas's own never does).
            if (event.touches.length === 0 && event.target !== canvas)
                cancel(event);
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
    // The sentences are made when shown: the page's language may come from
    // the program once it has started.
    var notices = {
        'storage-unavailable': function () {
            return tr('This browser keeps no data for this page, so Sumbee starts with its first settings every time.');
        },
        'audio-unavailable': function () {
            return tr('This browser plays no sound here, so Sumbee shows faces instead of sounds.');
        },
        'storage-set-aside': function () {
            return tr('Some saved data could not be read. Sumbee has put it aside and goes on saving.');
        },
        'storage-blocked': function () {
            return tr('Sumbee is open in another tab with an older version. Close that tab so that this one can start.');
        },
        'history-download-failed': function () {
            return tr('The part of Sumbee that saves the answers could not be downloaded yet. It tries again by itself and keeps the answers until then.');
        },
        'history-unavailable': function () {
            return tr('The part of Sumbee that saves the answers could not be downloaded, so the answers given since this page was opened are not saved.');
        }
    };
    // Sentences after which the program cannot go on: shown instead of the screen.
    var stops = {
        'download-failed': function () {
            return tr('Part of Sumbee could not be downloaded. Check the connection and try again.');
        },
        'storage-closed': function () {
            return tr('Sumbee has been opened in a newer version in another tab, so this tab has stopped.');
        }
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
    // The note below the screen: the screen makes room for it (index.html),
    // so that it never covers the program's controls.
    function showNote(what, retry) {
        note.textContent = notices[what]();
        note.dataset.what = what;
        if (retry)
            offerRetry(note, what, retry);
        note.hidden = false;
        window.dispatchEvent(new Event('resize'));
    }
    function clearNote(what) {
        if (note.dataset.what !== what)
            return;
        delete note.dataset.what;
        note.textContent = '';
        note.hidden = true;
        window.dispatchEvent(new Event('resize'));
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
            if (stops[what]) {
                say(stops[what]());
                notice.dataset.what = what;
                if (retry)
                    offerRetry(notice, what, retry);
                notice.hidden = false;
            } else if (notices[what]) {
                showNote(what, retry);
            }
        },
        sumbeeNoticeEnded: function (what) {
            clearNote(what);
        },
        sumbeeExit: function (code) {
            document.body.dataset.sumbeeExit = String(code);
            if (!scripted) {
                say(tr('Sumbee has ended. Tap here to start it again.'), function () {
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
