// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "engine/Settings.h"

// The rules of answering: whether an answer is right, the run of right or
// wrong answers, the level raise after eight right ones and the answer told
// after three wrong ones. They know nothing of the screen; the board shows
// what they decide.

// Runs that end in a level raise or in the answer being told.
constexpr int32_t RightRunToRaise = 8;
constexpr int32_t WrongRunToTell = 3;
constexpr int32_t TopLevel = 5;

// One answer as it stands when Done (or the Count keypad's OK) is pressed.
struct AnswerInput {
    int32_t answer = 0;      // the problem's right answer
    int32_t typedValue = 0;  // what the typed digits stand for, with their place values
    int32_t typedCount = 0;  // how many digits were typed
    AppSettings settings{};  // the live settings: practice mode and levels, and whether a quiz runs
    QuizSettings quiz{};     // the running quiz's mode and level (read only when a quiz runs)
    int32_t streak = 0;      // the run so far: n > 0 right answers in a row, n < 0 wrong ones
};

// What the child is shown after the answer.
enum class AnswerFeedback : int32_t {
    None,         // a quiz answer: counted and logged, nothing shown or played
    Right,        // a right answer
    LevelRaised,  // the last of a run of right answers; the level is raised unless at the top
    Wrong,        // a wrong answer; the same problem stays for another try
    TellAnswer,   // the last of a run of wrong answers: the answer is told instead
};

// Everything that follows one answer, and what a record of the answer needs.
struct AnswerOutcome {
    bool right = false;
    AnswerFeedback feedback = AnswerFeedback::None;
    bool inQuiz = false;
    // The problem is finished: a right practice answer, or any quiz answer.
    // A wrong practice answer keeps the problem for another try.
    bool newProblem = false;
    int32_t streak = 0;     // the run after this answer, kept by the board
    int32_t mode = 0;       // the mode of the problem answered (the quiz's during a quiz)
    int32_t level = 0;      // its level, 0..5
    int32_t nextLevel = 0;  // the level of the next problem: level + 1 after a raise below the top
    // 1..3: the try at the problem on show (the run starts again at 1 after the
    // answer has been told); 1 in a quiz, which gives one try per problem.
    int32_t tryNumber = 1;
    int32_t answer = 0;   // the problem's right answer
    int32_t entered = 0;  // the value typed
    int32_t typedCount = 0;  // the digits typed
};

// Entry of an arithmetic answer: the digits fill the answer's slots by place
// value. Forward entry starts under the highest digit; backward entry starts
// under the units, so the n-th digit typed stands for 10^(n-1). The place
// value of the digit typed into `slot` (0 first) of an answer `answerDigits` long:
int32_t PlaceValue(int32_t slot, int32_t answerDigits, bool backward);

// Entry on the Count keypad: digits are appended to the value, and a 0 counts
// only after another digit (no leading zero). Whether `digit` is taken after
// `typedCount` digits:
bool CountKeypadTakes(int32_t digit, int32_t typedCount);

// Judges one answer. In arithmetic practice an answer is right only when all
// of the answer's digits were typed (4 alone is not 40); on the Count keypad
// and in a quiz the value alone counts. A quiz leaves the run and the levels
// as they are.
AnswerOutcome JudgeAnswer(const AnswerInput& input);

// The level of the practice mode in `settings`: countLevel in Count practice, level otherwise.
int32_t& PracticeLevel(AppSettings& settings);
int32_t PracticeLevel(const AppSettings& settings);
