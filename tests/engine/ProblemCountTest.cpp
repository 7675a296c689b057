// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <set>

#include "EngineTestSupport.h"

namespace {

using Drawn = std::vector<DrawnPicture>;

class ProblemCountTest : public testing::Test {
protected:
    Drawn Draw()
    {
        RecordingSurface surface;
        problem.Draw(surface);
        return surface.drawn;
    }

    // A new problem after the child has taken a while over the last one.
    void Next()
    {
        clock.Sleep(ThinkingTime(gaps));
        problem.needsNew = 1;
        Draw();
    }

    std::mt19937 gaps{7};

    FakeClock clock{5000};
    AppSettings app;  // Count mode, Level 1
    QuizSettings quiz;
    CProblem problem{app, quiz};
};

TEST_F(ProblemCountTest, GroupsFillRowsOfThreeBelowWhichTheKeypadStands)
{
    const DrawnPicture keypad = {162, 1, 215};
    const struct {
        int32_t groups;
        Drawn expected;
    } cases[] = {
        {1, {keypad, {160, 8, 30}}},
        {4, {keypad, {160, 8, 30}, {160, 83, 30}, {160, 158, 30}, {160, 8, 92}}},
        {9, {keypad, {160, 8, 30}, {160, 83, 30}, {160, 158, 30}, {160, 8, 92}, {160, 83, 92}, {160, 158, 92},
             {160, 8, 154}, {160, 83, 154}, {160, 158, 154}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.groups << " groups");
        problem.needsNew = 0;
        problem.groupCount = c.groups;
        problem.countPicture = 160;
        problem.answer = c.groups;
        EXPECT_EQ(Draw(), c.expected);
    }
}

// Seed 1 gives 41 first, so 41 % 9 + 1 = 6 groups.
TEST_F(ProblemCountTest, SameTicksGiveTheSameProblems)
{
    struct Case {
        int32_t countLevel;
        std::vector<uint32_t> ticks;
        int32_t groups, answer, picture;
    };
    const Case cases[] = {
        {0, {1, 6}, 6, 6, 165},   // the picture from a fresh reading: 6 & 3 = 2
        {1, {1}, 6, 60, 166},
        {4, {1}, 6, 18, 168},
        {5, {7, 1}, 6, 42, 172},  // 7 % 5 = 2 picks seven objects per group
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count level " << c.countLevel);
        CProblem fresh(app, quiz);
        app.countLevel = c.countLevel;
        clock.Script(c.ticks);
        clock.reads.clear();
        RecordingSurface surface;
        fresh.Draw(surface);
        EXPECT_EQ(clock.reads, c.ticks);
        EXPECT_EQ(fresh.groupCount, c.groups);
        EXPECT_EQ(fresh.answer, c.answer);
        EXPECT_EQ(fresh.lastAnswer, c.answer);
        EXPECT_EQ(fresh.countPicture, c.picture);
        EXPECT_EQ(fresh.needsNew, 0);
        ASSERT_EQ(surface.drawn.size(), static_cast<size_t>(c.groups) + 1);
        EXPECT_EQ(surface.drawn.back().id, c.picture);
    }
}

TEST_F(ProblemCountTest, RepeatGuardIsSharedWithTheArithmeticTotal)
{
    problem.lastAnswer = 6;  // say, the total of the last quiz problem
    clock.Script({1, 1, 2, 3});
    Next();
    // Seed 1 repeats 6 and is refused; seed 2 gives 45, one group.
    EXPECT_EQ(clock.reads, (std::vector<uint32_t>{1, 1, 2, 3}));
    EXPECT_EQ(problem.groupCount, 1);
    EXPECT_EQ(problem.answer, 1);
    EXPECT_EQ(problem.countPicture, 163);  // entry 3 & 3 = 3
}

// The objects per group a picture shows.
int32_t ObjectsIn(int32_t picture)
{
    const auto at = std::find(std::begin(Picture::CountObjects), std::end(Picture::CountObjects), picture);
    EXPECT_NE(at, std::end(Picture::CountObjects)) << "picture " << picture;
    const auto index = at - std::begin(Picture::CountObjects);
    return index < 4 ? 1 : CountMultipliers[index - 3];
}

TEST_F(ProblemCountTest, EveryLevelGivesMultiplesWithoutImmediateRepeats)
{
    const std::set<int32_t> expectedPictures[6] = {
        {160, 163, 164, 165}, {166}, {170}, {167}, {168}, {169, 171, 172, 173, 174}};
    for (int32_t level = 0; level < 6; ++level) {
        SCOPED_TRACE(testing::Message() << "count level " << level);
        app.countLevel = level;
        std::set<int32_t> pictures, groupCounts;
        int32_t previous = problem.lastAnswer;
        for (int i = 0; i < 3000; ++i) {
            Next();
            ASSERT_NE(problem.answer, previous);
            ASSERT_EQ(problem.answer, ObjectsIn(problem.countPicture) * problem.groupCount);
            ASSERT_EQ(problem.lastAnswer, problem.answer);
            previous = problem.answer;
            pictures.insert(problem.countPicture);
            groupCounts.insert(problem.groupCount);
        }
        EXPECT_EQ(pictures, expectedPictures[level]);
        EXPECT_EQ(groupCounts, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
}

TEST_F(ProblemCountTest, KeptProblemRedrawsTheSameWithoutTouchingTheClock)
{
    app.countLevel = 5;
    const Drawn first = Draw();
    clock.reads.clear();
    EXPECT_EQ(Draw(), first);
    EXPECT_TRUE(clock.reads.empty());
}

}  // namespace
