// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/history/HistoryRecords.h"
#include "app/history/Sqlite.h"

namespace history_test {

namespace fs = std::filesystem;

// A folder of its own for each test, removed afterwards.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "sumbee-history-XXXXXX").string();
        const char* made = ::mkdtemp(pattern.data());
        EXPECT_NE(made, nullptr);
        path = pattern;
    }
    ~TempFolder()
    {
        std::error_code error;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(path, error);
    }
    const std::string& Path() const { return path; }
    std::string File(const std::string& name) const { return path + "/" + name; }

private:
    std::string path;
};

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::vector<std::string> FolderNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Noon UTC on 17 December 2026, and a moment `days` later.
constexpr int64_t Noon = 1797508800000;
constexpr int64_t DayMs = 86400000;
inline HistoryTime At(int64_t days, int64_t ms = 0) { return {Noon + days * DayMs + ms, 0}; }

inline HistoryProblem Sum(int32_t a, int32_t op, int32_t b, int32_t mode = 1, int32_t level = 1)
{
    HistoryProblem p;
    p.mode = mode;
    p.level = level;
    p.op1 = a;
    p.op2 = b;
    p.operatorSign = op;
    p.expected = op == HistoryOperatorPlus ? a + b : a - b;
    return p;
}

inline HistoryAnswer Answered(const HistoryProblem& problem, int32_t given, int64_t ms = 2000, HistoryTime at = At(0))
{
    HistoryAnswer answer;
    answer.at = at;
    answer.problem = problem;
    answer.given = given;
    answer.right = given == problem.expected;
    answer.milliseconds = ms;
    return answer;
}

inline std::string IntegrityOf(const std::string& path)
{
    CSqliteDb db;
    // Read-write, as a program that opens it next would: a log left by a
    // killed writer is taken into the file first.
    if (db.Open(path, SQLITE_OPEN_READWRITE) != SQLITE_OK)
        return db.Error();
    CSqliteStatement check(db.Handle(), "PRAGMA integrity_check");
    return check.Step() == SQLITE_ROW ? check.Text(0) : db.Error();
}

inline int64_t CountOf(const std::string& path, const char* sql)
{
    CSqliteDb db;
    if (db.Open(path, SQLITE_OPEN_READWRITE) != SQLITE_OK)
        return -1;
    return db.QueryInt(sql, -1);
}

inline int64_t CountOf(const std::string& path, const std::string& sql) { return CountOf(path, sql.c_str()); }

}  // namespace history_test
