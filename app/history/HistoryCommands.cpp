// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/HistoryCommands.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "app/history/ClassHtml.h"
#include "app/history/CsvExport.h"
#include "app/history/HistoryJournal.h"
#include "app/history/HistoryReader.h"
#include "app/history/HistoryStore.h"
#include "app/history/OutputFile.h"
#include "app/history/ReportData.h"
#include "app/history/ReportHtml.h"
#include "platform/system/Translation.h"

namespace {

// Runs the history's tasks for parents: reports, the CSV export and forgetting. A report first
// loads its data, then renders the whole page in memory, and only then goes through
// WriteReportFile to the output, while the CSV is written row by row from the open database.
// Forgetting makes a plan, asks, and then deletes. Reasons for a failure travel up as `problem`
// strings until the task that returns the exit code prints them on `err`.
constexpr int ExitDone = 0;
// Also returned when the question in ForgetHistory is not answered with yes, so the code alone
// does not tell a refusal from an error.
constexpr int ExitFailed = 1;

// One line of `in`, without its line end (empty at the end of the input).
std::string ReadLine(FILE* in)
{
    std::string line;
    // `c` stays an int until EOF is ruled out: as a char, the byte 0xFF could pass for the end of
    // the input.
    for (int c = std::fgetc(in); c != EOF && c != '\n'; c = std::fgetc(in))
        line += char(c);
    return line;
}

// SQLite's message for a damaged file becomes a sentence for parents.
std::string ReadingProblem(const CSqliteDb& db, const std::string& problem)
{
    // sqlite3_errcode tells of the latest call on the connection, so this has to run before
    // anything else uses `db`.
    return db.IsOpen() && IsHistoryDamage(sqlite3_errcode(db.Handle())) ? DamagedHistorySentence() : problem;
}

// A translated sentence with the names, separated by commas, in its place.
std::string FilledIn(const std::string& sentence, const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + name;
    std::string text = sentence;
    const size_t at = text.find("%s");
    // Only the first mark is replaced, and a translation without one is returned unchanged,
    // without the names. With "a" and "b", "deleted: %s." becomes "deleted: a, b."
    if (at != std::string::npos)
        text.replace(at, 2, list);
    return text;
}

// Prints the one line that says why a task failed.
void SayFailure(FILE* err, const std::string& line)
{
    std::fprintf(err, "sumbee: %s\n", line.c_str());
}

}  // namespace

// A history that does not exist is no failure: OpenHistoryForReading then opens an empty one in
// memory, and the report has no answers.
bool LoadHistoryReport(const std::string& historyPath, const HistoryTime& now, ReportData& data,
                       std::string& problem)
{
    CSqliteDb db;
    if (!OpenHistoryForReading(historyPath, db, problem))
        return false;
    if (!LoadReportData(db, now, data, problem)) {
        // Only problems after the opening need this wording; OpenHistoryForReading already words
        // the damage it finds itself.
        problem = ReadingProblem(db, problem);
        return false;
    }
    // These names come from the folder rather than the database, so loading the report data does
    // not bring them.
    data.setAside = CHistoryStore::SetAsideFiles(historyPath);
    return true;
}

bool RenderHistoryReport(const std::string& historyPath, const HistoryTime& now, std::string& html,
                         std::string& problem, const std::string& child)
{
    ReportData data;
    if (!LoadHistoryReport(historyPath, now, data, problem))
        return false;
    html = RenderReportHtml(data, child);
    return true;
}

int WriteReportFile(const std::string& html, const std::string& file, FILE* err)
{
    std::string problem;
    // A short count from fwrite is the only sign of failure here; the callback's own problem
    // string is left unset.
    auto write = [&](FILE* out, std::string&) { return std::fwrite(html.data(), 1, html.size(), out) == html.size(); };
    if (!WriteOutputFile(file, write, problem)) {
        SayFailure(err, problem);
        return ExitFailed;
    }
    return ExitDone;
}

int WriteHistoryReport(const std::string& historyPath, const std::string& file, const HistoryTime& now,
                       FILE* err, const std::string& child)
{
    std::string html;
    std::string problem;
    // Reading and rendering come before the output is touched, so a history that cannot be read
    // leaves an existing `file` as it was.
    if (!RenderHistoryReport(historyPath, now, html, problem, child)) {
        SayFailure(err, "cannot read the history in " + historyPath + ": " + problem);
        return ExitFailed;
    }
    return WriteReportFile(html, file, err);
}

int WriteFamilyReport(const std::vector<FamilyMember>& family, const std::string& file, const HistoryTime& now,
                      FILE* err)
{
    std::vector<ChildReportData> reports;
    for (const FamilyMember& member : family) {
        // The reference holds only until the next emplace_back, which may move the vector's
        // elements, so each turn takes a new one.
        ChildReportData& report = reports.emplace_back();
        report.name = member.name;
        std::string problem;
        if (!LoadHistoryReport(member.historyPath, now, report.data, problem)) {
            SayFailure(err, "cannot read the history in " + member.historyPath + ": " + problem);
            // One unreadable history stops the whole page, so no child is silently left out of it.
            return ExitFailed;
        }
    }
    return WriteReportFile(RenderFamilyReportHtml(reports, now), file, err);
}

