#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the trainer writes its resource ids only by name.

res/ResourceIds.h is the one place that gives the ids numbers. This reads the
numbers of its commands, dialogs, controls and strings from it and looks for
them written as bare numbers in the trainer's sources, tests and benchmarks;
it prints each offending line with its file and exits 1 when there is one.

Numbers below 1000 (the dialogs' and the small strings', Ok's and Cancel's)
are left out: they are also coordinates, sizes and counts, so a search for
them would mostly find those. The digit keys' and the digit words' first id
stands for ten: the digits' ids follow it. A round thousand is also a second
in milliseconds, so as an id it is looked for only with a digit added to it
("1000 + digit"), the way the first digit key is used.
"""
import pathlib
import re
import sys

HEADER = 'res/ResourceIds.h'
KINDS = ('Command', 'Control', 'Dialog', 'String')
SCANNED = ('engine', 'app', 'ui', 'frame', 'res', 'bench', 'tests')
# The platform's own tests use ids of their own, and this check's own test
# plants ids written as numbers.
SKIPPED = ('tests/platform/', 'tests/fuzz/corpus/', 'tests/scripts/check_ids_test.py')
# The sources, and the tests and benchmarks written as scripts.
SUFFIXES = ('.h', '.cpp', '.c', '.py', '.js', '.sh', '.script')
SMALLEST = 1000
# Numbers that stand for themselves in the files named with them.
QUANTITIES = {
    # Milliseconds of the history's tests: answer times and a second's wait.
    1000: ('tests/app/history/HistoryRecorderTest.cpp',),
    1100: ('tests/app/history/HistoryStoreTest.cpp',),
    # Four ones typed into the grown-ups' check.
    1111: ('tests/ui/ParentGateDlgTest.cpp', 'tests/web/touch.test.js'),
    # The history's slowest time band (two minutes, in tenths of a second),
    # and an answer time in milliseconds.
    1200: ('app/history/HistorySchema.cpp', 'tests/app/history/ReportTest.cpp', 'tests/app/history/HistoryStoreTest.cpp'),
}

NAMESPACE = re.compile(r'^namespace (\w+) \{')
DEFINITION = re.compile(r'^constexpr int (\w+) = (\d+);')
NUMBER = re.compile(r'(?<![\w.])(\d+)(?![\w.])')
PLUS = re.compile(r'\s*\+')


def trainer_ids(text):
    """The numbers the header gives the ids it checks, each with its name."""
    ids = {}
    kind = None
    for line in text.splitlines():
        if match := NAMESPACE.match(line):
            kind = match.group(1)
        elif line.startswith('}'):
            kind = None
        elif kind in KINDS and (match := DEFINITION.match(line)):
            name, value = match.group(1), int(match.group(2))
            count = 10 if name.startswith('FirstDigit') else 1
            for offset in range(count):
                if value + offset >= SMALLEST:
                    ids[value + offset] = f'{kind}::{name}' + (f' + {offset}' if offset else '')
    return ids


def offending_lines(root, ids):
    for folder in SCANNED:
        for source in sorted((root / folder).rglob('*')):
            name = source.relative_to(root).as_posix()
            if (source.suffix not in SUFFIXES or name == HEADER or name.startswith(SKIPPED)
                    or 'node_modules' in source.parts):
                continue
            for number, line in enumerate(source.read_text(encoding='utf-8').splitlines(), 1):
                for match in NUMBER.finditer(line):
                    value = int(match.group(1))
                    if value not in ids or name.startswith(QUANTITIES.get(value, ())):
                        continue
                    if value % 1000 == 0 and not PLUS.match(line, match.end()):
                        continue
                    yield f'{name}:{number}: {value} is {ids[value]}: {line.strip()}'


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else '.')
    ids = trainer_ids((root / HEADER).read_text(encoding='utf-8'))
    if not ids:
        print(f'{HEADER}: no ids found')
        return 1
    errors = list(offending_lines(root, ids))
    for error in errors:
        print(error)
    if errors:
        print(f'{len(errors)} line(s) write a trainer id as a number; use its name from {HEADER}')
        return 1
    print(f'trainer ids: {len(ids)} ids are written by name only')
    return 0


if __name__ == '__main__':
    sys.exit(main())
