#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The check that the trainer writes its ids only by name: the sources pass
it, and an id written as a number in a planted file fails it, naming the
line, while the numbers it must leave alone pass.

Usage: check_ids_test.py SOURCE_DIR
"""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCES = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(SOURCES, "scripts", "check-ids.py")


def check(root):
    return subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)


# A planted file's first line, as the sources have it (split, so that the
# licence tools do not read it as this file's own).
LICENCE_TAG = "SPDX-" "License-Identifier: GPL-3.0-or-later"


class Sources(unittest.TestCase):
    def test_the_sources_write_every_id_by_name(self):
        result = check(SOURCES)
        self.assertEqual(result.returncode, 0, result.stdout)


class PlantedFile(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.folder.name)
        (self.root / "res").mkdir()
        shutil.copy(os.path.join(SOURCES, "res", "ResourceIds.h"), self.root / "res")

    def tearDown(self):
        self.folder.cleanup()

    def plant(self, path, line):
        source = self.root / path
        source.parent.mkdir(parents=True, exist_ok=True)
        source.write_text(f"// {LICENCE_TAG}\n{line}\n", encoding="utf-8")

    def test_an_id_written_as_a_number_fails_with_its_name_and_line(self):
        cases = [
            ("ui/BoardDlg.cpp", "GetDlgItem(1029)->ShowWindow(ShowCommand::Hide);", "Control::ViewKey"),
            ("frame/MainFrame.cpp", "case 32777:", "Command::Add"),
            ("app/TrainerApp.cpp", "if (id == 57664) {", "Command::About"),
            ("tests/support/AppSession.cpp", "CWnd* key = board->GetDlgItem(1000 + digit);", "Control::FirstDigitKey"),
            ("bench/HeadlessBench.cpp", "TapKey(backend, board, 1003, events);", "Control::FirstDigitKey + 3"),
            ("res/Strings.cpp", "{1327, N_(\"seven\")},", "String::FirstDigitWord + 7"),
            ("engine/Problem.h", "constexpr int Template = 1100;", "Dialog::QuizSetting"),
            ("tests/frame/MainFrameTest.cpp", "\"32790/Count\",", "Command::CountButton"),
            ("app/history/ReportHtml.cpp", "if (command == 32783)", "Command::Info"),
            ("tests/app/history/ReportTest.cpp", "EXPECT_EQ(choice, 1014);", "Control::MixMode"),
            ("tests/web/page.test.js", "await page.click('#key-1029');", "Control::ViewKey"),
            ("tests/desktop/window_test.sh", "send_command 32791", "Command::AddButton"),
        ]
        for path, line, name in cases:
            with self.subTest(path=path):
                self.plant(path, line)
                result = check(self.root)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f"{path}:2: ", result.stdout)
                self.assertIn(name, result.stdout)
                (self.root / path).unlink()

    def test_numbers_that_are_no_ids_where_they_stand_pass(self):
        lines = [
            ("ui/BoardQuiz.cpp", "constexpr unsigned QuizTickMs = 1000;"),
            ("ui/ParentGateDlg.cpp", "const uint32_t seconds = (WaitLeft() + 999) / 1000;"),
            ("ui/QuizSettingDlg.cpp", "constexpr int32_t MaxQuestions = 100;"),
            ("app/history/HistorySchema.cpp", "min(ms / 100, 1200)"),
            ("tests/app/history/HistoryStoreTest.cpp", "std::this_thread::sleep_for(std::chrono::milliseconds(1100));"),
            ("tests/ui/ParentGateDlgTest.cpp", "Typed(\"1111\", true)"),
            ("tests/web/touch.test.js", "await page.type('#grown-ups-answer', '1111');"),
            ("tests/platform/DialogTest.cpp", "dialog.GetDlgItem(1021);"),
            ("platform/window/Messages.h", "constexpr int AppExit = 57665;"),
            ("ui/Notes.md", "The View key is 1029."),
        ]
        for path, line in lines:
            self.plant(path, line)
        result = check(self.root)
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()
