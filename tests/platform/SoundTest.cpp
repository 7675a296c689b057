// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/window/Sound.h"
#include "tests/platform/HeadlessTest.h"

using SoundTest = HeadlessTest;

// Number 9999 has no sound, so that call returns false and leaves no trace: both the list and the
// transcript hold the two successful requests, in call order.
TEST_F(SoundTest, PlaysWaveResourcesByNumberAndWritesTheTranscript)
{
    EXPECT_TRUE(PlaySoundResource(157));
    EXPECT_TRUE(PlaySoundResource(156));
    EXPECT_FALSE(PlaySoundResource(9999));
    EXPECT_EQ(backend.SoundsPlayed(), (std::vector<int>{157, 156}));
    EXPECT_EQ(backend.TranscriptLines(), (std::vector<std::string>{"sound 157", "sound 156"}));
}

TEST_F(SoundTest, ReportsASoundThatCannotBeHeard)
{
    backend.SetSoundAvailable(false);
    // Without a device the call returns false and 157 stays out of SoundsPlayed, yet the
    // transcript still gains a line saying why.
    EXPECT_FALSE(PlaySoundResource(157));
    backend.SetSoundAvailable(true);
    EXPECT_TRUE(PlaySoundResource(156));
    EXPECT_EQ(backend.SoundsPlayed(), std::vector<int>{156});
    EXPECT_EQ(backend.TranscriptLines(),
              (std::vector<std::string>{"sound 157 not played: no sound device", "sound 156"}));
}
