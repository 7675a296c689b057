// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/CsvExport.h"

#include "engine/PracticeModes.h"

namespace {

// The child's two columns come first, written from the export's child; the
// rest are read from the history.
constexpr int ChildColumnCount = 2;
constexpr const char* Columns[] = {
    "child",           "child_key",
    "answered_at_utc", "utc_offset_minutes", "session", "practice", "quiz", "mode", "level",
    "pictures",        "operand1",           "operator", "operand2", "operand3", "correct_answer",
    "answer_given",    "right",              "try",      "milliseconds", "answer_as_typed", "digits_missing",
};

// "CASE column WHEN code THEN 'name' ... ELSE otherwise END" over the rows of
// a table. The names are the program's own and hold no quote.
template <typename Row, typename Name>
std::string CaseOf(const char* column, std::span<const Row> rows, Name name, const char* otherwise)
{
    std::string sql = std::string("CASE ") + column;
    for (const Row& row : rows)
        sql += " WHEN " + std::to_string(row.historyCode) + " THEN '" + name(row) + "'";
    return sql + (otherwise != nullptr ? std::string(" ELSE ") + otherwise : std::string()) + " END";
}

// The time in ISO 8601 with milliseconds; mode and operator by name.
std::string Query()
{
    return "SELECT strftime('%Y-%m-%dT%H:%M:%fZ', at_ms / 1000.0, 'unixepoch'), offset_min, session_id, "
           "CASE WHEN quiz_id IS NULL THEN 'practice' ELSE 'quiz' END, quiz_id, " +
           CaseOf("mode", PracticeModes(), [](const PracticeMode& mode) { return mode.name.text; }, "mode") +
           ", level, pictures, op1, " +
           CaseOf("operator", Operations(), [](const Operation& operation) { return operation.csvSign; }, nullptr) +
           ", op2, op3, expected, given, is_right, try, ms, typed, missing_digits FROM answer ORDER BY id";
}

// A whole number, which no spreadsheet takes for a formula.
bool IsPlainNumber(const std::string& value)
{
    const size_t start = !value.empty() && value[0] == '-' ? 1 : 0;
    return value.size() > start && value.find_first_not_of("0123456789", start) == std::string::npos;
}

}  // namespace

std::string SpreadsheetSafe(const std::string& value)
{
    if (value.empty() || value.find_first_of("=+-@\t\r") != 0 || IsPlainNumber(value))
        return value;
    return "'" + value;
}

std::string CsvField(const std::string& value)
{
    if (value.find_first_of(",\"\r\n") == std::string::npos)
        return value;
    std::string quoted = "\"";
    for (char c : value) {
        // A quote inside the field is doubled, so the value 5" long is written as "5"" long".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

bool WriteAnswersCsv(CSqliteDb& db, FILE* out, std::string& error, const CsvChild& child)
{
    constexpr int ColumnCount = int(std::size(Columns)) - ChildColumnCount;
    const std::string childFields = CsvField(SpreadsheetSafe(child.name)) + "," + CsvField(child.key);
    std::string line;
    for (size_t i = 0; i < std::size(Columns); ++i) {
        if (i > 0)
            line += ',';
        line += Columns[i];
    }
    line += "\r\n";
    bool written = std::fputs(line.c_str(), out) >= 0;
    const std::string query = Query();
    CSqliteStatement rows(db.Handle(), query.c_str());
    int code = SQLITE_DONE;
    while (written && (code = rows.Step()) == SQLITE_ROW) {
        line = childFields;
        for (int i = 0; i < ColumnCount; ++i) {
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
