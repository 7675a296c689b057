// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FactStanding.h"

FactStanding StandingOf(int64_t answers, int64_t right, int64_t rightMs, int64_t expectedRightMs)
{
    if (answers <= 0)
        return FactStanding::NotSeen;
    if ((answers - right) * 4 >= answers)
        return FactStanding::OftenWrong;
    return rightMs > expectedRightMs ? FactStanding::RightButSlow : FactStanding::RightAndQuick;
}
