// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>

#include "EngineTestSupport.h"
#include "platform/system/Random.h"

namespace {

TEST(RandomTest, ClassicGeneratorSequence)
{
    SeedRandom(1);
    EXPECT_EQ(Random(), 41);
    EXPECT_EQ(Random(), 18467);
    EXPECT_EQ(Random(), 6334);
    EXPECT_EQ(Random(), 26500);
    SeedRandom(2);
    EXPECT_EQ(Random(), 45);
    EXPECT_EQ(Random(), 29216);
    SeedRandom(1);
    EXPECT_EQ(Random(), 41);  // reseeding restarts the sequence
}

class ProblemGenerateTest : public testing::Test {
protected:
    // Makes a new problem the way a paint after a right answer does.
    void Next()
    {
        clock.Sleep(ThinkingTime(gaps));
        problem.needsNew = 1;
        RecordingSurface surface;
        problem.Draw(surface);
    }

    int32_t Total() const { return problem.operation == OpAdd ? problem.answer : problem.operand1; }

    std::mt19937 gaps{11};
    FakeClock clock{1000};
    AppSettings app;
    QuizSettings quiz;
    CProblem problem{app, quiz};
};

// Problems made from known clock readings, worked out by hand from the
// generator: seed 1 gives 41, 18467, 6334.
TEST_F(ProblemGenerateTest, SameTicksGiveTheSameProblems)
{
    struct Case {
        int32_t mode, level;
        std::vector<uint32_t> ticks;
        int32_t operation, op1, op2, op3, answer;
    };
    const Case cases[] = {
        {ModeAdd, 0, {1}, OpAdd, 5, 1, 0, 6},             // T = 41 % 9 + 1, r = 18467 % 6
        {ModeSub, 2, {1}, OpSub, 141, 137, 0, 4},         // T = 41 % 900 + 100, r = 18467 % 141
        {ModeAdd, 5, {1}, OpAdd, 108, 272, 161, 541},     // a = 18467 % 540 + 1, b = 6334 % 433
        {ModeSub, 5, {1}, OpSub, 541, 108, 272, 161},
        {ModeMix, 1, {3, 1}, OpSub, 51, 5, 0, 46},        // odd first reading: subtraction
        {ModeMix, 1, {4, 1}, OpAdd, 5, 46, 0, 51},        // even first reading: addition
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level);
        CProblem fresh(app, quiz);
        app.mode = c.mode;
        app.level = c.level;
        clock.Script(c.ticks);
        clock.reads.clear();
        RecordingSurface surface;
        fresh.Draw(surface);
        EXPECT_EQ(clock.reads, c.ticks);
        EXPECT_EQ(fresh.operation, c.operation);
        EXPECT_EQ(fresh.operand1, c.op1);
        EXPECT_EQ(fresh.operand2, c.op2);
        if (c.level > 2) {
            EXPECT_EQ(fresh.operand3, c.op3);
        }
        EXPECT_EQ(fresh.answer, c.answer);
        EXPECT_EQ(fresh.lastAnswer, c.operation == OpAdd ? c.answer : c.op1);  // the total, not the difference
        EXPECT_EQ(fresh.needsNew, 0);
    }
}

TEST_F(ProblemGenerateTest, RepeatedTotalIsRetriedWithAFreshSeedUntilTheClockMoves)
{
    app.mode = ModeAdd;
    app.level = 0;
    problem.lastAnswer = 6;  // seed 1 would give the total 6 again
    clock.Script({1, 1, 1, 2});
    Next();
    EXPECT_EQ(clock.reads, (std::vector<uint32_t>{1, 1, 1, 2}));
    // Seed 2 gives 45, 29216: T = 45 % 9 + 1 = 1, r = 0.
    EXPECT_EQ(problem.answer, 1);
    EXPECT_EQ(problem.operand1, 0);
    EXPECT_EQ(problem.operand2, 1);
    EXPECT_EQ(problem.lastAnswer, 1);
}

