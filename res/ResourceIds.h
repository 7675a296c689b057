// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The trainer's resource ids: every command, dialog, control, string,
// picture and sound is named here once; the resource tables, the screens, the
// tests and the benchmarks use these names, never the numbers.
// This header includes nothing, so every layer of the trainer may use it.

// The main frame's commands: the Action and Option menus' items and the
// toolbar's buttons.
namespace Command {
constexpr int Add = 32777;
constexpr int Sub = 32778;
constexpr int Quiz = 32779;
constexpr int Count = 32781;
constexpr int Setting = 32782;
constexpr int Info = 32783;
constexpr int CountButton = 32790;
constexpr int AddButton = 32791;
constexpr int SubButton = 32792;
constexpr int QuizButton = 32794;
constexpr int SettingButton = 32795;
// The Action menu's item of the fifth practice mode that only the test build
// of the mode table has.
constexpr int FifthMode = 32800;
}  // namespace Command
