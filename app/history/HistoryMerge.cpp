// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/HistoryMerge.h"

#include "app/history/HistorySchema.h"
#include "platform/system/File.h"

#include <string>

namespace {

// A session is known by its start, and the events in it by their session
// with their content: a quiz by its start and kind, an answer by its moment,
// problem, answer and time taken, a raise by its moment and levels. Two tabs
// that answer the same problem at the same moment, in the same way, still
// gave two answers: their sessions tell them apart. Events of the other copy
// keep their order; their session and quiz are looked up by the same
// identities in this copy, once those are here.
constexpr const char* MergeSql = R"sql(
INSERT INTO session(started_ms, offset_min, ended_ms)
  SELECT o.started_ms, o.offset_min, o.ended_ms FROM other.session o
  WHERE NOT EXISTS (SELECT 1 FROM session s WHERE s.started_ms = o.started_ms AND s.offset_min = o.offset_min)
  ORDER BY o.id;
UPDATE session SET ended_ms = (SELECT o.ended_ms FROM other.session o
    WHERE o.started_ms = session.started_ms AND o.offset_min = session.offset_min)
  WHERE ended_ms IS NULL;
CREATE TEMP TABLE session_map AS
  SELECT o.id AS other_id, s.id AS id FROM other.session o
  JOIN session s ON s.started_ms = o.started_ms AND s.offset_min = o.offset_min;
INSERT INTO quiz(session_id, started_ms, offset_min, mode, level, items, minutes, right_count, wrong_count, seconds,
                 finished)
  SELECT (SELECT id FROM session_map WHERE other_id = o.session_id), o.started_ms, o.offset_min, o.mode, o.level,
    o.items, o.minutes, o.right_count, o.wrong_count, o.seconds, o.finished FROM other.quiz o
  WHERE NOT EXISTS (SELECT 1 FROM quiz q
    WHERE q.session_id IS (SELECT id FROM session_map WHERE other_id = o.session_id)
    AND q.started_ms = o.started_ms AND q.mode = o.mode AND q.level = o.level)
  ORDER BY o.id;
UPDATE quiz SET (right_count, wrong_count, seconds, finished) = (SELECT o.right_count, o.wrong_count, o.seconds,
    o.finished FROM other.quiz o WHERE (SELECT id FROM session_map WHERE other_id = o.session_id) IS quiz.session_id
    AND o.started_ms = quiz.started_ms AND o.mode = quiz.mode AND o.level = quiz.level)
  WHERE finished IS NULL;
CREATE TEMP TABLE quiz_map AS
  SELECT o.id AS other_id, q.id AS id FROM other.quiz o
  JOIN quiz q ON q.session_id IS (SELECT id FROM session_map WHERE other_id = o.session_id)
    AND q.started_ms = o.started_ms AND q.mode = o.mode AND q.level = o.level;
INSERT INTO answer(session_id, quiz_id, at_ms, offset_min, mode, level, pictures, op1, operator, op2, op3, expected,
                   given, is_right, try, ms@TYPED@)
  SELECT (SELECT id FROM session_map WHERE other_id = o.session_id), (SELECT id FROM quiz_map WHERE other_id = o.quiz_id),
    o.at_ms, o.offset_min, o.mode, o.level, o.pictures, o.op1, o.operator, o.op2, o.op3, o.expected, o.given,
    o.is_right, o.try, o.ms@OTHER_TYPED@ FROM other.answer o
  WHERE NOT EXISTS (SELECT 1 FROM answer a
    WHERE a.session_id IS (SELECT id FROM session_map WHERE other_id = o.session_id)
    AND a.at_ms = o.at_ms AND a.mode = o.mode AND a.level = o.level
    AND a.pictures IS o.pictures AND a.op1 IS o.op1 AND a.operator IS o.operator AND a.op2 IS o.op2
    AND a.op3 IS o.op3 AND a.given = o.given AND a.try = o.try AND a.ms = o.ms)
  ORDER BY o.id;
INSERT INTO level_raise(session_id, at_ms, offset_min, mode, from_level, to_level)
  SELECT (SELECT id FROM session_map WHERE other_id = o.session_id), o.at_ms, o.offset_min, o.mode, o.from_level,
    o.to_level FROM other.level_raise o
  WHERE NOT EXISTS (SELECT 1 FROM level_raise r
    WHERE r.session_id IS (SELECT id FROM session_map WHERE other_id = o.session_id)
    AND r.at_ms = o.at_ms AND r.mode = o.mode AND r.from_level = o.from_level AND r.to_level = o.to_level)
  ORDER BY o.id;
DROP TABLE temp.session_map;
DROP TABLE temp.quiz_map;
)sql";

// What was typed and how many slots were left empty came with version 3: a
// copy of an older version has neither, and its answers come without them.
std::string MergeSqlFor(int otherVersion)
{
    const bool typed = otherVersion >= 3;
    std::string sql = MergeSql;
    const auto fill = [&sql](const std::string& mark, const char* text) {
        sql.replace(sql.find(mark), mark.size(), text);
    };
    fill("@TYPED@", typed ? ", typed, missing_digits" : "");
    fill("@OTHER_TYPED@", typed ? ", o.typed, o.missing_digits" : "");
    return sql;
}

}  // namespace

bool MergeHistory(CHistoryStore& store, const std::string& other, std::string& problem)
{
    if (!store.IsOpen()) {
        problem = "the history is not open";
        return false;
    }
    sqlite3* db = store.Handle();
    CSqliteStatement attach(db, "ATTACH ?1 AS other");
    attach.BindText(1, other);
    if (attach.Step() != SQLITE_DONE) {
        problem = sqlite3_errmsg(db);
        return false;
    }
    attach.Finalize();
    bool merged = false;
    CSqliteStatement application(db, "PRAGMA other.application_id");
    CSqliteStatement version(db, "PRAGMA other.user_version");
    if (application.Step() != SQLITE_ROW || version.Step() != SQLITE_ROW) {
        problem = sqlite3_errmsg(db);
    } else if (application.Int(0) != HistorySchema::ApplicationId || version.Int(0) < 1 ||
               version.Int(0) > HistorySchema::CurrentVersion) {
        problem = other + " is not a history this program can read";
    } else {
        const std::string sql = MergeSqlFor(version.Int(0));
        application.Finalize();
        version.Finalize();
        if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
            merged = true;
        } else {
            problem = sqlite3_errmsg(db);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    application.Finalize();
    version.Finalize();
    sqlite3_exec(db, "DETACH other", nullptr, nullptr, nullptr);
    if (merged)
        ReportFileWritten();
    return merged;
}
