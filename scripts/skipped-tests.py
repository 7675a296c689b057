#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Says which tests of the last ctest run did not run, and why.

ctest lists skipped tests without their reasons, which the tests print: a
shell test "SKIPPED: REASON", a GoogleTest test "FILE:LINE: Skipped" and the
reason on the lines after it. Prints one line per such test, nothing when
every test ran.

Usage: skipped-tests.py BUILD_DIR
"""

import os
import re
import sys


def reasons(output):
    lines = output.splitlines()
    for at, line in enumerate(lines):
        if line.startswith("SKIPPED: "):
            return line[len("SKIPPED: "):]
        if re.search(r":\d+: Skipped$", line):
            follow = []
            for next_line in lines[at + 1:]:
                if not next_line.strip() or next_line.startswith("["):
                    break
                follow.append(next_line.strip())
            return " ".join(follow) or "no reason given"
    return None


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: skipped-tests.py BUILD_DIR")
    log = os.path.join(sys.argv[1], "Testing", "Temporary", "LastTest.log")
    if not os.path.exists(log):
        return
    with open(log, encoding="utf-8", errors="replace") as stream:
        text = stream.read()
    pattern = re.compile(r'^\d+/\d+ Test: (.*?)\n.*?^Output:\n-+\n(.*?)^<end of output>', re.M | re.S)
    for match in pattern.finditer(text):
        why = reasons(match.group(2))
        if why is not None:
            print(f"Not run: {match.group(1)}: {why}")


if __name__ == "__main__":
    main()
