// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Settings.h"

class CProblem;

// One logged quiz question: its operands (op3 only for three-operand levels),
// the typed value, the right answer and whether it was an addition.
struct QuizItem {
    int32_t op1 = 0;
    int32_t op2 = 0;
    int32_t op3 = 0;
    int32_t entered = 0;
    int32_t answer = 0;
    int32_t isAdd = 0;
};

// A running or finished quiz: what was chosen, the clock, the tallies and the
// log of questions in the order they were answered. A value-initialised
// record is the one of no quiz: all zero, with an empty log.
struct QuizRecord {
    std::vector<QuizItem> items;
    int32_t quizMode = 0;
    int32_t quizLevel = 0;
    int32_t quizMinutes = 0;
    int32_t quizItems = 0;
    int32_t elapsedSeconds = 0;
    int32_t rightCount = 0;
    int32_t errorCount = 0;

    // Takes the chosen quiz; the clock, the tallies and the log start empty.
    void Start(const QuizSettings& quiz);
    // Counts and logs one answered question; true when it was the last one.
    bool Log(const QuizItem& item, bool right);
    // One second of quiz time; true on the second that uses up the time.
    bool Tick();

    int32_t AnsweredCount() const { return static_cast<int32_t>(items.size()); }
    int32_t ItemsLeft() const { return quizItems - AnsweredCount(); }
    int32_t SecondsLeft() const { return quizMinutes * 60 - elapsedSeconds; }
};

// The log line of `problem` answered with `entered` in a quiz at `quizLevel`:
// the third operand only where the level has one.
QuizItem MakeQuizItem(const CProblem& problem, int32_t quizLevel, int32_t entered);
