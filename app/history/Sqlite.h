// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <utility>

// Small owners of SQLite's handles, so that every early return closes what
// was opened, and a statement that reads like the SQL it runs.
class CSqliteDb {
public:
    CSqliteDb() = default;
    ~CSqliteDb() { Close(); }
    CSqliteDb(const CSqliteDb&) = delete;
    CSqliteDb& operator=(const CSqliteDb&) = delete;

    // SQLite's result code; the handle is kept (for its message) even on failure.
    int Open(const std::string& path, int flags);
    void Close();
    sqlite3* Handle() const { return db; }
    void Swap(CSqliteDb& other) { std::swap(db, other.db); }
    bool IsOpen() const { return db != nullptr; }
    // Runs statements that return no rows; the result code of the first failure.
    int Exec(const char* sql);
    // One integer from a query that returns one row; `fallback` when none.
    int64_t QueryInt(const char* sql, int64_t fallback = 0);
    std::string Error() const;

private:
    sqlite3* db = nullptr;
};

class CSqliteStatement {
public:
    CSqliteStatement() = default;
    CSqliteStatement(sqlite3* db, const char* sql) { Prepare(db, sql); }
    ~CSqliteStatement() { sqlite3_finalize(stmt); }
    CSqliteStatement(const CSqliteStatement&) = delete;
    CSqliteStatement& operator=(const CSqliteStatement&) = delete;

    int Prepare(sqlite3* db, const char* sql);
    void Finalize();
    bool IsReady() const { return stmt != nullptr; }
    // Binds parameter `index` (from 1).
    CSqliteStatement& Bind(int index, int64_t value);
    CSqliteStatement& BindNull(int index);
    CSqliteStatement& BindText(int index, const std::string& value);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Resets for the next run, keeping nothing bound.
    void Reset();
    int64_t Int(int column) const { return sqlite3_column_int64(stmt, column); }
    bool IsNull(int column) const { return sqlite3_column_type(stmt, column) == SQLITE_NULL; }
    std::string Text(int column) const;

private:
    sqlite3_stmt* stmt = nullptr;
};
