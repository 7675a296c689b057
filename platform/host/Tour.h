// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The tour: the program's script resource "tour", played on the headless
// runtime (`sumbee --tour`).

// Runs the tour on settings of its own, writing its pictures into `shotsDir`;
// returns the exit code of the run.
int RunTourOnFreshSettings(const std::string& shotsDir);
