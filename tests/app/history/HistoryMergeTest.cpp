// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/HistoryMerge.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "app/history/HistorySchema.h"
#include "tests/app/history/HistoryTestSupport.h"

using namespace history_test;

namespace {

// The history at `path` (a new one, or a copy of another) records a session
// of its own started at `start` ms: a quiz of `answers` answers and a raise,
// from `events` ms on (by default the session's start).
void RecordSession(const std::string& path, int64_t start, int answers, int64_t events = -1)
{
    if (events < 0)
        events = start;
    CHistoryStore store;
    ASSERT_EQ(store.Open(path), CHistoryStore::OpenResult::Opened);
    ASSERT_TRUE(store.BeginSession(At(0, start)));
    ASSERT_TRUE(store.StartQuiz({At(0, events + 1), 1, 2, answers, 2}));
    for (int i = 0; i < answers; ++i) {
        HistoryAnswer answer = Answered(Sum(i % 10, HistoryOperatorPlus, 1), i % 10 + 1, 1500, At(0, events + 10 + i));
        answer.inQuiz = true;
        answer.typed = std::to_string(i % 10 + 1) + "_";
        answer.missingDigits = 1;
        ASSERT_TRUE(store.AddAnswer(answer));
    }
    ASSERT_TRUE(store.EndQuiz({answers, 0, 30, true}));
    ASSERT_TRUE(store.AddLevelRaise({At(0, events + 100), 1, 2, 3}));
    ASSERT_TRUE(store.EndSession(At(0, std::max(start, events) + 200)));
}

std::string Summary(const std::string& path)
{
    CSqliteDb db;
    if (db.Open(path, SQLITE_OPEN_READWRITE) != SQLITE_OK)
        return db.Error();
    CSqliteStatement query(db.Handle(),
                           "SELECT (SELECT count(*) FROM session WHERE ended_ms IS NOT NULL), "
                           "(SELECT count(*) FROM quiz WHERE finished = 1), (SELECT count(*) FROM answer), "
                           "(SELECT count(*) FROM answer a JOIN quiz q ON q.id = a.quiz_id "
                           "  JOIN session s ON s.id = a.session_id AND s.id = q.session_id), "
                           "(SELECT count(*) FROM level_raise), (SELECT sum(answers) FROM day_total), "
                           "(SELECT count(*) FROM answer WHERE typed GLOB '*_' AND missing_digits = 1)");
    if (query.Step() != SQLITE_ROW)
        return db.Error();
    std::string text;
    for (int i = 0; i < 7; ++i)
        text += (i ? " " : "") + std::to_string(query.Int(i));
    return text;
}

}  // namespace

// Two tabs start from the same stored history and each records a session;
// whichever merges the other's copy holds both, with sessions, quizzes and
// totals sound, and merging again adds nothing.
TEST(HistoryMergeTest, TwoCopiesThatEachRecordedKeepEveryEventOfBoth)
{
    TempFolder folder;
    const std::string base = folder.File("base.sqlite");
    RecordSession(base, 0, 4);
    const std::string tabA = folder.File("a.sqlite");
    const std::string tabB = folder.File("b.sqlite");
    fs::copy_file(base, tabA);
    fs::copy_file(base, tabB);
    RecordSession(tabA, 10000, 3);
    RecordSession(tabB, 20000, 2);

    CHistoryStore store;
    ASSERT_EQ(store.Open(tabA), CHistoryStore::OpenResult::Opened);
    std::string problem;
    ASSERT_TRUE(MergeHistory(store, tabB, problem)) << problem;
    EXPECT_EQ(Summary(tabA), "3 3 9 9 3 9 9");
    ASSERT_TRUE(MergeHistory(store, tabB, problem)) << problem;
    EXPECT_EQ(Summary(tabA), "3 3 9 9 3 9 9");
    store.Close();

    ASSERT_EQ(store.Open(tabB), CHistoryStore::OpenResult::Opened);
    ASSERT_TRUE(MergeHistory(store, tabA, problem)) << problem;
    EXPECT_EQ(Summary(tabB), "3 3 9 9 3 9 9");
    EXPECT_EQ(IntegrityOf(tabB), "ok");
}

