// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/Sqlite.h"

// Wraps SQLite's connection and prepared statements so that each object holds at most one handle
// and gives it up before taking another. A statement is prepared, bound, stepped and read by
// column, then reset before it is bound again. Failures come back as SQLite's result codes, and a
// statement that could not be prepared stays null, which Step reports as an error.
int CSqliteDb::Open(const std::string& path, int flags)
{
    Close();
    return sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
}

void CSqliteDb::Close()
{
    if (db != nullptr)
        sqlite3_close_v2(db);
    db = nullptr;
}

int CSqliteDb::Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

int64_t CSqliteDb::QueryInt(const char* sql, int64_t fallback)
{
    CSqliteStatement statement(db, sql);
    // A failed prepare shows up here too, as Step then returns SQLITE_MISUSE, so bad SQL also
    // gives the fallback.
    if (statement.Step() != SQLITE_ROW)
        return fallback;
    return statement.Int(0);
}

std::string CSqliteDb::Error() const { return db != nullptr ? sqlite3_errmsg(db) : "out of memory"; }

void CSqliteStatement::Finalize()
{
    // Finalizing nothing is harmless to SQLite, but in the browser SQLite's
    // code arrives after the first frame, and a store closed before then
    // must not call into it.
    if (stmt != nullptr)
        sqlite3_finalize(stmt);
    stmt = nullptr;
}

int CSqliteStatement::Prepare(sqlite3* db, const char* sql)
{
    Finalize();
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
}

CSqliteStatement& CSqliteStatement::Bind(int index, int64_t value)
{
    sqlite3_bind_int64(stmt, index, value);
    return *this;
}

CSqliteStatement& CSqliteStatement::BindNull(int index)
{
    sqlite3_bind_null(stmt, index);
    return *this;
}

CSqliteStatement& CSqliteStatement::BindText(int index, const std::string& value)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the string may be gone before Step
    // runs.
    sqlite3_bind_text(stmt, index, value.data(), int(value.size()), SQLITE_TRANSIENT);
    return *this;
}

int CSqliteStatement::Step() { return stmt != nullptr ? sqlite3_step(stmt) : SQLITE_MISUSE; }

void CSqliteStatement::Reset()
{
    // A statement that has been stepped refuses new bindings until it is reset.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
}

std::string CSqliteStatement::Text(int column) const
{
    const unsigned char* text = sqlite3_column_text(stmt, column);
    // SQL NULL becomes an empty string; IsNull tells the two apart.
    return text != nullptr ? reinterpret_cast<const char*>(text) : std::string();
}
