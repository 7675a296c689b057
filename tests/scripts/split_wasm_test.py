#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The choice of the functions that wait for the web program's second code
file: only what nothing but the late functions reaches moves.

Usage: split_wasm_test.py SOURCE_DIR
"""

import importlib.util
import os
import sys
import unittest

SOURCES = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
module_spec = importlib.util.spec_from_file_location("split_wasm", os.path.join(SOURCES, "scripts", "split-wasm.py"))
split_wasm = importlib.util.module_from_spec(module_spec)
module_spec.loader.exec_module(split_wasm)


def late(calls, names, entries, roots=("Report",), callers=("RunTask",), classes=()):
    layout = split_wasm.Layout()
    layout.entries = set(entries)
    callees = {}
    for caller, callee in calls:
        callees.setdefault(caller, set()).add(callee)
    moved = split_wasm.late_functions(layout, dict(enumerate(names)), callees, list(roots), list(callers),
                                      list(classes))
    return sorted(names[function] for function in moved)


class LateFunctions(unittest.TestCase):
    # 0 main (the start), 1 RunTask (called from main), 2 Report, 3 Format,
    # 4 Shared, 5 Callback (in the table), 6 Deeper
    NAMES = ["main", "RunTask()", "Report(x)", "Format", "Shared", "Callback", "Deeper"]

    def test_cases(self):
        base = [(0, 1), (1, 2), (2, 3), (3, 6)]
        cases = [
            ("what only the late function reaches moves with it",
             base, [0], ["Deeper", "Format", "Report(x)"]),
            ("a function the start reaches too stays",
             base + [(2, 4), (0, 4)], [0], ["Deeper", "Format", "Report(x)"]),
            ("reached from another path than the late function, through others, it stays",
             base + [(0, 4), (4, 6)], [0], ["Format", "Report(x)"]),
            ("a table entry stays, and so does what it reaches",
             base + [(2, 5), (5, 6)], [0, 5], ["Format", "Report(x)"]),
            ("a late function called from an unnamed caller stays, with what it reaches",
             base + [(4, 2), (0, 4)], [0], []),
            ("a late function in the table (called through its slot) still moves",
             base, [0, 2], ["Deeper", "Format", "Report(x)"]),
        ]
        for why, calls, entries, expected in cases:
            with self.subTest(why):
                self.assertEqual(late(calls, self.NAMES, entries), expected)

    def test_a_class_names_its_members_and_its_lambdas_callbacks_as_callers(self):
        names = ["main", "CScript::Shot(int)", "std::__2::__function::__func<CScript::Queue()::$_0, int>::operator()()",
                 "Png(x)", "Other::Shot(int)"]
        through_member = late([(0, 1), (1, 3)], names, [0], roots=("Png",), callers=(), classes=("CScript",))
        through_lambda = late([(0, 2), (2, 3)], names, [0], roots=("Png",), callers=(), classes=("CScript",))
        through_other = late([(0, 4), (4, 3)], names, [0], roots=("Png",), callers=(), classes=("CScript",))
        self.assertEqual((through_member, through_lambda, through_other), (["Png(x)"], ["Png(x)"], []))

    def test_a_function_inlined_into_its_caller_is_found_by_the_callbacks_it_made(self):
        # Export was inlined into the task's callback; its own callback (in the
        # table, called through its slot) and what it reaches move.
        names = ["main", "std::__2::__function::__func<CApp::CApp()::$_1, int>::operator()()",
                 "std::__2::__function::__func<Export(x)::$_0, bool>::operator()()", "WriteCsv", "Exported(y)"]
        calls = [(0, 1), (2, 3)]
        self.assertEqual(late(calls, names, [0, 1, 2], roots=("Export",), callers=(), classes=("CApp",)),
                         ["WriteCsv", "std::__2::__function::__func<Export(x)::$_0, bool>::operator()()"])

    def test_a_name_is_a_whole_c_name_or_a_cpp_name_before_its_parameters(self):
        names = ["main", "RunTask()", "Report(x)", "ReportAll(y)", "deflate", "deflateEnd"]
        calls = [(0, 1), (1, 2), (1, 3), (1, 4), (1, 5)]
        self.assertEqual(late(calls, names, [0], roots=("Report", "deflate")), ["Report(x)", "deflate"])

    def test_a_name_missing_from_the_program_fails_the_split(self):
        # A function renamed in the sources but not in the list, or the other way round.
        for roots, callers, classes in [(("Missing",), ("RunTask",), ()), (("Report",), ("RunTasks",), ()),
                                        (("Report",), ("RunTask",), ("CRenamed",)), (("Repo",), ("RunTask",), ())]:
            with self.subTest(roots=roots, callers=callers, classes=classes):
                with self.assertRaises(SystemExit) as failure:
                    late([(0, 1), (1, 2)], self.NAMES, [0], roots, callers, classes)
                self.assertIn("not in the program", str(failure.exception))


if __name__ == "__main__":
    unittest.main()
