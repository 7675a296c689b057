// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

// The desktop's tick counter counts from the machine's start, as the kernel's
// uptime does, not from the program's start.
TEST(Clock, BootTickCountFollowsTheMachinesUptime)
{
    std::ifstream uptimeFile("/proc/uptime");
    double seconds = 0;
    if (!(uptimeFile >> seconds))
        GTEST_SKIP() << "no uptime to compare with";
    const uint32_t ticks = BootTickCount();
    const auto expected = uint32_t(uint64_t(std::llround(seconds * 1000.0)));
    // Both are cut to 32 bits; the difference is taken the same way.
    const int32_t difference = int32_t(ticks - expected);
    EXPECT_LT(std::abs(difference), 2000) << ticks << " against " << expected;
}

TEST(Clock, BootTickCountNeverGoesBack)
{
    uint32_t previous = BootTickCount();
    for (int i = 0; i < 1000; ++i) {
        const uint32_t now = BootTickCount();
        EXPECT_LT(now - previous, 1000u);
        previous = now;
    }
}
