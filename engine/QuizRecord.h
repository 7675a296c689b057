// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// One logged quiz question: its operands (op3 only for three-operand levels),
// the typed value, the right answer and whether it was an addition.
struct QuizItem {
    int32_t op1 = 0;
    int32_t op2 = 0;
    int32_t op3 = 0;
    int32_t entered = 0;
    int32_t answer = 0;
    int32_t isAdd = 0;
    QuizItem* next = nullptr;
};

// A running or finished quiz: what was chosen, the clock, the tallies and the
// log of questions in the order they were answered.
struct QuizRecord {
    QuizItem* itemsHead = nullptr;
    int32_t quizMode = 0;
    int32_t quizLevel = 0;
    int32_t quizMinutes = 0;
    int32_t quizItems = 0;
    int32_t elapsedSeconds = 0;
    int32_t rightCount = 0;
    int32_t errorCount = 0;
};
