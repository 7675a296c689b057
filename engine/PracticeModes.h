// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Settings.h"
#include "platform/system/Translation.h"

// The practice modes, one row each, and the arithmetic operations they draw
// from. Everything that names, stores, shows or counts a mode reads these
// tables: the menus, the frame's commands, the settings dialogs, the quiz
// setting, the settings file, the history, the report and the CSV export.

// One arithmetic operation: the value of CProblem::operation, how the history
// writes it, the sign the board draws, the signs of the report and the CSV,
// and the caption of the report's grid of its single-digit facts (in the
// report's context).
struct Operation {
    int32_t id;
    int32_t historyCode;
    int32_t signPicture;
    const char* reportSign;
    const char* csvSign;
    ContextText factGridLabel;
};

// The totals of one arithmetic level (Random() % span + base) and how many
// operands they are split into.
struct ArithmeticLevel {
    int32_t span;
    int32_t base;
    int32_t operands;
};

// Which generator makes a mode's problems, which level of the settings it
// follows (countLevel or level) and which settings dialog edits it.
enum class ProblemKind { Count, Arithmetic };

struct PracticeMode {
    int32_t id;           // AppSettings::mode and QuizSettings::quizMode
    uint8_t fileByte;     // byte 1 of the settings file
    int32_t historyCode;  // the mode column of the history
    ProblemKind kind;
    std::span<const int32_t> operations;  // Arithmetic: one is chosen by the clock for each problem
    std::span<const ArithmeticLevel> levels;  // Arithmetic: by level, 0 to 5
    // The English name, as the CSV export writes it; the parents' report
    // shows it translated in the report's context.
    ContextText name;
    const char* menuText;  // the Action menu's item, or null for none
    const char* infoWord;  // the Info box's word
    int menuCommand;       // the Action menu's command, or 0
    int toolbarCommand;    // the toolbar button's command, or 0
    // The mode's place among the mode buttons of the Math Setting and Quiz
    // Setting dialogs, or -1 when they have none for it.
    int32_t dialogChoice;
    bool inQuiz;  // whether a quiz may use the mode
    const char* quizResultText;  // the Quiz Result dialog's line, or null
};

std::span<const PracticeMode> PracticeModes();
std::span<const Operation> Operations();

// The row of a mode, or null for a value no mode has.
const PracticeMode* FindPracticeMode(int32_t id);
const PracticeMode* PracticeModeOfFileByte(uint8_t byte);
const PracticeMode* PracticeModeOfHistoryCode(int64_t code);
// The mode a menu or toolbar command chooses, or null.
const PracticeMode* PracticeModeOfCommand(int command);

// Whether `mode` is one of Count problems (false for a value no mode has).
bool IsCountMode(int32_t mode);

const Operation* FindOperation(int32_t id);
const Operation* OperationOfHistoryCode(int64_t code);

// The modes with a button in the Math Setting dialog, and those of them a
// quiz may use (the Quiz Setting dialog's), in the buttons' order.
std::vector<const PracticeMode*> DialogModes();
std::vector<const PracticeMode*> QuizModes();

// The numbers of arithmetic `level` in `mode`. A level out of range is taken
// as the nearest one, and a mode without levels (Count, or an unknown value)
// as an arithmetic one.
ArithmeticLevel ArithmeticLevelOf(int32_t mode, int32_t level);
// The one rule of three operands: whether problems of `mode` at `level` have them.
bool HasThreeOperands(int32_t mode, int32_t level);
