// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>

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

// Voluntary context switches of every thread but the calling one: they grow
// each time a thread sleeping in the kernel wakes up.
long OtherThreadsWakeUps()
{
    const std::string self = std::to_string(syscall(SYS_gettid));
    long total = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        if (entry.path().filename() == self)
            continue;
        std::ifstream status(entry.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                total += std::stol(line.substr(line.find(':') + 1));
        }
    }
    return total;
}

// SDL's dummy driver plays silently at the real rate, on any machine, and
// runs a thread for an open device as the real drivers do.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        const int before = ThreadCount();
        audio.StartProbe();
        ASSERT_TRUE(audio.Available());
        // The audio thread of our own stays; SDL's end with the probe.
        idleThreads = ThreadCountAfterClose(before + 1);
    }
    void TearDown() override { audio.Close(); }
    bool Play(int id)
    {
        const EmbeddedResource* wave = FindEmbeddedResource("WAVE", id);
        return wave && audio.Play(wave->data, wave->size);
    }
    // Lets the sound play out and the device close after it; the bound only
    // keeps a device that never finishes from hanging the test.
    void WaitUntilDone()
    {
        for (int waited = 0; (audio.MillisecondsLeft() >= 0 || audio.DeviceOpen()) && waited < 5000; waited += 10)
            SDL_Delay(10);
    }
    // Waits (boundedly) for the audio thread to have the device open.
    bool WaitForDevice()
    {
        for (int waited = 0; !audio.DeviceOpen() && waited < 3000; waited += 5)
            SDL_Delay(5);
        return audio.DeviceOpen();
    }

    CSdlAudio audio;
    int idleThreads = 0;
};

}  // namespace

TEST_F(SdlAudioTest, AudioRunsOnlyWhileASoundPlaysAndTheIdleThreadSleeps)
{
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the probe left audio started";
    EXPECT_EQ(audio.MillisecondsLeft(), -1);

    // Twice: the device closed after the first sound opens again.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(Play(ShortSound));
        ASSERT_GT(audio.MillisecondsLeft(), 0);
        ASSERT_TRUE(WaitForDevice());
        EXPECT_GT(ThreadCount(), idleThreads);
        EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);

        WaitUntilDone();
        EXPECT_EQ(audio.MillisecondsLeft(), -1);
        EXPECT_LE(ThreadCountAfterClose(idleThreads), idleThreads);
        for (int waited = 0; SDL_WasInit(SDL_INIT_AUDIO) != 0 && waited < 1000; waited += 5)
            SDL_Delay(5);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }
    // Nothing playing: the audio thread sleeps without a timeout.
    const long before = OtherThreadsWakeUps();
    SDL_Delay(300);
    EXPECT_EQ(OtherThreadsWakeUps(), before);
}

TEST_F(SdlAudioTest, ANewSoundReplacesOneStillPlaying)
{
    ASSERT_TRUE(Play(LongSound));
    EXPECT_GT(audio.MillisecondsLeft(), 300);
    ASSERT_TRUE(WaitForDevice());
    const int playingThreads = ThreadCount();
    EXPECT_GT(playingThreads, idleThreads);

    ASSERT_TRUE(Play(ShortSound));  // the rest of the first is dropped, on the same device
    EXPECT_GT(audio.MillisecondsLeft(), 0);
    EXPECT_LT(audio.MillisecondsLeft(), 300);
    EXPECT_EQ(ThreadCount(), playingThreads);

    WaitUntilDone();
    EXPECT_LE(ThreadCountAfterClose(idleThreads), idleThreads);
}

// The event loop asks only for Play and Available; neither may wait for a
// device being closed. The close is held until the test lets it go, so a call
// that waited for it would not return before the release below.
TEST_F(SdlAudioTest, FinishingASoundDoesNotHoldUpTheLoop)
{
    // Shared with the hook, which may outlive this body if a check fails.
    struct Held {
        std::promise<void> entered;
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::atomic<bool> first{true};
        std::atomic<bool> closeGoesOn{false};
    };
    auto held = std::make_shared<Held>();
    std::future<void> entered = held->entered.get_future();
    audio.SetCloseHook([held] {
        if (!held->first.exchange(false))
            return;
        held->entered.set_value();
        held->released.wait_for(std::chrono::seconds(10));
        held->closeGoesOn = true;
    });
    ASSERT_TRUE(Play(ShortSound));
    ASSERT_EQ(entered.wait_for(std::chrono::seconds(5)), std::future_status::ready);

    // The sound has ended and its device is closing: a new answer's sound.
    EXPECT_TRUE(audio.Available());
    EXPECT_TRUE(Play(ShortSound));
    EXPECT_GT(audio.MillisecondsLeft(), 0);
    EXPECT_FALSE(held->closeGoesOn.load()) << "a call waited for the close";
    held->release.set_value();

    // Once the close is done, the new sound opens the device again.
    EXPECT_TRUE(WaitForDevice());
    WaitUntilDone();
    EXPECT_EQ(audio.MillisecondsLeft(), -1);
}

TEST_F(SdlAudioTest, CloseEndsASoundStillPlaying)
{
    ASSERT_TRUE(Play(LongSound));
    ASSERT_TRUE(WaitForDevice());
    audio.Close();
    EXPECT_EQ(audio.MillisecondsLeft(), -1);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_LE(ThreadCountAfterClose(idleThreads - 1), idleThreads - 1);
    EXPECT_FALSE(Play(ShortSound));
}

TEST_F(SdlAudioTest, SkipsWhatIsNotAWaveWithoutOpeningTheDevice)
{
    const uint8_t notWave[] = "RIFF\x04\0\0\0JUNK";
    EXPECT_FALSE(audio.Play(notWave, sizeof notWave));
    EXPECT_FALSE(audio.Play(nullptr, 0));
    EXPECT_EQ(audio.MillisecondsLeft(), -1);
    EXPECT_FALSE(audio.DeviceOpen());
}

// A driver that cannot open: sounds are reported as not heard, so that the
// caller gives its feedback another way.
TEST(SdlAudioNoDeviceTest, ReportsThatNoSoundCanBeHeard)
{
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    CSdlAudio audio;
    audio.StartProbe();
    EXPECT_FALSE(audio.Available());
    const EmbeddedResource* wave = FindEmbeddedResource("WAVE", ShortSound);
    ASSERT_NE(wave, nullptr);
    EXPECT_FALSE(audio.Play(wave->data, wave->size));
    EXPECT_EQ(audio.MillisecondsLeft(), -1);
    audio.Close();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}
