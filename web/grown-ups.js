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
    var expected = 0;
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

    // A product a young child does not know yet, as the kiosk's gate asks.
    function ask() {
        var a = 3 + Math.floor(Math.random() * 7);
        var b = 3 + Math.floor(Math.random() * 7);
        expected = a * b;
        question.textContent = tr('For grown-ups: what is {1} × {2}?').replace('{1}', a).replace('{2}', b);
        answer.value = '';
        wrong.hidden = true;
        gate.hidden = false;
        report.hidden = true;
        panel.hidden = false;
        answer.focus();
    }

    function show() {
        var program = web();
        var html = program ? program.report() : null;
        if (html === null) {
            wrong.textContent = tr('The report is not ready yet. Try again in a moment.');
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
        if (parseInt(answer.value, 10) === expected) {
            show();
        } else {
            wrong.textContent = tr('That is not it. Ask a grown-up.');
            wrong.hidden = false;
            answer.value = '';
        }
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
