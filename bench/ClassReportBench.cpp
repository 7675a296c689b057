// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The class's page over the exports of many devices: the whole task (read
// each file, parse, merge, count duplicates, write the page) for a class of
// FILES exports of ROWS answers each, at the sizes given, each timed ROUNDS
// times. Linear in the rows shows as the same time per row at each size.
//
//   bench_class_report [FILES [ROUNDS [ROWS...]]]   (30, 5, 5000 10000 20000)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/history/HistoryCommands.h"
#include "platform/system/WallClock.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int64_t DayMs = 24 * 60 * 60 * 1000;

std::string Utc(int64_t ms)
{
    const time_t seconds = time_t(ms / 1000);
    struct tm parts {};
    gmtime_r(&seconds, &parts);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, int(ms % 1000));
    return text;
}

// An export as a tablet writes it: a year of answers, sums and differences.
void WriteExport(const std::string& path, int device, int rows, int64_t nowMs, std::mt19937& random)
{
    std::ofstream out(path, std::ios::binary);
    out << "child,child_key,answered_at_utc,utc_offset_minutes,session,practice,quiz,mode,level,pictures,operand1,"
           "operator,operand2,operand3,correct_answer,answer_given,right,try,milliseconds,answer_as_typed,"
           "digits_missing\r\n";
    char key[48];
    std::snprintf(key, sizeof key, "%032x-1", device + 1);
    int64_t at = nowMs - 365 * DayMs;
    for (int i = 0; i < rows; ++i) {
        at += int64_t(random() % (2 * 365 * DayMs / rows)) + 1;
        const bool add = random() % 2 == 0;
        int a = int(random() % 10), b = int(random() % 10);
        if (!add && b > a)
            std::swap(a, b);
        const int expected = add ? a + b : a - b;
        const bool right = random() % 5 != 0;
        const int given = right ? expected : expected + 1;
        out << "Child 1," << key << "," << Utc(at) << ",60," << i / 40 + 1 << ",practice,," << (add ? "Add" : "Sub")
            << "," << 1 + int(random() % 5) << ",," << a << "," << (add ? "+" : "-") << "," << b << ",," << expected
            << "," << given << "," << (right ? 1 : 0) << ",1," << 500 + int(random() % 9000) << "," << given
            << ",0\r\n";
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const int files = argc > 1 ? std::atoi(argv[1]) : 30;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    std::vector<int> sizes;
    for (int i = 3; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {5000, 10000, 20000};
    const WallClockReading clock = ReadWallClock();
    const HistoryTime now{clock.utcMs, clock.offsetMinutes};
    std::string pattern = (fs::temp_directory_path() / "sumbee-class-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        return 1;
    const std::string folder = pattern;
    for (const int rows : sizes) {
        std::mt19937 random{unsigned(rows)};
        std::vector<std::string> exports;
        for (int device = 0; device < files; ++device) {
            exports.push_back(folder + "/tablet" + std::to_string(device) + ".csv");
            WriteExport(exports.back(), device, rows, now.utcMs, random);
        }
        std::vector<double> times;
        for (int round = 0; round < rounds; ++round) {
            const auto start = Clock::now();
            if (WriteClassReport(exports, folder + "/class.html", now, stderr) != 0)
                return 1;
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2];
        const double total = double(files) * rows;
        std::printf("class report, %d files of %d answers (%.0f rows, %.1f MiB): median %.1f ms, min %.1f, max %.1f "
                    "over %d; %.3f us per row\n",
                    files, rows, total, double(fs::file_size(exports[0])) * files / 1048576.0, median, times.front(),
                    times.back(), rounds, median * 1000.0 / total);
    }
    fs::remove_all(folder);
    return 0;
}
