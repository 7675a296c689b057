// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz record on its own: the chosen quiz, the tallies and the log, the
// clock, the progress figures and the logged line of a problem.

#include <gtest/gtest.h>

#include "engine/Problem.h"
#include "engine/QuizRecord.h"

namespace {

QuizItem Item(int32_t entered, int32_t answer) { return {1, 2, 0, entered, answer, 1}; }

TEST(QuizRecordTest, StartTakesTheChosenQuizAndForgetsAnyEarlierOne)
{
    QuizRecord record;
    record.Start({1, 0, 1, 5});
    record.Log(Item(3, 3), true);
    record.Tick();
    record.Start({3, 4, 2, 10});
    EXPECT_EQ(record.quizMode, 3);
    EXPECT_EQ(record.quizLevel, 4);
    EXPECT_EQ(record.quizMinutes, 2);
    EXPECT_EQ(record.quizItems, 10);
    EXPECT_TRUE(record.items.empty());
    EXPECT_EQ(record.elapsedSeconds + record.rightCount + record.errorCount, 0);
}

// The last planned question ends the quiz, not one before it; the log keeps
// answering order.
TEST(QuizRecordTest, LogCountsInAnsweringOrderAndEndsAtTheLastQuestion)
{
    QuizRecord record;
    record.Start({1, 0, 1, 5});
    std::vector<bool> ends;
    for (int32_t i = 0; i < 5; ++i)
        ends.push_back(record.Log(Item(i, i % 2 == 0 ? i : i + 1), i % 2 == 0));
    EXPECT_EQ(ends, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(record.rightCount, 3);
    EXPECT_EQ(record.errorCount, 2);
    ASSERT_EQ(record.AnsweredCount(), 5);
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(record.items[static_cast<size_t>(i)].entered, i);
}

TEST(QuizRecordTest, TheClockEndsTheQuizOnTheSecondThatUsesUpItsMinutes)
{
    QuizRecord record;
    record.Start({2, 1, 1, 10});
    int endedAt = 0;
    for (int second = 1; second <= 61; ++second) {
        if (record.Tick()) {
            EXPECT_EQ(endedAt, 0) << "ended twice";
            endedAt = second;
        }
    }
    EXPECT_EQ(endedAt, 60);
}

// What the View key shows: five seconds into a 10-question, 2-minute quiz,
// and after three answers.
TEST(QuizRecordTest, ProgressCountsTheQuestionsAndSecondsLeft)
{
    QuizRecord record;
    record.Start({1, 0, 2, 10});
    for (int i = 0; i < 5; ++i)
        record.Tick();
    EXPECT_EQ(record.AnsweredCount(), 0);
    EXPECT_EQ(record.ItemsLeft(), 10);
    EXPECT_EQ(record.SecondsLeft(), 115);
    for (int i = 0; i < 3; ++i)
        record.Log(Item(0, 1), false);
    EXPECT_EQ(record.ItemsLeft(), 7);
}

struct ItemCase {
    const char* name;
    int32_t operation;
    int32_t quizLevel;
    QuizItem expected;
};

class QuizItemTest : public ::testing::TestWithParam<ItemCase> {};

// The third operand is logged only from the three-operand levels on.
TEST_P(QuizItemTest, TheLoggedLineCopiesTheProblemAndTheTypedValue)
{
    const ItemCase& c = GetParam();
    const AppSettings settings{};
    const QuizSettings quiz{};
    CProblem problem(settings, quiz);
    problem.operand1 = 70;
    problem.operand2 = 20;
    problem.operand3 = 9;
    problem.answer = c.operation == OpAdd ? 99 : 41;
    problem.operation = c.operation;
    const QuizItem item = MakeQuizItem(problem, c.quizLevel, 40);
    EXPECT_EQ(item.op1, c.expected.op1);
    EXPECT_EQ(item.op2, c.expected.op2);
    EXPECT_EQ(item.op3, c.expected.op3);
    EXPECT_EQ(item.entered, c.expected.entered);
    EXPECT_EQ(item.answer, c.expected.answer);
    EXPECT_EQ(item.isAdd, c.expected.isAdd);
}

INSTANTIATE_TEST_SUITE_P(Levels, QuizItemTest,
                         ::testing::Values(ItemCase{"AddLevel3", OpAdd, 2, {70, 20, 0, 40, 99, 1}},
                                           ItemCase{"AddLevel4", OpAdd, 3, {70, 20, 9, 40, 99, 1}},
                                           ItemCase{"SubLevel6", OpSub, 5, {70, 20, 9, 40, 41, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
