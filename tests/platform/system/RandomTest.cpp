// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/system/Random.h"

// Pins the exact sequence for seed 1 and the range from 0 to RandomMax; the generator's state is
// shared, so each test seeds it before drawing.
TEST(RandomTest, SeedOneGivesTheClassicSequence)
{
    SeedRandom(1);
    EXPECT_EQ(Random(), 41);
    EXPECT_EQ(Random(), 18467);
    EXPECT_EQ(Random(), 6334);
    SeedRandom(1);
    EXPECT_EQ(Random(), 41);
}

TEST(RandomTest, ValuesStayWithinFifteenBitsForAnySeed)
{
    SeedRandom(0xFFFFFFFFu);
    for (int i = 0; i < 1000; ++i) {
        const int value = Random();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, RandomMax);
    }
}
