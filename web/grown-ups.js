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
    var expected = '';
    var tr = window.sumbeePageTr || function (text) { return text; };

    // The page's own words for the grown-ups, in the page's language.
    link.textContent = tr('For grown-ups');
    panel.querySelector('.gate button[type=submit]').textContent = tr('OK');
    panel.querySelector('.gate .close').textContent = tr('Cancel');
    download.textContent = tr('Download the answers (CSV)');
    panel.querySelector('.report .close').textContent = tr('Close');
    frame.title = tr('Progress report');

    function web() {
        return window.Module && window.Module.sumbeeWeb && window.Module._sumbee_web_report ? window.Module.sumbeeWeb
                                                                                            : null;
    }

    function close() {
        panel.hidden = true;
        frame.srcdoc = '';
    }

    // The same check as the kiosk's: four digits written as words, to be
    // typed as digits. Reading them takes a grown-up a moment; a child who
    // cannot read, or types at random, meets one chance in 10,000 a try, and
    // after each wrong answer the next question waits twice as long as the
    // last (2 s, 4 s, ... at most 300 s). The wait is kept in the browser, so
    // closing the panel or reloading the page does not end it.
    var digitWords = [tr('zero'), tr('one'), tr('two'), tr('three'), tr('four'),
                      tr('five'), tr('six'), tr('seven'), tr('eight'), tr('nine')];
    var WAIT_KEY = 'sumbee-grown-ups-wait';
    var FIRST_WAIT_S = 2;
    var LONGEST_WAIT_S = 300;
    var kept = {failures: 0, until: 0};  // where the browser keeps nothing

    function loadWait() {
        try {
            var stored = JSON.parse(window.localStorage.getItem(WAIT_KEY));
            if (stored && typeof stored.failures === 'number' && typeof stored.until === 'number')
                return stored;
        } catch (error) {
            // No storage (a private window, say): the wait lasts as long as the page.
        }
        return kept;
    }

    function saveWait(wait) {
        kept = wait;
        try {
            window.localStorage.setItem(WAIT_KEY, JSON.stringify(wait));
        } catch (error) {
            // Kept in the page only.
        }
    }

    function secondsToWait() {
        return Math.max(0, Math.ceil((loadWait().until - Date.now()) / 1000));
    }

    function tellWait(seconds) {
        wrong.textContent = tr('That is not it. The next question comes in {1} s.').replace('{1}', seconds);
        wrong.hidden = false;
    }

    function newQuestion() {
        var digits = [];
        var words = [];
        for (var i = 0; i < 4; i++) {
            var values = new Uint32Array(1);
            window.crypto.getRandomValues(values);
            digits.push(values[0] % 10);
            words.push(digitWords[digits[i]]);
        }
        expected = digits.join('');
        question.textContent = tr('For grown-ups: type these numbers as digits:') + ' ' + words.join(', ');
    }

    function ask() {
        answer.value = '';
        wrong.hidden = true;
        gate.hidden = false;
        report.hidden = true;
        panel.hidden = false;
        var seconds = secondsToWait();
        if (seconds > 0) {
            question.textContent = '';
            tellWait(seconds);
            setTimeout(function () {
                if (!panel.hidden && !gate.hidden && secondsToWait() === 0)
                    ask();
            }, seconds * 1000 + 100);
        } else {
            newQuestion();
        }
        answer.focus();
    }

    function show() {
        var program = web();
        var html = program ? program.report() : null;
        if (html === null) {
            wrong.textContent = program && program.historyState === 'unavailable'
                ? tr('The part of Sumbee that saves the answers could not be downloaded, so the answers given since this page was opened are not saved.')
                : tr('The report is not ready yet. Try again in a moment.');
            wrong.hidden = false;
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
        var seconds = secondsToWait();
        if (seconds > 0) {
            answer.value = '';
            tellWait(seconds);
            return;
        }
        if (question.textContent === '') {
            ask();
            return;
        }
        if (expected !== '' && answer.value.trim() === expected) {
            saveWait({failures: 0, until: 0});
            show();
            return;
        }
        var failures = loadWait().failures + 1;
        var wait = Math.min(LONGEST_WAIT_S, FIRST_WAIT_S * Math.pow(2, failures - 1));
        saveWait({failures: failures, until: Date.now() + wait * 1000});
        expected = '';
        question.textContent = '';
        answer.value = '';
        tellWait(wait);
        // A new question comes by itself once the wait is over.
        setTimeout(function () {
            if (!panel.hidden && !gate.hidden && secondsToWait() === 0)
                ask();
        }, wait * 1000 + 100);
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
