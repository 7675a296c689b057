// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>

#include "app/history/HistoryCommands.h"
#include "app/history/HistoryRecorder.h"
#include "tests/app/history/HistoryTestSupport.h"

using namespace history_test;

// What the board holds, read back as the child left it in the slots.
TEST(HistoryEntryTest, TheAnswerIsKeptAsTheChildLeftIt)
{
    struct Case {
        const char* name;
        // The value covers all slots, with untyped ones still counted in it. Zero slots means the
        // keypad has no fixed length, so no digit can be missing.
        int32_t value, typedCount, slots;
        bool backward;
        // An underscore marks a slot left empty.
        const char* typed;
        // The number read from the typed digits alone, then slots less typed digits: 2 - 1 = 1 for
        // "9_".
        int32_t given, missing;
    };
    // 5 over three slots is 005; two typed forward leave "00_", so the 5 in the untyped slot must
    // not reach the given answer.
    const Case cases[] = {
        {"9 typed forward for 90", 90, 1, 2, false, "9_", 9, 1},
        {"9 typed backward for 90", 9, 1, 2, true, "_9", 9, 1},
        {"all digits forward", 47, 2, 2, false, "47", 47, 0},
        {"all digits backward", 47, 2, 2, true, "47", 47, 0},
        {"a zero typed first, forward", 5, 2, 3, false, "00_", 0, 1},
        {"nothing typed", 0, 0, 2, false, "__", 0, 2},
        {"the Count keypad", 12, 2, 0, false, "12", 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HistoryEntry entry = EntryAsLeft(c.value, c.typedCount, c.slots, c.backward);
        EXPECT_EQ(entry.typed, c.typed);
        EXPECT_EQ(entry.given, c.given);
        EXPECT_EQ(entry.missingDigits, c.missing);
    }
}

// "9" typed forward for 90 reads in the export as what was typed, with a
// digit missing, never as 90 given for 90 and wrong; and the most-missed
// totals keep the 9.
TEST(HistoryEntryTest, AMissingDigitShowsInTheExport)
{
    TempFolder folder;
    const std::string path = folder.File(CHistoryStore::FileName);
    {
        // The scope ends the recorder before the export opens the same file.
        CHistoryRecorder recorder;
        // A clock that stands still makes each answer take 0 ms, which the rows below rely on.
        recorder.SetClocks([] { return At(0); }, [] { return int64_t(0); });
        recorder.Start(path, false);
        ASSERT_TRUE(recorder.IsRecording());
        const HistoryProblem problem = Sum(83, HistoryOperatorPlus, 7, 1, 2);
        recorder.Answer(problem, EntryAsLeft(90, 1, 2, false), false, false, 1);
        recorder.Answer(problem, EntryAsLeft(90, 2, 2, false), true, false, 2);
    }
    const std::string csv = folder.File("answers.csv");
    ASSERT_EQ(ExportHistoryCsv(path, csv, stderr), 0);
    const std::string text = ReadBytes(csv);
    // Matching through the line end pins the typed columns as the last two.
    EXPECT_NE(text.find(",correct_answer,answer_given,right,try,milliseconds,answer_as_typed,digits_missing\r\n"),
              std::string::npos)
        << text;
    // From 90 on: expected 90, given 9, not right, try 1, 0 ms, typed "9_", one digit missing.
    EXPECT_NE(text.find(",83,+,7,,90,9,0,1,0,9_,1\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(",83,+,7,,90,90,1,2,0,90,0\r\n"), std::string::npos) << text;
    EXPECT_EQ(CountOf(path, "SELECT given FROM miss_total"), 9);
}
