// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The code the web version fetches after the first frame, besides SQLite
// (scripts/split-wasm.py): whatever only the functions named by
// SUMBEE_LATE_FUNCTION (or SUMBEE_LATE_INTERNAL) reach, which in turn only the functions and classes
// named by SUMBEE_LATE_CALLER and SUMBEE_LATE_CLASS call (the history's
// report and export, and a scripted run's screenshots). cmake/Web.cmake reads
// the names from the lines below. Each line but SUMBEE_LATE_INTERNAL's makes
// the compiler look the name up, so a function renamed without its line here
// fails every build instead of silently moving its code back into the first
// file; the split then fails when any name is not in the link.
#include <png.h>
#include <zlib.h>

#include "app/TrainerApp.h"
#include "app/WebChildren.h"
#include "app/history/HistoryCommands.h"
#include "platform/automation/ScriptInterpreter.h"

#define SUMBEE_LATE_FUNCTION(function) static_assert(sizeof(&function) > 0, #function)
#define SUMBEE_LATE_CALLER(function) static_assert(sizeof(&function) > 0, #function)
#define SUMBEE_LATE_CLASS(type) static_assert(sizeof(type) > 0, #type)
#define SUMBEE_LATE_INTERNAL(function) static_assert(sizeof(#function) > 1)

// The history's report and export.
SUMBEE_LATE_FUNCTION(LoadHistoryReport);
SUMBEE_LATE_FUNCTION(ExportHistoryCsv);
// The PNG writer and its compressor, which only screenshots use.
SUMBEE_LATE_FUNCTION(png_create_write_struct);
SUMBEE_LATE_FUNCTION(png_write_info);
SUMBEE_LATE_FUNCTION(png_write_row);
SUMBEE_LATE_FUNCTION(png_write_end);
SUMBEE_LATE_FUNCTION(png_destroy_write_struct);
SUMBEE_LATE_FUNCTION(deflate);
SUMBEE_LATE_FUNCTION(deflateReset);
SUMBEE_LATE_FUNCTION(deflateEnd);
// The compressor's strategies, which deflate calls through a table: no
// header declares them, so only the split checks that the link has them.
SUMBEE_LATE_INTERNAL(deflate_stored);
SUMBEE_LATE_INTERNAL(deflate_fast);
SUMBEE_LATE_INTERNAL(deflate_slow);

// The page runs the report and the export through the application's tasks,
// and screenshots come only from the script interpreter (its members and the
// callbacks it makes of its lambdas), after the second file is in place.
// The host calls them through the callbacks the application registers for
// its tasks (CTrainerApp::ReportTask, CTrainerApp::ExportCsvTask), into which
// the link's optimiser inlines the tasks: the application's members and
// callbacks are the callers.
SUMBEE_LATE_CLASS(CTrainerApp);
SUMBEE_LATE_CLASS(CScriptInterpreter);
// The grown-ups' panel asks for each child's report, answers and history
// through calls of its own, made only once the second file is in place.
SUMBEE_LATE_CALLER(sumbee_web_child_report);
SUMBEE_LATE_CALLER(sumbee_web_child_csv);
SUMBEE_LATE_CALLER(sumbee_web_forget_child_history);
SUMBEE_LATE_CALLER(sumbee_web_merge_history_file);