TEST_F(ProblemGenerateTest, KeptProblemOnlyRefreshesActiveSettings)
{
    app.mode = ModeAdd;
    app.level = 1;
    Next();
    const CProblem before = problem;
    app.quizActive = 1;
    quiz.quizMode = ModeMix;
    quiz.quizLevel = 5;
    problem.settings = app;
    clock.reads.clear();
    EXPECT_TRUE(problem.GenerateArithmetic());
    EXPECT_TRUE(clock.reads.empty());
    EXPECT_EQ(problem.activeSettings.mode, ModeMix);
    EXPECT_EQ(problem.activeSettings.level, 5);
    EXPECT_EQ(problem.operand1, before.operand1);
    EXPECT_EQ(problem.operand2, before.operand2);
    EXPECT_EQ(problem.answer, before.answer);
    EXPECT_EQ(problem.lastAnswer, before.lastAnswer);
}

struct LevelRange {
    int32_t low, high;
};
constexpr LevelRange TotalRanges[6] = {{1, 9}, {10, 99}, {100, 999}, {5, 9}, {50, 99}, {500, 999}};

// Tallies which bounds a run of problems reached.
struct Reached {
    int32_t lowTotal = INT_MAX, highTotal = INT_MIN;
    bool splitAtLow = false, splitAtHigh = false;    // r or a at its least and greatest
    bool secondAtLow = false, secondAtHigh = false;  // b at 0 and at T - a - 1
};

class ArithmeticRangeTest : public ProblemGenerateTest,
                            public testing::WithParamInterface<std::tuple<int32_t, int32_t>> {
protected:
    // Checks one problem against the documented split and returns its total.
    int32_t CheckProblem(Reached& reached)
    {
        const int32_t level = std::get<1>(GetParam());
        const int32_t total = Total();
        EXPECT_GE(total, TotalRanges[level].low);
        EXPECT_LE(total, TotalRanges[level].high);
        reached.lowTotal = std::min(reached.lowTotal, total);
        reached.highTotal = std::max(reached.highTotal, total);
        EXPECT_EQ(problem.lastAnswer, total);
        if (level <= 2)
            CheckTwoOperands(total, reached);
        else
            CheckThreeOperands(total, reached);
        return total;
    }

    void CheckTwoOperands(int32_t total, Reached& reached)
    {
        const bool add = problem.operation == OpAdd;
        const int32_t r = add ? problem.operand1 : problem.operand2;
        ASSERT_GE(r, 0);
        ASSERT_LE(r, total - 1);
        if (add) {
            EXPECT_EQ(problem.operand2, total - r);  // never 0
        } else {
            EXPECT_EQ(problem.answer, total - r);  // never 0
        }
        reached.splitAtLow |= r == 0;
        reached.splitAtHigh |= r == total - 1;
    }

    void CheckThreeOperands(int32_t total, Reached& reached)
    {
        const bool add = problem.operation == OpAdd;
        const int32_t a = add ? problem.operand1 : problem.operand2;
        const int32_t b = add ? problem.operand2 : problem.operand3;
        const int32_t c = add ? problem.operand3 : problem.answer;
        ASSERT_GE(a, 1);
        ASSERT_LE(a, total - 1);
        ASSERT_GE(b, 0);
        ASSERT_LE(b, total - a - 1);
        EXPECT_EQ(c, total - a - b);  // so c >= 1
        reached.splitAtLow |= a == 1;
        reached.splitAtHigh |= a == total - 1;
        reached.secondAtLow |= b == 0;
        reached.secondAtHigh |= b == total - a - 1;
    }
};

