// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/history/HistoryRecords.h"

// The history's command-line tasks for parents. Each returns the program's
// exit code (0 when done) and says what went wrong on `err` in one line.
// "-" as a file means standard output.

// Writes the report of the history at `historyPath` as of `now` into `file`.
int WriteHistoryReport(const std::string& historyPath, const std::string& file, const HistoryTime& now,
                       FILE* err);
// The report as a string; false, with the reason, when the history cannot be read.
bool RenderHistoryReport(const std::string& historyPath, const HistoryTime& now, std::string& html,
                         std::string& problem);

// Writes every answer as CSV into `file`.
int ExportHistoryCsv(const std::string& historyPath, const std::string& file, FILE* err);

// Deletes the whole history after `in` answers yes to the question on `out`
// (or at once when `assumeYes`). The caller holds the run lock.
int ForgetHistory(const std::string& historyPath, bool assumeYes, FILE* in, FILE* out, FILE* err);

// What forgetting the history at a path deletes: the history (when it is
// there) and the copies of a damaged history kept aside beside it.
struct ForgetPlan {
    bool historyThere = false;
    std::vector<std::string> keptAside;
    bool Nothing() const { return !historyThere && keptAside.empty(); }
};
ForgetPlan PlanForgetting(const std::string& historyPath);
// The sentence that names the copies kept aside (empty without any).
std::string KeptAsideSentence(const ForgetPlan& plan);
// Deletes what `plan` names, with the journals a killed run left; the caller
// asked first and holds the run lock.
int ForgetPlanned(const std::string& historyPath, const ForgetPlan& plan, FILE* err);
