#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web site's cut-down fonts: every string the program holds has its
characters in every font, the cut keeps each glyph as the whole file draws
it, and a string with a character no font has stops the build.

Exit code 77 (skipped) when fontTools is not installed.
Usage: subset_fonts_test.py SOURCE_DIR
"""

import os
import subprocess
import sys
import tempfile
import unittest

try:
    from fontTools.ttLib import TTFont
except ImportError:
    print("fontTools is not installed (Debian's python3-fonttools): skipped")
    sys.exit(77)

SOURCES = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(SOURCES, "scripts", "subset-fonts.py")
FONTS = (
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
)


def run(*arguments):
    return subprocess.run([SCRIPT, *arguments], capture_output=True, text=True)


class ProgramFonts(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        result = run("--sources", SOURCES, "--output", cls.folder.name, *FONTS)
        cls.result = result
        cls.kept = {int(line[2:], 16) for line in run("--sources", SOURCES, "--list").stdout.split()}

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def cut(self, font):
        return os.path.join(self.folder.name, os.path.basename(font))

    def test_every_program_string_is_in_every_font(self):
        self.assertEqual(self.result.returncode, 0, self.result.stderr)
        self.assertEqual(self.result.stderr, "")

    def test_the_cut_is_much_smaller(self):
        for font in FONTS:
            with self.subTest(font=os.path.basename(font)):
                self.assertLess(os.path.getsize(self.cut(font)), os.path.getsize(font) / 3)

    def test_what_a_typed_text_can_hold_is_kept(self):
        # An edit field takes any of these; each must be in the cut whenever
        # the whole font has it.
        typed = "Aa0~ \u00e9\u00ff\u0141\u017e\u0416\u044f\u2019\u201e\u00ab\u00bb\u2014\u2026"
        for font in FONTS:
            whole = TTFont(font, lazy=True).getBestCmap()
            cut = TTFont(self.cut(font), lazy=True).getBestCmap()
            for ch in typed:
                with self.subTest(font=os.path.basename(font), character=ch):
                    self.assertIn(ord(ch), self.kept)
                    self.assertEqual(ord(ch) in cut, ord(ch) in whole)

    def test_glyphs_hinting_and_kerning_are_those_of_the_whole_font(self):
        # The rasteriser draws from the outlines, runs each glyph's
        # instructions and the font's programs, and spaces by the advances and
        # the kerning: all must be as in the whole file for the same pixels.
        for font in FONTS:
            whole = TTFont(font)
            cut = TTFont(self.cut(font))
            name = os.path.basename(font)
            for table in ("fpgm", "prep", "cvt ", "gasp"):
                with self.subTest(font=name, table=table):
                    self.assertEqual(cut[table].compile(cut), whole[table].compile(whole))
            # The sizes the rasteriser derives from the font; only the first
            # and last character and the Unicode ranges may follow the cut.
            # The date stays too, so that the same fonts give the same file
            # (the site names its files after their content).
            for table, fields in (("head", ("unitsPerEm", "flags", "xMin", "yMin", "xMax", "yMax", "lowestRecPPEM", "modified")),
                                  ("hhea", ("ascent", "descent", "lineGap", "advanceWidthMax", "minLeftSideBearing",
                                            "minRightSideBearing", "xMaxExtent", "caretSlopeRise")),
                                  ("OS/2", ("sTypoAscender", "sTypoDescender", "sTypoLineGap", "usWinAscent",
                                            "usWinDescent", "fsSelection", "yStrikeoutSize",
                                            "yStrikeoutPosition")),
                                  ("post", ("underlinePosition", "underlineThickness")),
                                  ("maxp", ("maxZones", "maxTwilightPoints", "maxStorage", "maxFunctionDefs",
                                            "maxInstructionDefs", "maxStackElements"))):
                for field in fields:
                    with self.subTest(font=name, table=table, field=field):
                        self.assertEqual(getattr(cut[table], field), getattr(whole[table], field))
            whole_cmap = whole.getBestCmap()
            cut_cmap = cut.getBestCmap()
            self.assertEqual(set(cut_cmap), set(whole_cmap) & self.kept)
            whole_glyphs = whole["glyf"]
            cut_glyphs = cut["glyf"]
            for code, glyph_name in cut_cmap.items():
                original = whole_cmap[code]
                with self.subTest(font=name, character=chr(code)):
                    self.assertEqual(cut["hmtx"][glyph_name], whole["hmtx"][original])
                    a = whole_glyphs[original]
                    b = cut_glyphs[glyph_name]
                    if a.isComposite():
                        # Components are renumbered; their placement is not.
                        self.assertEqual([(c.x, c.y, c.flags) for c in b.components],
                                         [(c.x, c.y, c.flags) for c in a.components])
                    else:
                        self.assertEqual(b.getCoordinates(cut_glyphs)[0], a.getCoordinates(whole_glyphs)[0])
                    self.assertEqual(getattr(b, "program", None) and b.program.getBytecode(),
                                     getattr(a, "program", None) and a.program.getBytecode())
            whole_kern = whole["kern"].kernTables[0].kernTable
            cut_kern = cut["kern"].kernTables[0].kernTable
            reverse = {glyph: code for code, glyph in cut_cmap.items()}
            for (left, right), value in cut_kern.items():
                if left in reverse and right in reverse:
                    key = (whole_cmap[reverse[left]], whole_cmap[reverse[right]])
                    self.assertEqual(value, whole_kern[key], (font, left, right))
            self.assertIn("GPOS", cut)


class MissingCharacter(unittest.TestCase):
    """A small source tree: a string with a character no font has is named,
    wherever it is written; a comment is not a string."""

    def check(self, files):
        with tempfile.TemporaryDirectory() as tree:
            for path, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(tree, path)), exist_ok=True)
                with open(os.path.join(tree, path), "w", encoding="utf-8") as stream:
                    stream.write(text)
            return run("--sources", tree, "--check", *FONTS)

    def test_strings_with_a_character_no_font_has(self):
        # U+4E2D is in none of the three fonts.
        cases = {
            "written as it is": ("ui/A.cpp", 'const char* a = "ok";\nconst char* b = "\u4e2d";\n', "ui/A.cpp:2"),
            "as UTF-8 byte escapes": ("res/S.cpp", 'auto s = "x\\xE4\\xB8\\xAD";\n', "res/S.cpp:1"),
            "as a universal escape": ("engine/E.h", 'auto s = u8"\\u4E2D";\n', "engine/E.h:1"),
            "in a raw string": ("frame/F.cpp", 'auto s = R"(a\n\u4e2d)";\n', "frame/F.cpp:1"),
            "in a translation's second line": (
                "po/zz.po", 'msgid "Add"\nmsgstr ""\n"Plus "\n"\u4e2d"\n', "po/zz.po:2"),
        }
        for case, (path, text, where) in cases.items():
            with self.subTest(case=case):
                result = self.check({path: text})
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(where + ": LiberationSans-Regular.ttf lacks U+4E2D", result.stderr)

    def test_comments_and_character_literals_are_not_shown(self):
        result = self.check({"ui/B.cpp": "// \u4e2d\n/* \u4e2d\n */ char c = '\"'; int n = 1'000;\n"
                                         'const char* s = "Fine: \\u00e9\\u0416\\u2026";\n'})
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    unittest.main(verbosity=1)
