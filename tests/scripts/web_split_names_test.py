#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The names the web split reads from app/WebSplit.cpp are checked by the
compiler: the file compiles as it is, and a function it names that is renamed
in its header (the list left as it was) stops the compile, naming the list's
line. Every build compiles the file, the web build among them.

Usage: web_split_names_test.py SOURCE_DIR CXX [-IDIR ...]
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCES = os.path.abspath(sys.argv.pop(1))
COMPILER = sys.argv.pop(1)
INCLUDES = [sys.argv.pop(1) for _ in range(len(sys.argv) - 1)]
NAMES = os.path.join(SOURCES, "app", "WebSplit.cpp")


def compile_names(first_includes=()):
    command = [COMPILER, "-std=c++20", "-fsyntax-only", *["-I" + folder for folder in first_includes],
               "-I" + SOURCES, *INCLUDES, NAMES]
    return subprocess.run(command, capture_output=True, text=True)


class WebSplitNames(unittest.TestCase):
    def test_the_list_compiles_and_names_functions_of_each_kind(self):
        result = compile_names()
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(NAMES, encoding="utf-8") as source:
            kinds = re.findall(r"^SUMBEE_LATE_(FUNCTION|CALLER|CLASS)\(\w", source.read(), re.MULTILINE)
        self.assertEqual(sorted(set(kinds)), ["CALLER", "CLASS", "FUNCTION"])

    def test_a_renamed_function_stops_the_compile(self):
        renames = [("app/history/HistoryCommands.h", "LoadHistoryReport"),
                   ("app/TrainerApp.h", "CTrainerApp"),
                   ("app/WebChildren.h", "sumbee_web_child_report"),
                   ("platform/automation/ScriptInterpreter.h", "CScriptInterpreter")]
        for header, name in renames:
            with self.subTest(name=name), tempfile.TemporaryDirectory() as folder:
                copy = os.path.join(folder, header)
                os.makedirs(os.path.dirname(copy))
                shutil.copyfile(os.path.join(SOURCES, header), copy)
                with open(copy, encoding="utf-8") as stream:
                    text = stream.read()
                with open(copy, "w", encoding="utf-8") as stream:
                    stream.write(re.sub(r"\b%s\b" % name, name + "Renamed", text))
                result = compile_names([folder])
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("WebSplit.cpp", result.stderr)
                self.assertIn(name, result.stderr)


if __name__ == "__main__":
    unittest.main()