int WriteClassReport(const std::vector<std::string>& exports, const std::string& file, const HistoryTime& now,
                     FILE* err)
{
    CClassMerger merger(now);
    for (const std::string& path : exports)
        merger.AddFile(path, err);
    // Finish runs once, after every export has been added. An export that could not be used does
    // not change the exit code; only writing the page does.
    return WriteReportFile(RenderClassReportHtml(merger.Finish()), file, err);
}

int ExportHistoryCsv(const std::string& historyPath, const std::string& file, FILE* err, const CsvChild& child)
{
    CSqliteDb db;
    std::string problem;
    if (!OpenHistoryForReading(historyPath, db, problem)) {
        SayFailure(err, "cannot read the history in " + historyPath + ": " + problem);
        return ExitFailed;
    }
    // Runs inside WriteOutputFile and reads from `db`, which therefore has to stay open until that
    // call returns.
    auto write = [&](FILE* out, std::string& writeProblem) {
        if (WriteAnswersCsv(db, out, writeProblem, child))
            return true;
        // Translated here, while the connection still holds the error of the failed read.
        writeProblem = ReadingProblem(db, writeProblem);
        return false;
    };
    if (!WriteOutputFile(file, write, problem)) {
        SayFailure(err, problem);
        return ExitFailed;
    }
    return ExitDone;
}

ForgetPlan PlanForgetting(const std::string& historyPath)
{
    struct stat status {};
    ForgetPlan plan;
    // lstat does not follow a link, so a link at the path counts as a history even when its target
    // is gone.
    plan.historyThere = lstat(historyPath.c_str(), &status) == 0;
    plan.keptAside = CHistoryStore::SetAsideFiles(historyPath);
    return plan;
}

std::string KeptAsideSentence(const ForgetPlan& plan)
{
    if (plan.keptAside.empty())
        return {};
    return FilledIn(Tr("These files kept aside beside it are deleted too: %s."), plan.keptAside);
}

int ForgetHistory(const std::string& historyPath, bool assumeYes, FILE* in, FILE* out, FILE* err)
{
    // Planned before the question, so that it can name the copies that would go too.
    const ForgetPlan plan = PlanForgetting(historyPath);
    if (plan.Nothing()) {
        std::fprintf(out, "There is no history to forget in %s.\n", historyPath.c_str());
        return ExitDone;
    }
    if (!assumeYes) {
        if (!plan.keptAside.empty())
            std::fprintf(out, "%s\n", KeptAsideSentence(plan).c_str());
        std::fprintf(out, "Delete every answer Sumbee has kept in %s? This cannot be undone. Type yes to delete: ",
                     historyPath.c_str());
        // The question does not end in a newline, so without the flush it could stay in the buffer
        // while ReadLine waits.
        std::fflush(out);
        const std::string answer = ReadLine(in);
        // Only these four spellings delete. The end of the input reads as an empty line and so
        // counts as no.
        if (answer != "yes" && answer != "y" && answer != "Yes" && answer != "YES") {
            std::fputs("Nothing was deleted.\n", out);
            return ExitFailed;
        }
    }
    const int code = ForgetPlanned(historyPath, plan, err);
    if (code == ExitDone)
        std::fputs("The history is deleted.\n", out);
    return code;
}

int ForgetPlanned(const std::string& historyPath, const ForgetPlan& plan, FILE* err)
{
    if (plan.historyThere) {
        // The store lives only in this block, so it is gone before the files beside the history
        // are unlinked.
        CHistoryStore store;
        if (store.Open(historyPath) != CHistoryStore::OpenResult::Opened) {
            SayFailure(err, "cannot forget the history in " + historyPath + ": " + store.Problem());
            return ExitFailed;
        }
        if (!store.Forget()) {
            SayFailure(err, "cannot forget the history in " + historyPath + ": " + store.Problem());
            return ExitFailed;
        }
    }
    // Also a file the opening just put aside.
    const std::string folder = historyPath.substr(0, historyPath.rfind('/') + 1);
    // Listed afresh instead of taken from plan.keptAside, which was filled before the store was
    // opened.
    for (const std::string& name : CHistoryStore::SetAsideFiles(historyPath)) {
        for (const char* companion : {"", "-wal", "-shm", "-journal", "-tie"}) {
            // For "/h/a.db" the folder is "/h/". Without a slash, npos + 1 wraps to 0, the folder
            // is empty and the name stays relative.
            const std::string file = folder + name + companion;
            // Not every copy has every companion, so a missing file counts as deleted. Any other
            // error stops at once and leaves the remaining files.
            if (unlink(file.c_str()) != 0 && errno != ENOENT) {
                SayFailure(err, "cannot delete " + file + ": " + std::strerror(errno));
                return ExitFailed;
            }
        }
    }
    // And the answers a killed run left in its journal, which the next run would fold in.
    for (const std::string& journal : CHistoryJournal::LeftBeside(historyPath, "")) {
        if (unlink(journal.c_str()) != 0 && errno != ENOENT) {
            SayFailure(err, "cannot delete " + journal + ": " + std::strerror(errno));
            return ExitFailed;
        }
    }
    return ExitDone;
}
