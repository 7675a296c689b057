#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Splits the web program in two: what the first frame needs, and the
history's database engine (SQLite), which the page fetches after the first
frame. Binaryen's wasm-split moves the listed functions into the second file
and leaves a placeholder for each in the first; the page puts the second file
in place before the program calls any of them.

Usage: split-wasm.py --wasm PROGRAM.wasm.orig --symbols PROGRAM.js.symbols
           --functions sqlite3-functions.json --primary OUT.wasm --deferred OUT2.wasm

The link's symbol map names each function by its index (imports first); the
program itself carries no names. wasm-split, reading a module without names,
calls a defined function by its index among the defined functions.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

# The optimiser may have merged a small library function with an identical
# one of the program's; such a body, called before the second file is there,
# would stop the program. Small functions stay: they weigh nothing.
SMALLEST_MOVED = 64


def leb128(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def skip_name(data, at):
    length, at = leb128(data, at)
    return at + length


def function_layout(path):
    """The number of imported functions and the size of each defined body."""
    with open(path, "rb") as stream:
        data = stream.read()
    if data[:4] != b"\0asm":
        sys.exit(f"split-wasm: {path} is not WebAssembly")
    at, imported, sizes = 8, 0, []
    while at < len(data):
        section = data[at]
        size, at = leb128(data, at + 1)
        end, cursor = at + size, at
        if section == 2:
            count, cursor = leb128(data, cursor)
            for _ in range(count):
                cursor = skip_name(data, skip_name(data, cursor))
                kind = data[cursor]
                cursor += 1
                if kind == 0:  # function: its type
                    _, cursor = leb128(data, cursor)
                    imported += 1
                elif kind == 1:  # table: element type, limits
                    flags, cursor = leb128(data, cursor + 1)
                    _, cursor = leb128(data, cursor)
                    if flags & 1:
                        _, cursor = leb128(data, cursor)
                elif kind == 2:  # memory: limits
                    flags, cursor = leb128(data, cursor)
                    _, cursor = leb128(data, cursor)
                    if flags & 1:
                        _, cursor = leb128(data, cursor)
                elif kind == 3:  # global: type, mutability
                    cursor += 2
                else:
                    sys.exit(f"split-wasm: unknown import kind {kind} in {path}")
        elif section == 10:
            count, cursor = leb128(data, cursor)
            for _ in range(count):
                body, cursor = leb128(data, cursor)
                sizes.append(body)
                cursor += body
        at = end
    return imported, sizes


def deferred_functions(wasm, symbols, functions):
    with open(functions, encoding="utf-8") as stream:
        wanted = set(json.load(stream))
    imported, sizes = function_layout(wasm)
    moved = []
    with open(symbols, encoding="utf-8") as stream:
        for line in stream:
            index, _, name = line.rstrip("\n").partition(":")
            defined = int(index) - imported
            if name in wanted and 0 <= defined < len(sizes) and sizes[defined] >= SMALLEST_MOVED:
                moved.append(defined)
    return sorted(moved)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    for option in ("wasm", "symbols", "functions", "primary", "deferred"):
        parser.add_argument("--" + option, required=True)
    parser.add_argument("--wasm-split", default="wasm-split")
    options = parser.parse_args()
    moved = deferred_functions(options.wasm, options.symbols, options.functions)
    if not moved:
        sys.exit("split-wasm: none of the listed functions is in the program")
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as listing:
        listing.write("\n".join(str(index) for index in moved) + "\n")
    try:
        subprocess.run([options.wasm_split, "--enable-mutable-globals", "--export-prefix=%",
                        options.wasm, "-o1", options.primary, "-o2", options.deferred,
                        "--split-funcs=@" + listing.name], check=True, stdout=subprocess.DEVNULL)
    finally:
        os.remove(listing.name)
    print(f"split-wasm: {len(moved)} functions moved to {os.path.basename(options.deferred)} "
          f"({os.path.getsize(options.deferred)} bytes; {os.path.getsize(options.primary)} bytes remain)")


if __name__ == "__main__":
    main()
