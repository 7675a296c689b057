// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history's costs: the time the loop spends recording one answer (each
// answer its own commit), the report over a long history, and the file's
// size per answer. A small harness: each figure is a distribution of plain
// clock readings.
//
//   bench_history [ANSWERS_RECORDED [ANSWERS_IN_REPORT [PAUSE_MS]]]   (20000, 1000000; 0: no report; 0)
//
// PAUSE_MS between recorded answers lets the log thread's checkpoints finish
// between them, as they do when a child answers every few seconds.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/history/CsvExport.h"
#include "app/history/HistoryCommands.h"
#include "app/history/HistoryRecorder.h"
#include "app/history/HistorySchema.h"
#include "app/history/HistoryStore.h"
#include "platform/system/WallClock.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void PrintDistribution(const char* what, std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    auto at = [&](double q) { return values[std::min(values.size() - 1, size_t(q * double(values.size())))]; };
    std::printf("%s: median %.3f ms, p90 %.3f, p99 %.3f, p99.9 %.3f, max %.3f over %zu\n", what, at(0.5), at(0.9),
                at(0.99), at(0.999), values.back(), values.size());
}

// Problems as a child meets them across the modes and levels, some wrong.
HistoryProblem RandomProblem(std::mt19937& random, bool& right, int32_t& given)
{
    HistoryProblem p;
    p.mode = int32_t(random() % 4);
    p.level = int32_t(random() % 6) + 1;
    if (p.mode == 0) {
        p.pictures = int32_t(random() % 9) + 1;
        p.expected = p.pictures * (p.level > 3 ? 5 : 1);
    } else {
        const int32_t span = p.level == 1 || p.level == 4 ? 10 : p.level == 2 || p.level == 5 ? 100 : 1000;
        p.operatorSign = p.mode == 3 ? int32_t(random() % 2) + 1 : p.mode;
        p.op1 = int32_t(random() % uint32_t(span));
        p.op2 = int32_t(random() % uint32_t(span));
        if (p.operatorSign == HistoryOperatorMinus && p.op2 > p.op1)
            std::swap(p.op1, p.op2);
        if (p.level > 3)
            p.op3 = 0;
        p.expected = p.operatorSign == HistoryOperatorPlus ? p.op1 + p.op2 : p.op1 - p.op2;
    }
    right = random() % 5 != 0;
    given = right ? p.expected : p.expected + 1;
    return p;
}

void BenchRecording(const std::string& folder, int count, int pauseMs)
{
    const std::string path = folder + "/record.sqlite";
    CHistoryRecorder recorder;
    recorder.Start(path, false);
    if (!recorder.IsRecording()) {
        std::printf("the history could not be opened\n");
        return;
    }
    std::mt19937 random(1);
    std::vector<double> times;
    times.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        bool right = false;
        int32_t given = 0;
        const HistoryProblem problem = RandomProblem(random, right, given);
        const Clock::time_point start = Clock::now();
        recorder.Answer(problem, given, right, false, 1);
        times.push_back(Ms(Clock::now() - start));
        if (pauseMs > 0)
            ::usleep(useconds_t(pauseMs) * 1000);
    }
    recorder.Stop();
    PrintDistribution(pauseMs > 0 ? "recording one answer, paced"
                                  : "recording one answer (a commit each, write-ahead log, normal sync)",
                      times);
}

// The first answer given right after the start on a version 1 history of
// `count` answers, which the opening thread checks and upgrades: the time the
// loop spends in that answer, and how long the whole opening took.
void BenchFirstAnswerDuringUpgrade(const std::string& folder, int count)
{
    const std::string path = folder + "/older.sqlite";
    {
        CSqliteDb db;
        std::string error;
        db.Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        HistorySchema::Upgrade(db, 1, error);
        const std::string fill =
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(count) +
            ") INSERT INTO answer(at_ms, offset_min, mode, level, op1, operator, op2, expected, given, is_right, try, "
            "ms) SELECT 1766000000000 + i * 30000, 0, 1 + i % 3, 1 + i % 6, i % 10, 1, i % 7, i % 10 + i % 7, "
            "i % 10 + i % 7, i % 5 != 0, 1, 800 + i % 9000 FROM n";
        db.Exec(fill.c_str());
    }
    CHistoryRecorder recorder;
    const Clock::time_point start = Clock::now();
    recorder.Start(path, true);
    HistoryProblem problem;
    problem.mode = 1;
    problem.level = 1;
    problem.op1 = 2;
    problem.op2 = 3;
    problem.operatorSign = HistoryOperatorPlus;
    problem.expected = 5;
    const Clock::time_point answered = Clock::now();
    recorder.Answer(problem, 5, true, false, 1);
    const double answerMs = Ms(Clock::now() - answered);
    const bool recording = recorder.IsRecording();
    std::printf("first answer during the upgrade of %d answers: %.3f ms in the loop; opening (check and upgrade) "
                "done after %.0f ms (%s)\n",
                count, answerMs, Ms(Clock::now() - start), recording ? "recording" : "not recording");
    recorder.Stop();
}

