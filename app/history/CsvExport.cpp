// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/CsvExport.h"

namespace {

constexpr const char* Columns[] = {
    "answered_at_utc", "utc_offset_minutes", "session", "practice", "quiz", "mode", "level",
    "pictures",        "operand1",           "operator", "operand2", "operand3", "correct_answer",
    "answer_given",    "right",              "try",      "milliseconds", "answer_as_typed", "digits_missing",
};

// The time in ISO 8601 with milliseconds; mode and operator by name.
constexpr const char* Query =
    "SELECT strftime('%Y-%m-%dT%H:%M:%fZ', at_ms / 1000.0, 'unixepoch'), offset_min, session_id, "
    "CASE WHEN quiz_id IS NULL THEN 'practice' ELSE 'quiz' END, quiz_id, "
    "CASE mode WHEN 0 THEN 'Count' WHEN 1 THEN 'Add' WHEN 2 THEN 'Sub' WHEN 3 THEN 'Mix' ELSE mode END, level, "
    "pictures, op1, CASE operator WHEN 1 THEN '+' WHEN 2 THEN '-' END, op2, op3, expected, given, is_right, try, ms, "
    "typed, missing_digits FROM answer ORDER BY id";

}  // namespace

std::string CsvField(const std::string& value)
{
    if (value.find_first_of(",\"\r\n") == std::string::npos)
        return value;
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

bool WriteAnswersCsv(CSqliteDb& db, FILE* out, std::string& error)
{
    constexpr int ColumnCount = int(std::size(Columns));
    std::string line;
    for (int i = 0; i < ColumnCount; ++i) {
        if (i > 0)
            line += ',';
        line += Columns[i];
    }
    line += "\r\n";
    bool written = std::fputs(line.c_str(), out) >= 0;
    CSqliteStatement rows(db.Handle(), Query);
    int code = SQLITE_DONE;
    while (written && (code = rows.Step()) == SQLITE_ROW) {
        line.clear();
        for (int i = 0; i < ColumnCount; ++i) {
            if (i > 0)
                line += ',';
            if (!rows.IsNull(i))
                line += CsvField(rows.Text(i));
        }
        line += "\r\n";
        written = std::fwrite(line.data(), 1, line.size(), out) == line.size();
    }
    if (written && code != SQLITE_DONE) {
        error = db.Error();
        return false;
    }
    if (!written || std::fflush(out) != 0 || std::ferror(out)) {
        error = "the file could not be written";
        return false;
    }
    return true;
}
