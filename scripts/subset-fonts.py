#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Cuts the program's font files down to the characters it can show, for the
web site, where every byte is downloaded before the first frame.

The characters kept are those of every string literal in the program's
sources (comments left out) and of every translation in po/*.po, plus what an
edit field can take: printable ASCII, Latin-1, Latin Extended-A, Cyrillic and
the typographic quotes, dashes and ellipsis. Glyph outlines, the hinting
programs and every layout feature (kerning included) stay, so that the text
is rasterised exactly as from the whole files.

After cutting, every character of every string the program holds must be in
every font written; a missing one ends the script with an error that names
the string and where it is. --check does only that, on the fonts given.

Usage:
  subset-fonts.py --sources DIR --output DIR FONT...
  subset-fonts.py --sources DIR --check FONT...
  subset-fonts.py --sources DIR --list      (the characters, one code point a line)
"""

import argparse
import os
import re
import sys

# The source folders whose string literals can reach the screen, and the
# translation catalogues.
SOURCE_FOLDERS = ("res", "ui", "app", "frame", "engine", "platform")
SOURCE_SUFFIXES = (".cpp", ".h")

# What an edit field can take besides the program's own strings.
TYPED_RANGES = (
    (0x20, 0x7E),      # printable ASCII
    (0xA0, 0xFF),      # Latin-1
    (0x100, 0x17F),    # Latin Extended-A
    (0x400, 0x4FF),    # Cyrillic
)
TYPOGRAPHY = "\u2019\u2018\u201C\u201D\u201E\u00AB\u00BB\u2013\u2014\u2026"

SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "0": "\0", "\\": "\\", "'": "'", '"': '"',
                  "?": "?", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}


class SourceString:
    def __init__(self, text, where):
        self.text = text
        self.where = where


def decode_escapes(body, where):
    """The text of a C++ string literal's body. Byte escapes (\\x, octal) are
    gathered as UTF-8 bytes, as the compiler puts them into the program."""
    out = bytearray()
    at = 0
    while at < len(body):
        ch = body[at]
        if ch != "\\":
            out += ch.encode("utf-8")
            at += 1
            continue
        nxt = body[at + 1]
        if nxt == "x":
            match = re.match(r"[0-9A-Fa-f]+", body[at + 2:])
            out.append(int(match.group(0), 16) & 0xFF)
            at += 2 + len(match.group(0))
        elif nxt in "uU":
            width = 4 if nxt == "u" else 8
            out += chr(int(body[at + 2:at + 2 + width], 16)).encode("utf-8")
            at += 2 + width
        elif nxt in "01234567":
            match = re.match(r"[0-7]{1,3}", body[at + 1:])
            out.append(int(match.group(0), 8) & 0xFF)
            at += 1 + len(match.group(0))
        else:
            out += SIMPLE_ESCAPES.get(nxt, nxt).encode("utf-8")
            at += 2
    try:
        return out.decode("utf-8")
    except UnicodeDecodeError as error:
        sys.exit(f"subset-fonts: {where}: a string is not UTF-8 ({error})")


def cpp_strings(text, name):
    """Every string literal of a C++ file, comments and character literals
    skipped, with its line."""
    strings = []
    at = 0
    line = 1
    length = len(text)
    while at < length:
        ch = text[at]
        if text.startswith("//", at):
            end = text.find("\n", at)
            at = length if end < 0 else end
        elif text.startswith("/*", at):
            end = text.find("*/", at + 2)
            end = length if end < 0 else end + 2
            line += text.count("\n", at, end)
            at = end
        elif ch == "'" and not (at > 0 and (text[at - 1].isalnum())):
            # A character literal (a digit separator such as 1'000 is not one).
            end = at + 1
            while end < length and text[end] != "'":
                end += 2 if text[end] == "\\" else 1
            at = end + 1
        elif ch == '"':
            raw = re.search(r"(?:u8|u|U|L)?R$", text[max(0, at - 3):at])
            if raw:
                delimiter = text[at + 1:text.index("(", at)]
                start = at + len(delimiter) + 2
                end = text.index(")" + delimiter + '"', start)
                body = text[start:end]
                strings.append(SourceString(body, f"{name}:{line}"))
                line += body.count("\n")
                at = end + len(delimiter) + 2
                continue
            end = at + 1
            while text[end] != '"':
                end += 2 if text[end] == "\\" else 1
            strings.append(SourceString(decode_escapes(text[at + 1:end], f"{name}:{line}"), f"{name}:{line}"))
            at = end + 1
        else:
            if ch == "\n":
                line += 1
            at += 1
    return strings