// The two whole-file checks the store could run when it opens a history.
void BenchChecks(const std::string& path)
{
    for (const char* check : {"PRAGMA quick_check", "PRAGMA integrity_check"}) {
        std::vector<double> times;
        for (int run = 0; run < 3; ++run) {
            CSqliteDb db;
            db.Open(path, SQLITE_OPEN_READONLY);
            const Clock::time_point start = Clock::now();
            CSqliteStatement statement(db.Handle(), check);
            const bool ok = statement.Step() == SQLITE_ROW && statement.Text(0) == "ok";
            times.push_back(Ms(Clock::now() - start));
            if (!ok)
                std::printf("%s did not say ok\n", check);
        }
        PrintDistribution(check, times);
    }
}

void BenchReport(const std::string& folder, int count)
{
    const std::string path = folder + "/report.sqlite";
    {
        CHistoryStore store;
        if (store.Open(path) != CHistoryStore::OpenResult::Opened) {
            std::printf("the history could not be made: %s\n", store.Problem().c_str());
            return;
        }
        const WallClockReading now = ReadWallClock();
        std::mt19937 random(2);
        const Clock::time_point start = Clock::now();
        sqlite3_exec(store.Handle(), "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < count; ++i) {
            HistoryAnswer answer;
            answer.problem = RandomProblem(random, answer.right, answer.given);
            // Spread over the last year, oldest first.
            answer.at = {now.utcMs - int64_t(count - i) * (365LL * 86400000 / count), now.offsetMinutes};
            answer.milliseconds = 800 + int64_t(random() % 9000);
            store.AddAnswer(answer);
            if (i % 200 == 0) {
                store.AddLevelRaise({answer.at, answer.problem.mode, 1, 2});
                store.StartQuiz({answer.at, 3, 2, 10, 2});
                store.EndQuiz({8, 2, 90, true});
            }
        }
        sqlite3_exec(store.Handle(), "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_exec(store.Handle(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        std::printf("made a history of %d answers in %.1f s\n", count, Ms(Clock::now() - start) / 1000.0);
    }
    std::printf("file size: %.1f MiB, %.1f bytes per answer\n", double(fs::file_size(path)) / 1048576.0,
                double(fs::file_size(path)) / count);
    const WallClockReading now = ReadWallClock();
    std::vector<double> times;
    size_t pageSize = 0;
    for (int run = 0; run < 7; ++run) {
        std::string html, problem;
        const Clock::time_point start = Clock::now();
        if (!RenderHistoryReport(path, {now.utcMs, now.offsetMinutes}, html, problem)) {
            std::printf("the report failed: %s\n", problem.c_str());
            return;
        }
        times.push_back(Ms(Clock::now() - start));
        pageSize = html.size();
    }
    PrintDistribution("report (open, read the totals, write the page)", times);
    std::printf("report page: %zu bytes\n", pageSize);
    BenchChecks(path);
    const std::string csv = folder + "/answers.csv";
    const Clock::time_point start = Clock::now();
    const int exported = ExportHistoryCsv(path, csv, stderr);
    std::printf("CSV export of every answer: %.0f ms, %.1f MiB (%s)\n", Ms(Clock::now() - start),
                double(fs::file_size(csv)) / 1048576.0, exported == 0 ? "ok" : "failed");
}

}  // namespace

int main(int argc, char** argv)
{
    const int recorded = argc > 1 ? std::atoi(argv[1]) : 20000;
    const int inReport = argc > 2 ? std::atoi(argv[2]) : 1000000;
    const int pauseMs = argc > 3 ? std::atoi(argv[3]) : 0;
    std::string folder = (fs::temp_directory_path() / "sumbee-history-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr)
        return 1;
    BenchRecording(folder, recorded, pauseMs);
    if (inReport > 0) {
        BenchFirstAnswerDuringUpgrade(folder, inReport);
        BenchReport(folder, inReport);
    }
    fs::remove_all(folder);
    return 0;
}
