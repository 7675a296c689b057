#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the list of functions the web link leaves out of Asyncify's
rewriting, holding only names the link has.

    asyncify-remove.py --symbols LINK.js.symbols --patterns PATTERNS.txt
        [--library FUNCTIONS.json] --output LIST.txt

--symbols is the symbol map of a link of the same program without Asyncify
(its functions as Asyncify meets them: after the linker dropped what nothing
calls and the optimiser inlined what it inlines). PATTERNS.txt holds one name
or pattern a line (`*` matches any run of characters); each must match a
function of the link, or the script fails naming it: a renamed or removed
function would otherwise leave the list silently. The library's list (a JSON
array of every function its archive defines) contributes those the link
kept, without complaint about the others.
"""
import argparse
import json
import re
import sys


def link_functions(symbols):
    """The function names of a symbol map ("INDEX:NAME" lines, with the map's
    escapes undone)."""
    names = set()
    with open(symbols, encoding="utf-8") as stream:
        for line in stream:
            _, _, name = line.rstrip("\n").partition(":")
            names.add(re.sub(r"\\([0-9a-f]{2})", lambda hex: chr(int(hex.group(1), 16)), name))
    return names


def matches(pattern, names):
    if "*" not in pattern:
        return pattern in names
    wanted = re.compile(".*".join(re.escape(part) for part in pattern.split("*")) + r"\Z", re.DOTALL)
    return any(wanted.match(name) for name in names)


def removal_list(names, patterns, library):
    unknown = [pattern for pattern in patterns if not matches(pattern, names)]
    if unknown:
        sys.exit("asyncify-remove: the link has no function named " + ", ".join(unknown))
    return patterns + sorted(function for function in set(library) - set(patterns) if function in names)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--symbols", required=True)
    parser.add_argument("--patterns", required=True)
    parser.add_argument("--library")
    parser.add_argument("--output", required=True)
    options = parser.parse_args()
    with open(options.patterns, encoding="utf-8") as stream:
        patterns = [line.strip() for line in stream if line.strip()]
    library = []
    if options.library:
        with open(options.library, encoding="utf-8") as stream:
            library = json.load(stream)
    listed = removal_list(link_functions(options.symbols), patterns, library)
    text = "\n".join(listed) + "\n"
    try:
        with open(options.output, encoding="utf-8") as old:
            if old.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(options.output, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main()
