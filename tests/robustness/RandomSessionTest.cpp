// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/robustness/RandomSession.h"

// Sanitizer builds report the seed and event under way when they stop the process.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SUMBEE_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SUMBEE_SANITIZED 1
#endif
#ifdef SUMBEE_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

// Long random sessions against the whole program. SUMBEE_SEEDS streams of
// SUMBEE_EVENTS events run per test; SUMBEE_SEED=N runs the one stream N.
namespace {

constexpr int DefaultSeeds = 2;
constexpr int DefaultEvents = 1500;

int EnvironmentNumber(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

#ifdef SUMBEE_SANITIZED
void ReportStreamOnDeath()
{
    std::fprintf(stderr, "random session: seed %u, event %d; replay: SUMBEE_SEED=%u test_robustness\n",
                 CRandomSession::CurrentSeed(), CRandomSession::CurrentEvent(), CRandomSession::CurrentSeed());
}
#endif

// Runs the streams of one mix; seeds of different mixes lie apart, so a
// seed names its stream in every test.
void RunStreams(const RandomEventMix& mix, uint32_t firstSeed)
{
#ifdef SUMBEE_SANITIZED
    __sanitizer_set_death_callback(ReportStreamOnDeath);
#endif
    const int events = EnvironmentNumber("SUMBEE_EVENTS", DefaultEvents);
    const int only = EnvironmentNumber("SUMBEE_SEED", -1);
    const int seeds = EnvironmentNumber("SUMBEE_SEEDS", DefaultSeeds);
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    long total = 0;
    for (int i = 0; i < seeds; ++i) {
        const uint32_t seed = firstSeed + static_cast<uint32_t>(i);
        if (only >= 0 && static_cast<uint32_t>(only) != seed)
            continue;
        CRandomSession stream(seed, mix, events);
        const std::string failure = stream.Run();
        total += stream.EventsRun();
        std::printf("seed %u: %d events, %d runs, %d quizzes\n", seed, stream.EventsRun(), stream.RunsStarted(),
                    stream.QuizzesStarted());
        if (!failure.empty()) {
            ADD_FAILURE() << failure << " test_robustness --gtest_filter=RandomSessionTest." << test;
            return;
        }
    }
    std::printf("%s: %ld events\n", test.c_str(), total);
    if (only < 0) {
        EXPECT_EQ(total, static_cast<long>(events) * seeds);
    }
}

TEST(RandomSessionTest, TapsKeysCommandsAndTime) { RunStreams(RandomEventMix{}, 1000); }

// Mostly answers: quizzes run to their end, streaks raise the levels, three
// wrong answers bring the answer message.
TEST(RandomSessionTest, AnswersAndQuizzes)
{
    RandomEventMix mix;
    mix.tap = 10;
    mix.clickItem = 12;
    mix.answer = 45;
    mix.startQuiz = 5;
    mix.wait = 10;
    RunStreams(mix, 2000);
}

// Frequent ends and starts, over settings files damaged in between.
TEST(RandomSessionTest, RestartsOverDamagedSettingsFiles)
{
    RandomEventMix mix;
    mix.exit = 8;
    mix.command = 12;
    RunStreams(mix, 3000);
}

}  // namespace
