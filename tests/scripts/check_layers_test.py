#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The layer check on a copy of the sources: the tree as it stands passes, and
each planted tie upwards (an include, or a definition the layer below would
need to link) fails, naming the file.

Usage: check_layers_test.py SOURCE_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCES = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
CHECKER = os.path.join(SOURCES, "scripts", "check-layers.py")
FOLDERS = ("platform", "engine", "app", "res", "ui", "frame")


class LayerCheck(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="check-layers-")
        cls.tree = os.path.join(cls.scratch, "tree")
        for folder in FOLDERS:
            shutil.copytree(os.path.join(SOURCES, folder), os.path.join(cls.tree, folder),
                            ignore=shutil.ignore_patterns("art", "bitmaps", "icons", "sounds", "*.js"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch)

    def check(self, tree):
        run = subprocess.run([sys.executable, CHECKER, tree], capture_output=True, text=True)
        return run.returncode, run.stdout

    def test_the_tree_as_it_stands_passes(self):
        code, output = self.check(self.tree)
        self.assertEqual(code, 0, output)

    def test_a_planted_tie_fails(self):
        cases = [
            ("the engine includes a screen", "engine/Problem.cpp", '#include "ui/BoardDlg.h"\n',
             'engine includes "ui/BoardDlg.h"'),
            ("the history includes the application", "app/history/CsvExport.cpp", '#include "app/TrainerApp.h"\n',
             'app/history includes "app/TrainerApp.h"'),
            ("a screen includes the application", "ui/AboutDlg.cpp", '#include "app/TrainerApp.h"\n',
             'ui includes "app/TrainerApp.h"'),
            ("a screen includes the frame", "ui/BoardDlg.h", '#include "frame/MainFrame.h"\n',
             'ui includes "frame/MainFrame.h"'),
            ("the platform includes the resource script", "platform/gfx/Bitmap.cpp",
             '#include "res/EmbeddedResources.h"\n', 'platform/gfx includes "res/EmbeddedResources.h"'),
            ("a leaf header includes the platform", "res/ResourceIds.h", '#include "platform/window/Wnd.h"\n',
             "a leaf header includes"),
            ("the resource script defines a look-up the platform declares", "res/Strings.cpp",
             "std::string LoadStringResource(int id) { return ProgramResources::String(id); }\n",
             "res defines LoadStringResource, declared by platform/window"),
            ("the shell defines a member of the application object", "platform/shell/Shell.cpp",
             "int CWinApp::Run() { return 0; }\n", "platform/shell defines CWinApp::Run of platform/window"),
        ]
        for name, planted_in, line, expected in cases:
            with self.subTest(name):
                tree = os.path.join(self.scratch, "planted")
                shutil.rmtree(tree, ignore_errors=True)
                shutil.copytree(self.tree, tree)
                path = os.path.join(tree, planted_in)
                with open(path, encoding="utf-8") as source:
                    text = source.read()
                with open(path, "w", encoding="utf-8") as source:
                    source.write(text + line if "(" in line else line + text)
                code, output = self.check(tree)
                self.assertEqual(code, 1, output)
                self.assertIn(planted_in + ":", output)
                self.assertIn(expected, output)


if __name__ == "__main__":
    unittest.main()
