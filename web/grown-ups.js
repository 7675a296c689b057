// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "For grown-ups": a small link beside the screen that asks a grown-up's
// question, then shows the progress report the program makes from its
// history, with every answer as a CSV download. Nothing leaves the browser.
'use strict';

(function () {
    var link = document.getElementById('grown-ups');
    var panel = document.getElementById('grown-ups-panel');
    if (!link || !panel)
        return;
    var gate = panel.querySelector('.gate');
    var question = panel.querySelector('.question');
    var answer = panel.querySelector('.answer');
    var wrong = panel.querySelector('.wrong');
    var report = panel.querySelector('.report');
    var frame = panel.querySelector('iframe');
    var download = panel.querySelector('.download');
    var tr = window.sumbeePageTr || function (text) { return text; };
    var askProgram = window.sumbeeAskProgram || function () { return null; };

    // The page's own words for the grown-ups, in the program's language.
    function localize() {
        link.textContent = tr('For grown-ups');
        panel.querySelector('.gate button[type=submit]').textContent = tr('OK');
        panel.querySelector('.gate .close').textContent = tr('Cancel');
        download.textContent = tr('Download the answers (CSV)');
        panel.querySelector('.report .close').textContent = tr('Close');
        frame.title = tr('Progress report');
        // The link's width changes with its words: the screen makes room anew.
        window.dispatchEvent(new Event('resize'));
    }
    localize();

    function web() {
        return window.Module && window.Module.sumbeeWeb && window.Module._sumbee_web_report ? window.Module.sumbeeWeb
                                                                                            : null;
    }

    function close() {
        panel.hidden = true;
        frame.srcdoc = '';
    }

    // The kiosk's check, asked of the program: four digits written as words,
    // to be typed as digits, and after each wrong answer a wait twice as long
    // as the last. The count of wrong answers and the end of the wait are
    // kept in the browser, so that closing the panel or reloading the page
    // does not end a wait; what is read back is checked like any stored
    // record (a count from 0 to 1000, a wait no longer than the longest).
    var WAIT_KEY = 'sumbee-grown-ups-wait';
    var MOST_WRONG_ANSWERS = 1000;
    var kept = {failures: 0, until: 0};  // where the browser keeps nothing

    function checkedWait(stored, longest) {
        var failures = stored && Number.isInteger(stored.failures) ? stored.failures : 0;
        var until = stored && Number.isFinite(stored.until) ? stored.until : 0;
        return {
            failures: Math.min(MOST_WRONG_ANSWERS, Math.max(0, failures)),
            until: Math.min(until, Date.now() + longest),
        };
    }

    function loadWait(longest) {
        var stored = kept;
        try {
            var text = window.localStorage.getItem(WAIT_KEY);
            if (text !== null)
                stored = JSON.parse(text);
        } catch (error) {
            // No storage (a private window, say), or a record that is not
            // JSON: the wait lasts as long as the page.
        }
        return checkedWait(stored, longest);
    }

    function saveWait(wait) {
        kept = wait;
        try {
            window.localStorage.setItem(WAIT_KEY, JSON.stringify(wait));
        } catch (error) {
            // Kept in the page only.
        }
    }

    // The longest wait, in milliseconds; null while the program is not there.
    function longestWait() {
        return askProgram('sumbee_web_gate_longest_wait', 'number');
    }

    function secondsToWait(longest) {
        return Math.max(0, Math.ceil((loadWait(longest).until - Date.now()) / 1000));
    }

    function tell(sentence) {
        wrong.textContent = sentence;
        wrong.hidden = false;
    }

    function tellWait(seconds) {
        tell(tr('That is not it. The next question comes in {1} s.').replace('{1}', seconds));
    }

    function askAgainAfter(seconds) {
        setTimeout(function () {
            if (!panel.hidden && !gate.hidden)
                ask();
        }, seconds * 1000 + 100);
    }

    function ask() {
        localize();
        answer.value = '';
        wrong.hidden = true;
        gate.hidden = false;
        report.hidden = true;
        panel.hidden = false;
        question.textContent = '';
        var longest = longestWait();
        if (longest === null) {
            tell(tr('The report is not ready yet. Try again in a moment.'));
        } else {
            var seconds = secondsToWait(longest);
            if (seconds > 0) {
                tellWait(seconds);
                askAgainAfter(seconds);
            } else {
                question.textContent = tr('For grown-ups: type these numbers as digits:') + ' ' +
                                       askProgram('sumbee_web_gate_ask', 'string');
            }
        }
        answer.focus();
    }

    function show() {
        var program = web();
        var html = program ? program.report() : null;
        if (html === null) {
            tell(program && program.historyState === 'unavailable'
                ? tr('The part of Sumbee that saves the answers could not be downloaded, so the answers given since this page was opened are not saved.')
                : tr('The report is not ready yet. Try again in a moment.'));
            return;
        }
        gate.hidden = true;
        report.hidden = false;
        frame.srcdoc = html;
    }

    link.addEventListener('click', function (event) {
        event.preventDefault();
        ask();
    });
    panel.querySelector('.gate').addEventListener('submit', function (event) {
        event.preventDefault();
        var longest = longestWait();
        if (longest === null || question.textContent === '') {
            ask();
            return;
        }
        if (askProgram('sumbee_web_gate_check', 'number', [answer.value]) === 1) {
            saveWait({failures: 0, until: 0});
            show();
            return;
        }
        var failures = Math.min(MOST_WRONG_ANSWERS, loadWait(longest).failures + 1);
        var waitMs = askProgram('sumbee_web_gate_wait_after', 'number', [failures]);
        saveWait({failures: failures, until: Date.now() + waitMs});
        question.textContent = '';
        answer.value = '';
        tellWait(Math.ceil(waitMs / 1000));
        // A new question comes by itself once the wait is over.
        askAgainAfter(Math.ceil(waitMs / 1000));
    });
    panel.querySelectorAll('.close').forEach(function (button) {
        button.addEventListener('click', close);
    });
    download.addEventListener('click', function () {
        var program = web();
        var csv = program ? program.answersCsv() : null;
        if (csv === null)
            return;
        var url = URL.createObjectURL(new Blob([csv], {type: 'text/csv'}));
        var save = document.createElement('a');
        save.href = url;
        save.download = 'sumbee-answers.csv';
        document.body.appendChild(save);
        save.click();
        save.remove();
        setTimeout(function () { URL.revokeObjectURL(url); }, 1000);
    });
    // Keys typed here are the grown-up's, not the program's.
    panel.addEventListener('keydown', function (event) {
        event.stopPropagation();
        if (event.key === 'Escape')
            close();
    });
})();
