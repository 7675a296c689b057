// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend/SdlAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "res/EmbeddedResources.h"

namespace {

constexpr int ShortSound = 156;  // 123 ms
constexpr int LongSound = 158;   // 400 ms

// The threads of this process; SDL runs one for each open audio device, and
// some drivers one more while audio is initialised.
int ThreadCount()
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

// The thread count once a closed device's thread has gone: joining a thread
// can return a moment before the kernel drops it from /proc, so the count is
// read again for a while until it is down to the expected one. (A thread of
// an earlier test in the same process may also still be going when the idle
// count is taken.)
int ThreadCountAfterClose(int expected)
{
    int count = ThreadCount();
    for (int waited = 0; count > expected && waited < 1000; waited += 5) {
        SDL_Delay(5);
        count = ThreadCount();
    }
    return count;
}

// SDL's dummy driver plays silently at the real rate, on any machine, and
// runs a thread for an open device as the real drivers do.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        idleThreads = ThreadCount();
        ASSERT_TRUE(audio.Open());
    }
    void TearDown() override { audio.Close(); }
    void Play(int id)
    {
        const EmbeddedResource* wave = FindEmbeddedResource("WAVE", id);
        ASSERT_NE(wave, nullptr);
        audio.Play(wave->data, wave->size);
    }
    // Lets the sound play out the way the event loop does; the bound only
    // keeps a device that never finishes from hanging the test.
    void WaitUntilDone()
    {
        for (int waited = 0; audio.MillisecondsLeft() >= 0 && waited < 3000; waited += 10) {
            SDL_Delay(10);
            audio.CloseIfDone();
        }
    }

    CSdlAudio audio;
    int idleThreads = 0;
};

}  // namespace

TEST_F(SdlAudioTest, AudioThreadRunsOnlyWhileASoundPlays)
{
    EXPECT_LE(ThreadCountAfterClose(idleThreads), idleThreads) << "Open left the device open";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "Open left audio started";
    EXPECT_EQ(audio.MillisecondsLeft(), -1);

    // Twice: the device closed after the first sound opens again.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        Play(ShortSound);
        audio.CloseIfDone();
        ASSERT_GT(audio.MillisecondsLeft(), 0);  // not closed before its end
        EXPECT_GT(ThreadCount(), idleThreads);
        EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);

        WaitUntilDone();
        EXPECT_EQ(audio.MillisecondsLeft(), -1);
        EXPECT_LE(ThreadCountAfterClose(idleThreads), idleThreads);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }
}

TEST_F(SdlAudioTest, ANewSoundReplacesOneStillPlaying)
{
    Play(LongSound);
    EXPECT_GT(audio.MillisecondsLeft(), 300);
    const int playingThreads = ThreadCount();
    EXPECT_GT(playingThreads, idleThreads);

    Play(ShortSound);  // the rest of the first is dropped, on the same device
    EXPECT_GT(audio.MillisecondsLeft(), 0);
    EXPECT_LT(audio.MillisecondsLeft(), 300);
    EXPECT_EQ(ThreadCount(), playingThreads);

    WaitUntilDone();
    EXPECT_LE(ThreadCountAfterClose(idleThreads), idleThreads);
}

TEST_F(SdlAudioTest, CloseEndsASoundStillPlaying)
{
    Play(LongSound);
    audio.Close();
    EXPECT_EQ(audio.MillisecondsLeft(), -1);
    EXPECT_LE(ThreadCountAfterClose(idleThreads), idleThreads);
}

TEST_F(SdlAudioTest, SkipsWhatIsNotAWaveWithoutOpeningTheDevice)
{
    const uint8_t notWave[] = "RIFF\x04\0\0\0JUNK";
    audio.Play(notWave, sizeof notWave);
    audio.Play(nullptr, 0);
    EXPECT_EQ(audio.MillisecondsLeft(), -1);
    EXPECT_EQ(ThreadCount(), idleThreads);
}

TEST_F(SdlAudioTest, SkipsASoundWhenAudioNoLongerStarts)
{
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Play(ShortSound);
    EXPECT_EQ(audio.MillisecondsLeft(), -1);
    audio.CloseIfDone();
    EXPECT_EQ(audio.MillisecondsLeft(), -1);
}
