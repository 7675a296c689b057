#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Asyncify remove list holds only functions the link has: a name or
pattern of the hand-written list that matches none of the link's functions
fails, naming it, and writes nothing; names and patterns that match pass,
with the library's functions that the link kept.

Usage: asyncify_remove_test.py SOURCE_DIR
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest

SOURCES = os.path.abspath(sys.argv.pop(1))
SCRIPT = os.path.join(SOURCES, "scripts", "asyncify-remove.py")

# A symbol map as the linker writes it: "INDEX:NAME", with characters other
# than a C identifier's written as \XX.
SYMBOLS = """0:FT_Init_FreeType
1:FT_Done_FreeType
2:tt_face_load
3:sqlite3_open
4:sqlite3_close
5:std::__2::vector<int\\2c\\20int>::size\\28\\29\\20const
6:main
"""
LIBRARY = ["sqlite3_open", "sqlite3_close", "sqlite3_prepare_v2", "tt_face_load"]


class AsyncifyRemove(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.symbols = self.path("link.js.symbols")
        with open(self.symbols, "w", encoding="utf-8") as stream:
            stream.write(SYMBOLS)
        self.library = self.path("functions.json")
        with open(self.library, "w", encoding="utf-8") as stream:
            json.dump(LIBRARY, stream)
        self.output = self.path("remove.txt")

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def run_script(self, patterns):
        with open(self.path("patterns.txt"), "w", encoding="utf-8") as stream:
            stream.write("".join(pattern + "\n" for pattern in patterns))
        return subprocess.run([sys.executable, SCRIPT, "--symbols", self.symbols, "--patterns",
                               self.path("patterns.txt"), "--library", self.library, "--output", self.output],
                              capture_output=True, text=True)

    def test_names_and_patterns_the_link_has_pass(self):
        patterns = ["FT_*", "tt_face_load", "std::__2::vector<int, int>::size() const", "*::size() const", "ma*n"]
        result = self.run_script(patterns + [""])
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(self.output, encoding="utf-8") as stream:
            listed = stream.read().splitlines()
        # The library's functions the link kept follow the list; one it
        # dropped (sqlite3_prepare_v2) and one listed already (tt_face_load)
        # are left out.
        self.assertEqual(listed, patterns + ["sqlite3_close", "sqlite3_open"])

    def test_a_name_the_link_lacks_fails_naming_it(self):
        cases = [
            ("a name nothing has", ["FT_*", "tt_face_gone"], "tt_face_gone"),
            ("a pattern nothing matches", ["hb_*", "tt_face_load"], "hb_*"),
            ("a name that only starts a function's", ["FT_Init"], "FT_Init"),
            ("a pattern that must match to the end", ["*FreeType_x"], "*FreeType_x"),
            ("a name as the map writes it, escaped", ["std::__2::vector<int\\2c\\20int>::size\\28\\29\\20const"],
             "vector<int\\2c"),
            ("a library function the link dropped, listed by hand", ["sqlite3_prepare_v2"], "sqlite3_prepare_v2"),
        ]
        for what, patterns, named in cases:
            with self.subTest(what):
                result = self.run_script(patterns)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(named, result.stderr)
                self.assertIn("no function named", result.stderr)
                self.assertFalse(os.path.exists(self.output), "a list was written")

    def test_an_unchanged_list_is_not_written_again(self):
        # The program's link depends on the list: the same list keeps its
        # time, so that nothing is linked again for it.
        self.assertEqual(self.run_script(["FT_*"]).returncode, 0)
        os.utime(self.output, (1000000000, 1000000000))
        self.assertEqual(self.run_script(["FT_*"]).returncode, 0)
        self.assertEqual(os.stat(self.output).st_mtime, 1000000000)
        self.assertEqual(self.run_script(["tt_*"]).returncode, 0)
        self.assertNotEqual(os.stat(self.output).st_mtime, 1000000000)


if __name__ == "__main__":
    unittest.main()