TEST_P(ArithmeticRangeTest, EveryOperandWithinItsRangeAndEveryBoundReached)
{
    const auto [mode, level] = GetParam();
    app.mode = mode;
    app.level = level;
    Reached reached;
    int32_t previous = 0;
    for (int i = 0; i < 20000; ++i) {
        Next();
        ASSERT_EQ(problem.operation, mode);
        const int32_t total = CheckProblem(reached);
        ASSERT_NE(total, previous) << "problem " << i;
        previous = total;
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(reached.lowTotal, TotalRanges[level].low);
    EXPECT_EQ(reached.highTotal, TotalRanges[level].high);
    EXPECT_TRUE(reached.splitAtLow);
    EXPECT_TRUE(reached.splitAtHigh);
    if (level > 2) {
        EXPECT_TRUE(reached.secondAtLow);
        EXPECT_TRUE(reached.secondAtHigh);
    }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, ArithmeticRangeTest,
                         testing::Combine(testing::Values(ModeAdd, ModeSub), testing::Range(0, 6)),
                         [](const testing::TestParamInfo<std::tuple<int32_t, int32_t>>& info) {
                             return std::string(std::get<0>(info.param) == ModeAdd ? "Add" : "Sub") + "Level" +
                                    std::to_string(std::get<1>(info.param) + 1);
                         });

// In Mix the first reading of each attempt picks the operation by its parity
// and the second one seeds the generator.
TEST_F(ProblemGenerateTest, MixChoosesTheOperationByTheParityOfTheClock)
{
    app.mode = ModeMix;
    app.level = 4;
    int adds = 0, subs = 0;
    int32_t previous = 0;
    for (int i = 0; i < 2000; ++i) {
        clock.reads.clear();
        Next();
        ASSERT_EQ(clock.reads.size() % 2, 0u);
        const uint32_t parityReading = clock.reads[clock.reads.size() - 2];
        ASSERT_EQ(problem.operation, (parityReading & 1) ? OpSub : OpAdd);
        SeedRandom(clock.reads.back());
        ASSERT_EQ(Total(), Random() % 50 + 50);
        ASSERT_NE(Total(), previous);  // an addition to 70 is never followed by a subtraction from 70
        previous = Total();
        (problem.operation == OpAdd ? adds : subs)++;
    }
    EXPECT_GT(adds, 0);
    EXPECT_GT(subs, 0);
}

// A clock that never moves seeds every attempt alike, so a refused repeat
// would come back for ever: after enough refusals the repeat stands, for sums
// and for Count problems alike. Each attempt reads the clock once or twice
// (the seed, and for Mix the operation), so the readings show that the
// generator kept refusing up to the limit rather than giving in at once.
TEST(ProblemFrozenClockTest, ARepeatStandsWhenTheClockDoesNotMove)
{
    FakeClock frozen(500, 0);
    const size_t limit = CProblem::RepeatRefusalLimit;
    for (const int32_t mode : {ModeAdd, ModeMix, ModeCount}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        AppSettings app;
        app.mode = mode;
        const QuizSettings quiz;
        CProblem problem(app, quiz);
        RecordingSurface surface;
        problem.Draw(surface);
        const int32_t first = problem.answer;
        frozen.reads.clear();
        problem.needsNew = 1;
        problem.Draw(surface);
        EXPECT_EQ(problem.needsNew, 0);
        EXPECT_EQ(problem.answer, first);
        EXPECT_GE(frozen.reads.size(), limit);
        EXPECT_LE(frozen.reads.size(), 2 * limit + 1);
    }
}

TEST_F(ProblemGenerateTest, QuizUsesItsOwnModeAndLevel)
{
    app.mode = ModeCount;
    app.countLevel = 0;
    app.quizActive = 1;
    quiz.quizMode = ModeMix;
    quiz.quizLevel = 5;
    bool sawAdd = false, sawSub = false;
    for (int i = 0; i < 200; ++i) {
        Next();
        EXPECT_GE(Total(), 500);
        EXPECT_LE(Total(), 999);
        sawAdd |= problem.operation == OpAdd;
        sawSub |= problem.operation == OpSub;
    }
    EXPECT_TRUE(sawAdd && sawSub);
}

}  // namespace
