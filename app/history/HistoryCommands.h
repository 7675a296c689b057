// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/history/CsvExport.h"
#include "app/history/HistoryRecords.h"
#include "app/history/ReportData.h"

// The history's command-line tasks for parents. Each returns the program's
// exit code (0 when done) and says what went wrong on `err` in one line.
// "-" as a file means standard output.

// Writes the report of the history at `historyPath` as of `now` into `file`;
// a `child` named (one of several) is named in its texts.
int WriteHistoryReport(const std::string& historyPath, const std::string& file, const HistoryTime& now,
                       FILE* err, const std::string& child = {});
// The report as a string; false, with the reason, when the history cannot be read.
bool RenderHistoryReport(const std::string& historyPath, const HistoryTime& now, std::string& html,
                         std::string& problem, const std::string& child = {});

// The report's data of the history at `historyPath`, with the files of it
// kept aside; false, with the reason, when it cannot be read.
bool LoadHistoryReport(const std::string& historyPath, const HistoryTime& now, ReportData& data,
                       std::string& problem);

// Writes the family's page (RenderFamilyReportHtml) of the children, in order.
struct FamilyMember {
    std::string name;
    std::string historyPath;
};
int WriteFamilyReport(const std::vector<FamilyMember>& family, const std::string& file, const HistoryTime& now,
                      FILE* err);

// Writes the class's page (ClassData.h) of the CSV `exports` of many
// devices into `file`. Files and rows it cannot use are told on `err` by
// file and line and left out; the page is written all the same.
int WriteClassReport(const std::vector<std::string>& exports, const std::string& file, const HistoryTime& now,
                     FILE* err);

// Writes every answer of `child` as CSV into `file`.
int ExportHistoryCsv(const std::string& historyPath, const std::string& file, FILE* err, const CsvChild& child = {});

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