def po_strings(text, name):
    """The translations (msgstr, msgstr[N]) of a gettext catalogue; a
    translation is the concatenation of its quoted lines."""
    strings = []
    current = None
    for number, line in enumerate(text.splitlines(), 1):
        line = line.strip()
        if line.startswith("msgstr"):
            if current is not None:
                strings.append(current)
            quoted = line[line.index('"'):]
            current = SourceString(decode_escapes(quoted[1:-1], f"{name}:{number}"), f"{name}:{number}")
        elif line.startswith('"') and current is not None:
            current.text += decode_escapes(line[1:-1], f"{name}:{number}")
        else:
            if current is not None:
                strings.append(current)
            current = None
    if current is not None:
        strings.append(current)
    return strings


def program_strings(sources):
    strings = []
    for folder in SOURCE_FOLDERS:
        for where, folders, names in os.walk(os.path.join(sources, folder)):
            folders.sort()
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(where, name)
                    with open(path, encoding="utf-8") as stream:
                        strings += cpp_strings(stream.read(), os.path.relpath(path, sources))
    po_folder = os.path.join(sources, "po")
    if os.path.isdir(po_folder):
        for name in sorted(os.listdir(po_folder)):
            if name.endswith(".po"):
                path = os.path.join(po_folder, name)
                with open(path, encoding="utf-8") as stream:
                    strings += po_strings(stream.read(), os.path.relpath(path, sources))
    return strings


def shown(text):
    """The characters of a string that take a glyph: control characters
    (line breaks, tabs) do not."""
    return {ord(ch) for ch in text if ord(ch) >= 0x20 and ord(ch) != 0x7F}


def wanted_characters(strings):
    wanted = set()
    for first, last in TYPED_RANGES:
        wanted.update(range(first, last + 1))
    wanted.update(ord(ch) for ch in TYPOGRAPHY)
    for string in strings:
        wanted |= shown(string.text)
    return wanted


def missing(strings, font_paths):
    """Lines naming each string that has a character one of the fonts lacks."""
    from fontTools.ttLib import TTFont

    problems = []
    for path in font_paths:
        covered = set(TTFont(path, lazy=True).getBestCmap())
        for string in strings:
            lacking = sorted(shown(string.text) - covered)
            if lacking:
                characters = ", ".join(f"U+{code:04X} {chr(code)!r}" for code in lacking)
                problems.append(f"{string.where}: {os.path.basename(path)} lacks {characters} "
                                f"of {string.text!r}")
    return problems


def subset(font_path, wanted, output_path):
    from fontTools import subset as fontsubset
    from fontTools.ttLib import TTFont

    options = fontsubset.Options()
    options.layout_features = ["*"]      # kerning, marks, ligatures: shaping stays as it was
    options.hinting = True               # the glyphs' instructions, fpgm, prep, cvt
    options.notdef_outline = True
    options.legacy_kern = True           # the 'kern' table, read when nothing shapes the text
    options.recalc_bounds = False
    options.recalc_timestamp = False
    options.prune_unicode_ranges = False
    options.drop_tables = [name for name in options.drop_tables] + ["FFTM"]
    font = TTFont(font_path)
    subsetter = fontsubset.Subsetter(options)
    subsetter.populate(unicodes=sorted(wanted))
    subsetter.subset(font)
    # The font's bounding box and widest advance stay those of the whole font:
    # the rasteriser derives sizes from them.
    font.recalcBBoxes = False
    # The same input gives the same bytes: the site's files are named after
    # their content.
    font.recalcTimestamp = False
    temporary = output_path + ".part"
    font.save(temporary)
    os.replace(temporary, output_path)


def main():
    parser = argparse.ArgumentParser(description="Cuts font files down to the characters the program shows.")
    parser.add_argument("--sources", required=True, help="the source tree")
    mode = parser.add_mutually_exclusive_group(required=True)
    mode.add_argument("--output", help="the folder the cut fonts are written to, under their own names")
    mode.add_argument("--check", action="store_true", help="only check that the fonts hold every string")
    mode.add_argument("--list", action="store_true", help="print the characters kept")
    parser.add_argument("fonts", nargs="*")
    arguments = parser.parse_args()

    strings = program_strings(arguments.sources)
    wanted = wanted_characters(strings)
    if arguments.list:
        for code in sorted(wanted):
            print(f"U+{code:04X}")
        return 0
    fonts = arguments.fonts
    if arguments.output:
        os.makedirs(arguments.output, exist_ok=True)
        written = []
        for font in fonts:
            target = os.path.join(arguments.output, os.path.basename(font))
            subset(font, wanted, target)
            written.append(target)
        fonts = written
    problems = missing(strings, fonts)
    for problem in problems:
        print(f"subset-fonts: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
