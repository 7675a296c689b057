// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Practice modes and arithmetic operations, as stored in the settings records.
// Everything else about them is in their tables (engine/PracticeModes.h).
enum : int32_t { ModeCount = 0, ModeAdd = 1, ModeSub = 2, ModeMix = 3 };
enum : int32_t { OpAdd = 1, OpSub = 2 };

// The live practice settings. Levels run 0..5 and are shown as Level1..Level6;
// flags hold 0 or 1. quizActive is never stored in the settings file.
struct AppSettings {
    int32_t mode = 0;
    int32_t level = 0;
    int32_t countLevel = 0;
    int32_t soundOn = 0;
    int32_t backward = 0;
    int32_t quizActive = 0;
};

// The quiz chosen last; all zero until the first quiz is set up.
struct QuizSettings {
    int32_t quizMode = 0;
    int32_t quizLevel = 0;
    int32_t quizMinutes = 0;
    int32_t quizItems = 0;
};
