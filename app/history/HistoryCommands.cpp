// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/HistoryCommands.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "app/history/CsvExport.h"
#include "app/history/HistoryReader.h"
#include "app/history/HistoryStore.h"
#include "app/history/ReportData.h"
#include "app/history/ReportHtml.h"

namespace {

constexpr int ExitDone = 0;
constexpr int ExitFailed = 1;

// Writes through `write` into `file`, or standard output for "-". A file is
// written under a temporary name and renamed into place, so an interrupted
// export never leaves half a file under the name asked for.
template <typename Write>
bool WriteOutput(const std::string& file, Write write, std::string& problem)
{
    if (file == "-") {
        const bool written = write(std::cout, problem);
        std::cout.flush();
        return written && std::cout.good();
    }
    const std::string temporary = file + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            problem = "cannot write " + temporary;
            return false;
        }
        if (!write(out, problem) || !out.flush()) {
            if (problem.empty())
                problem = "cannot write " + temporary;
            out.close();
            std::filesystem::remove(temporary);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        problem = "cannot write " + file + ": " + error.message();
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace

bool RenderHistoryReport(const std::string& historyPath, const HistoryTime& now, std::string& html,
                         std::string& problem)
{
    CSqliteDb db;
    ReportData data;
    if (!OpenHistoryForReading(historyPath, db, problem) || !LoadReportData(db, now, data, problem))
        return false;
    html = RenderReportHtml(data);
    return true;
}

int WriteHistoryReport(const std::string& historyPath, const std::string& file, const HistoryTime& now,
                       std::ostream& err)
{
    std::string html;
    std::string problem;
    if (!RenderHistoryReport(historyPath, now, html, problem)) {
        err << "sumbee: cannot read the history in " << historyPath << ": " << problem << "\n";
        return ExitFailed;
    }
    auto write = [&](std::ostream& out, std::string&) { return bool(out << html); };
    if (!WriteOutput(file, write, problem)) {
        err << "sumbee: " << problem << "\n";
        return ExitFailed;
    }
    return ExitDone;
}

int ExportHistoryCsv(const std::string& historyPath, const std::string& file, std::ostream& err)
{
    CSqliteDb db;
    std::string problem;
    if (!OpenHistoryForReading(historyPath, db, problem)) {
        err << "sumbee: cannot read the history in " << historyPath << ": " << problem << "\n";
        return ExitFailed;
    }
    auto write = [&](std::ostream& out, std::string& writeProblem) { return WriteAnswersCsv(db, out, writeProblem); };
    if (!WriteOutput(file, write, problem)) {
        err << "sumbee: " << problem << "\n";
        return ExitFailed;
    }
    return ExitDone;
}

int ForgetHistory(const std::string& historyPath, bool assumeYes, std::istream& in, std::ostream& out,
                  std::ostream& err)
{
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(historyPath, error))) {
        out << "There is no history to forget in " << historyPath << ".\n";
        return ExitDone;
    }
    if (!assumeYes) {
        out << "Delete every answer Sumbee has kept in " << historyPath
            << "? This cannot be undone. Type yes to delete: " << std::flush;
        std::string answer;
        std::getline(in, answer);
        if (answer != "yes" && answer != "y" && answer != "Yes" && answer != "YES") {
            out << "Nothing was deleted.\n";
            return ExitFailed;
        }
    }
    CHistoryStore store;
    if (store.Open(historyPath) != CHistoryStore::OpenResult::Opened) {
        err << "sumbee: cannot forget the history in " << historyPath << ": " << store.Problem() << "\n";
        return ExitFailed;
    }
    if (!store.Kept().empty())
        out << "The file there was not a usable history; it is kept as " << store.Kept() << ".\n";
    if (!store.Forget()) {
        err << "sumbee: cannot forget the history in " << historyPath << ": " << store.Problem() << "\n";
        return ExitFailed;
    }
    out << "The history is deleted.\n";
    return ExitDone;
}
