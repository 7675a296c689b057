// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The classic C run-time generator, so that the same seeds give the same
// problems on every machine: state = state * 214013 + 2531011, value =
// (state >> 16) & 0x7FFF.
constexpr int RandomMax = 32767;

void SeedRandom(unsigned int seed);
int Random();
