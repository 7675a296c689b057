// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// What the history keeps of each event, as the store writes it. Levels are
// 1 to 6 as the child sees them; -1 marks a number the problem does not have.

// A moment: milliseconds since 1970 in UTC, and the local offset then.
struct HistoryTime {
    int64_t utcMs = 0;
    int32_t offsetMinutes = 0;
};

enum : int32_t { HistoryOperatorNone = 0, HistoryOperatorPlus = 1, HistoryOperatorMinus = 2 };

// The problem as it was on the board: a Count problem has pictures and no
// operands; a sum has two or three operands joined by one operator.
struct HistoryProblem {
    int32_t mode = 0;
    int32_t level = 1;
    int32_t pictures = -1;
    int32_t op1 = -1;
    int32_t op2 = -1;
    int32_t op3 = -1;
    int32_t operatorSign = HistoryOperatorNone;
    int32_t expected = 0;

    bool operator==(const HistoryProblem&) const = default;
};

// An answer as the child left it in the answer slots.
struct HistoryEntry {
    int32_t given = 0;           // the value of the digits typed, read alone
    std::string typed;           // the slots left to right, "_" for one left empty ("9_"); "" when not known
    int32_t missingDigits = -1;  // slots left empty; -1 when not known
};

// The entry from what the board holds: `value` is what the typed digits stand
// for at their places, `slots` the answer's digits (0 on the Count keypad,
// which appends digits and has no slots), `backward` whether the slots fill
// from the right.
HistoryEntry EntryAsLeft(int32_t value, int32_t typedCount, int32_t slots, bool backward);

struct HistoryAnswer {
    HistoryTime at;
    HistoryProblem problem;
    int32_t given = 0;
    std::string typed;
    int32_t missingDigits = -1;
    bool right = false;
    int32_t attempt = 1;  // 1 for the first check of this problem, 2 for the second, ...
    int64_t milliseconds = 0;
    bool inQuiz = false;
};

struct HistoryQuizStart {
    HistoryTime at;
    int32_t mode = 0;
    int32_t level = 1;
    int32_t items = 0;
    int32_t minutes = 0;
};

struct HistoryQuizEnd {
    int32_t rightCount = 0;
    int32_t wrongCount = 0;
    int32_t seconds = 0;
    bool finished = false;  // all items answered or the time ran out; false when left
};

struct HistoryLevelRaise {
    HistoryTime at;
    int32_t mode = 0;
    int32_t fromLevel = 1;
    int32_t toLevel = 1;
};
