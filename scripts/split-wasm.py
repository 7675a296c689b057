#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Splits the web program in two: what the first frame needs, and code that
only runs after it, which the page fetches after the first frame. Binaryen's
wasm-split moves the chosen functions into the second file and leaves a
placeholder for each in the first; the page puts the second file in place
before the program calls any of them.

Two kinds of function move:
- the history's database engine (SQLite), by the list of its functions;
- whatever only the functions named by --late can reach: a function moves
  when no call path leads to it from the program's start, its exports or its
  table (the targets of calls through pointers) except through a --late
  function. A --late function itself is called only from the functions that
  --late-caller names, the members of the classes --late-class names (or
  from what it reaches itself): the page calls those
  after the second file is in place (the report and the answers' export) or
  runs them only after it (a scripted run's screenshots).

Usage: split-wasm.py --wasm PROGRAM.wasm.orig --symbols PROGRAM.js.symbols
           --functions sqlite3-functions.json --primary OUT.wasm --deferred OUT2.wasm
           [--wasm-opt WASM-OPT] [--late NAME ...] [--late-caller NAME ...] [--late-class CLASS ...]

The link's symbol map names each function by its index (imports first); the
program itself carries no names. wasm-split, reading a module without names,
calls a defined function by its index among the defined functions, and so
does wasm-opt's call graph.
"""
import argparse
import json
import os
import re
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


class Layout:
    """What split-wasm reads of a module: its imported functions, the size of
    each defined function's body, and the functions that can be entered from
    outside or through a pointer (exports, table elements, start)."""

    def __init__(self):
        self.imported = 0
        self.sizes = []
        self.entries = set()


def function_layout(path):
    with open(path, "rb") as stream:
        data = stream.read()
    if data[:4] != b"\0asm":
        sys.exit(f"split-wasm: {path} is not WebAssembly")
    layout, at = Layout(), 8
    entered = []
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
                    layout.imported += 1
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
        elif section == 7:
            count, cursor = leb128(data, cursor)
            for _ in range(count):
                cursor = skip_name(data, cursor)
                kind = data[cursor]
                index, cursor = leb128(data, cursor + 1)
                if kind == 0:
                    entered.append(index)
        elif section == 8:
            index, cursor = leb128(data, cursor)
            entered.append(index)
        elif section == 9:
            entered += table_elements(data, cursor, path)
        elif section == 10:
            count, cursor = leb128(data, cursor)
            for _ in range(count):
                body, cursor = leb128(data, cursor)
                layout.sizes.append(body)
                cursor += body
        at = end
    layout.entries = {index - layout.imported for index in entered if index >= layout.imported}
    return layout


def table_elements(data, at, path):
    """The functions of the element segments (active ones, as the linker
    writes them: an i32.const offset and function indices)."""
    functions = []
    count, at = leb128(data, at)
    for _ in range(count):
        flags, at = leb128(data, at)
        if flags not in (0, 2):
            sys.exit(f"split-wasm: element segment kind {flags} in {path} is not read")
        if flags == 2:
            _, at = leb128(data, at)  # table
        if data[at] != 0x41:
            sys.exit(f"split-wasm: an element segment's offset in {path} is not a constant")
        _, at = leb128(data, at + 1)
        if data[at] != 0x0B:
            sys.exit(f"split-wasm: an element segment's offset in {path} is not a constant")
        at += 1
        if flags == 2:
            at += 1  # element kind: functions
        length, at = leb128(data, at)
        for _ in range(length):
            index, at = leb128(data, at)
            functions.append(index)
    return functions


def symbol_names(symbols, imported):
    """Defined function index to name, with the map's escapes undone."""
    names = {}
    with open(symbols, encoding="utf-8") as stream:
        for line in stream:
            index, _, name = line.rstrip("\n").partition(":")
            names[int(index) - imported] = re.sub(r"\\([0-9a-f]{2})", lambda hex: chr(int(hex.group(1), 16)), name)
    return names


def call_graph(wasm_opt, wasm):
    """Direct calls between defined functions, as wasm-opt prints them."""
    printed = subprocess.run([wasm_opt, "--all-features", wasm, "--print-call-graph", "-o", os.devnull],
                             check=True, capture_output=True, text=True).stdout
    callees = {}
    for caller, callee in re.findall(r'^  "(\d+)" -> "(\d+)"; // call$', printed, re.MULTILINE):
        callees.setdefault(int(caller), set()).add(int(callee))
    if not callees:
        sys.exit("split-wasm: wasm-opt printed no call graph")
    return callees


def reached(starts, callees, barrier=frozenset()):
    seen, stack = set(), [start for start in starts if start not in barrier]
    while stack:
        function = stack.pop()
        if function in seen:
            continue
        seen.add(function)
        stack += [callee for callee in callees.get(function, ()) if callee not in barrier and callee not in seen]
    return seen


def named(name, functions=(), classes=()):
    """Whether a function of the symbol map is one of `functions` (a C name as
    it stands, a C++ one followed by its parameters) or a callback made of a
    lambda in one of them, or a member of one of `classes`, or a callback made
    of a lambda in one of its members. The lambdas count because the link's
    optimiser inlines a function that has one caller: what is left of it under
    its own name may then be only the callbacks it made."""
    lambdas = "std::__2::__function::__func<"
    if any(name == function or name.startswith(function + "(") or name.startswith(lambdas + function + "(")
           for function in functions):
        return True
    return any(name.startswith(prefix + "::") for prefix in classes) or any(
        name.startswith("std::__2::__function::__func<" + prefix + "::") for prefix in classes)


def late_functions(layout, names, callees, late, late_callers, late_classes):
    """The functions that only the --late ones reach (see above). Every name
    given must be in the program: a renamed function would otherwise move
    code silently."""
    missing = [name for name in late + late_callers if not any(named(found, [name]) for found in names.values())]
    missing += [name for name in late_classes if not any(named(found, (), [name]) for found in names.values())]
    if missing:
        sys.exit("split-wasm: not in the program: " + ", ".join(missing))

    callers = {}
    for caller, called in callees.items():
        for callee in called:
            callers.setdefault(callee, set()).add(caller)
    roots = {function for function, name in names.items() if named(name, late)}
    # A root called from elsewhere than the named callers (the optimiser may
    # have merged its body with another function's) stays. A root in the table
    # may move: a function that calls setjmp (libpng's callers do) makes every
    # call through the page, by the callee's table slot, and only the root's
    # own callers use that slot.
    while True:
        below = reached(roots, callees)
        stray = {root for root in roots
                 if any(caller not in below and not named(names.get(caller, ""), late_callers, late_classes)
                        for caller in callers.get(root, ()))}
        if not stray:
            break
        roots -= stray
    early = reached(layout.entries, callees, barrier=roots)
    return reached(roots, callees) - early


def deferred_functions(options):
    with open(options.functions, encoding="utf-8") as stream:
        wanted = set(json.load(stream))
    layout = function_layout(options.wasm)
    names = symbol_names(options.symbols, layout.imported)
    chosen = {function for function, name in names.items() if name in wanted}
    if options.late:
        chosen |= late_functions(layout, names, call_graph(options.wasm_opt, options.wasm), options.late,
                                 options.late_caller, options.late_class)
    return sorted(function for function in chosen
                  if 0 <= function < len(layout.sizes) and layout.sizes[function] >= SMALLEST_MOVED)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    for option in ("wasm", "symbols", "functions", "primary", "deferred"):
        parser.add_argument("--" + option, required=True)
    parser.add_argument("--wasm-split", default="wasm-split")
    parser.add_argument("--wasm-opt", default="wasm-opt")
    parser.add_argument("--late", nargs="*", default=[])
    parser.add_argument("--late-caller", nargs="*", default=[])
    parser.add_argument("--late-class", nargs="*", default=[])
    options = parser.parse_args()
    moved = deferred_functions(options)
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