// Two tabs opened at different moments answer the same problems in the same
// way at the same moments, in quizzes started together: each tab's events are
// its own, and none is taken for the other's.
TEST(HistoryMergeTest, SameEventsInTwoSessionsAreBothKept)
{
    TempFolder folder;
    const std::string tabA = folder.File("a.sqlite");
    const std::string tabB = folder.File("b.sqlite");
    RecordSession(tabA, 10000, 3, 30000);
    RecordSession(tabB, 20000, 3, 30000);

    CHistoryStore store;
    ASSERT_EQ(store.Open(tabA), CHistoryStore::OpenResult::Opened);
    std::string problem;
    ASSERT_TRUE(MergeHistory(store, tabB, problem)) << problem;
    EXPECT_EQ(Summary(tabA), "2 2 6 6 2 6 6");
    ASSERT_TRUE(MergeHistory(store, tabB, problem)) << problem;
    EXPECT_EQ(Summary(tabA), "2 2 6 6 2 6 6");
    store.Close();

    // The other tab merges the merged copy, which holds its own events too.
    ASSERT_EQ(store.Open(tabB), CHistoryStore::OpenResult::Opened);
    ASSERT_TRUE(MergeHistory(store, tabA, problem)) << problem;
    EXPECT_EQ(Summary(tabB), "2 2 6 6 2 6 6");
    EXPECT_EQ(IntegrityOf(tabB), "ok");
}

// A copy written by an older version, before answers kept what was typed:
// its answers come in without it, and the copy's own answers keep theirs.
TEST(HistoryMergeTest, ACopyOfAnOlderVersionIsMerged)
{
    TempFolder folder;
    const std::string older = folder.File("older.sqlite");
    {
        CSqliteDb db;
        ASSERT_EQ(db.Open(older, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), SQLITE_OK);
        std::string error;
        ASSERT_TRUE(HistorySchema::Upgrade(db, 2, error)) << error;
        ASSERT_EQ(db.Exec("INSERT INTO session VALUES(1, 5000, 0, 6000);"
                          "INSERT INTO answer(session_id, at_ms, offset_min, mode, level, op1, operator, op2, expected,"
                          "  given, is_right, try, ms) VALUES(1, 5100, 0, 1, 1, 2, 1, 3, 5, 5, 1, 1, 900);"),
                  SQLITE_OK)
            << db.Error();
    }
    const std::string own = folder.File("own.sqlite");
    RecordSession(own, 10000, 2);
    CHistoryStore store;
    ASSERT_EQ(store.Open(own), CHistoryStore::OpenResult::Opened);
    std::string problem;
    ASSERT_TRUE(MergeHistory(store, older, problem)) << problem;
    EXPECT_EQ(Summary(own), "2 1 3 2 1 3 2");
}

// Only a history of ours is merged; anything else leaves the open one as it was.
TEST(HistoryMergeTest, AnythingButAHistoryIsRefused)
{
    TempFolder folder;
    const std::string own = folder.File("own.sqlite");
    RecordSession(own, 0, 2);
    const std::string foreign = folder.File("foreign.sqlite");
    {
        CSqliteDb db;
        ASSERT_EQ(db.Open(foreign, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), SQLITE_OK);
        ASSERT_EQ(db.Exec("CREATE TABLE answer(x); INSERT INTO answer VALUES(1);"), SQLITE_OK);
    }
    const std::string junk = folder.File("junk.sqlite");
    WriteBytes(junk, std::string(5000, 'x'));
    CHistoryStore store;
    ASSERT_EQ(store.Open(own), CHistoryStore::OpenResult::Opened);
    for (const std::string& other : {foreign, junk}) {
        std::string problem;
        EXPECT_FALSE(MergeHistory(store, other, problem)) << other;
        EXPECT_FALSE(problem.empty());
        EXPECT_EQ(Summary(own), "1 1 2 2 1 2 2");
    }
    EXPECT_TRUE(store.AddAnswer(Answered(Sum(1, HistoryOperatorPlus, 1), 2)));
}
