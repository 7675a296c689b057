// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// How a single-digit fact stands for a child, as the parents' report's fact
// map shows it and practice that follows the child reads it: wrong at least
// one time in four is often wrong; otherwise the right answers, taken
// together, against the child's typical time for them decide.
enum class FactStanding { NotSeen, OftenWrong, RightButSlow, RightAndQuick };

// `expectedRightMs` is what the right answers would have taken at the child's
// typical time.
FactStanding StandingOf(int64_t answers, int64_t right, int64_t rightMs, int64_t expectedRightMs);
