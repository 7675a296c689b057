// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of answering, on their own: right or wrong, the run of answers,
// the level raise, the told answer, and what a quiz leaves alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AnswerRules.h"

namespace {

AppSettings Practice(int32_t mode, int32_t level = 0, int32_t countLevel = 0)
{
    AppSettings settings;
    settings.mode = mode;
    settings.level = level;
    settings.countLevel = countLevel;
    return settings;
}

AnswerInput Typed(int32_t answer, int32_t value, int32_t count, AppSettings settings = Practice(ModeAdd),
                  int32_t streak = 0)
{
    AnswerInput input;
    input.answer = answer;
    input.typedValue = value;
    input.typedCount = count;
    input.settings = settings;
    input.streak = streak;
    return input;
}

AnswerInput InQuiz(AnswerInput input, QuizSettings quiz)
{
    input.settings.quizActive = 1;
    input.quiz = quiz;
    return input;
}

struct VerdictCase {
    const char* name;
    AnswerInput input;
    bool right;
};

class VerdictTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictTest, RightOnlyWhenTheRuleOfTheContextIsMet)
{
    const VerdictCase& c = GetParam();
    const AnswerOutcome outcome = JudgeAnswer(c.input);
    EXPECT_EQ(outcome.right, c.right);
    EXPECT_EQ(outcome.entered, c.input.typedValue);
    EXPECT_EQ(outcome.answer, c.input.answer);
}

// Arithmetic practice wants every digit of the answer; the Count keypad and a
// quiz compare the value alone (4 typed forward for 40 stands for 40).
INSTANTIATE_TEST_SUITE_P(
    Contexts, VerdictTest,
    ::testing::Values(VerdictCase{"AllDigits", Typed(40, 40, 2), true},
                      VerdictCase{"MissingDigit", Typed(40, 40, 1), false},
                      VerdictCase{"WrongValue", Typed(40, 41, 2), false},
                      VerdictCase{"NothingTyped", Typed(7, 0, 0), false},
                      VerdictCase{"ThreeDigits", Typed(456, 456, 3, Practice(ModeMix, 5)), true},
                      VerdictCase{"CountValue", Typed(12, 12, 2, Practice(ModeCount)), true},
                      VerdictCase{"CountNothingTyped", Typed(3, 0, 0, Practice(ModeCount)), false},
                      VerdictCase{"CountComparesTheValueOnly", Typed(0, 0, 0, Practice(ModeCount)), true},
                      VerdictCase{"QuizMissingDigit", InQuiz(Typed(40, 40, 1), {1, 1, 2, 10}), true},
                      VerdictCase{"QuizNothingTyped", InQuiz(Typed(5, 0, 0), {1, 0, 2, 10}), false},
                      VerdictCase{"QuizFromCountPractice",
                                  InQuiz(Typed(40, 40, 1, Practice(ModeCount)), {2, 1, 2, 10}), true}),
    [](const auto& info) { return std::string(info.param.name); });

struct RunCase {
    const char* name;
    int32_t streak;
    bool right;
    int32_t after;
    AnswerFeedback feedback;
    int32_t tryNumber;
};

class RunTest : public ::testing::TestWithParam<RunCase> {};

// The run never rests at +8 or -3: the eighth right answer raises the level
// and the third wrong one tells the answer, both starting again from 0.
TEST_P(RunTest, EachAnswerMovesTheRunAndChoosesItsFeedback)
{
    const RunCase& c = GetParam();
    const AnswerInput input = c.right ? Typed(23, 23, 2, Practice(ModeAdd, 1), c.streak)
                                      : Typed(23, 32, 2, Practice(ModeAdd, 1), c.streak);
    const AnswerOutcome outcome = JudgeAnswer(input);
    EXPECT_EQ(outcome.streak, c.after);
    EXPECT_EQ(outcome.feedback, c.feedback);
    EXPECT_EQ(outcome.tryNumber, c.tryNumber);
    EXPECT_EQ(outcome.newProblem, c.right);
    EXPECT_FALSE(outcome.inQuiz);
    EXPECT_EQ(outcome.nextLevel, c.feedback == AnswerFeedback::LevelRaised ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Streaks, RunTest,
    ::testing::Values(RunCase{"FirstRight", 0, true, 1, AnswerFeedback::Right, 1},
                      RunCase{"SeventhRight", 6, true, 7, AnswerFeedback::Right, 1},
                      RunCase{"EighthRight", 7, true, 0, AnswerFeedback::LevelRaised, 1},
                      RunCase{"RightAfterWrong", -1, true, 1, AnswerFeedback::Right, 2},
                      RunCase{"RightOnTheThirdTry", -2, true, 1, AnswerFeedback::Right, 3},
                      RunCase{"FirstWrong", 0, false, -1, AnswerFeedback::Wrong, 1},
                      RunCase{"WrongEndsARightRun", 7, false, -1, AnswerFeedback::Wrong, 1},
                      RunCase{"SecondWrong", -1, false, -2, AnswerFeedback::Wrong, 2},
                      RunCase{"ThirdWrong", -2, false, 0, AnswerFeedback::TellAnswer, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Answers fed one after another, each with the run the last one left.
std::vector<AnswerOutcome> JudgeInTurn(const std::vector<bool>& answers, AppSettings settings)
{
    std::vector<AnswerOutcome> outcomes;
    int32_t streak = 0;
    for (bool right : answers) {
        outcomes.push_back(JudgeAnswer(Typed(8, right ? 8 : 9, 1, settings, streak)));
        streak = outcomes.back().streak;
    }
    return outcomes;
}

TEST(AnswerRulesTest, EightRightInARowRaiseOnceAndTheNinthStartsANewRun)
{
    const std::vector<AnswerOutcome> outcomes = JudgeInTurn(std::vector<bool>(9, true), Practice(ModeSub, 3));
    std::vector<AnswerFeedback> feedback;
    std::vector<int32_t> streaks;
    for (const AnswerOutcome& o : outcomes) {
        feedback.push_back(o.feedback);
        streaks.push_back(o.streak);
    }
    std::vector<AnswerFeedback> expected(9, AnswerFeedback::Right);
    expected[7] = AnswerFeedback::LevelRaised;
    EXPECT_EQ(feedback, expected);
    EXPECT_EQ(streaks, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 0, 1}));
    EXPECT_EQ(outcomes[7].level, 3);
    EXPECT_EQ(outcomes[7].nextLevel, 4);
}

TEST(AnswerRulesTest, FourWrongInARowTellTheAnswerOnceAndStartAgain)
{
    const std::vector<AnswerOutcome> outcomes = JudgeInTurn({true, true, false, false, false, false}, Practice(ModeAdd));
    std::vector<int32_t> streaks;
    std::vector<int32_t> tries;
    for (const AnswerOutcome& o : outcomes) {
        streaks.push_back(o.streak);
        tries.push_back(o.tryNumber);
    }
    EXPECT_EQ(streaks, (std::vector<int32_t>{1, 2, -1, -2, 0, -1}));
    EXPECT_EQ(tries, (std::vector<int32_t>{1, 1, 1, 2, 3, 1}));
    EXPECT_EQ(outcomes[4].feedback, AnswerFeedback::TellAnswer);
    EXPECT_EQ(outcomes[5].feedback, AnswerFeedback::Wrong);
}

struct RaiseCase {
    const char* name;
    AppSettings settings;
    int32_t level;
    int32_t nextLevel;
    int32_t storedLevel;  // level and countLevel once the raise is stored
    int32_t storedCountLevel;
};

class RaiseTest : public ::testing::TestWithParam<RaiseCase> {};

// The raise belongs to the practice mode's own level, and stops at the top,
// where the eighth right answer is still a level-raising one.
TEST_P(RaiseTest, TheEighthRightRaisesThePracticeModesLevel)
{
    const RaiseCase& c = GetParam();
    AnswerInput input = Typed(6, 6, 1, c.settings, RightRunToRaise - 1);
    const AnswerOutcome outcome = JudgeAnswer(input);
    EXPECT_EQ(outcome.feedback, AnswerFeedback::LevelRaised);
    EXPECT_EQ(outcome.mode, c.settings.mode);
    EXPECT_EQ(outcome.level, c.level);
    EXPECT_EQ(outcome.nextLevel, c.nextLevel);

    AppSettings stored = c.settings;
    PracticeLevel(stored) = outcome.nextLevel;
    EXPECT_EQ(stored.level, c.storedLevel);
    EXPECT_EQ(stored.countLevel, c.storedCountLevel);
}

INSTANTIATE_TEST_SUITE_P(Modes, RaiseTest,
                         ::testing::Values(RaiseCase{"Add", Practice(ModeAdd, 0, 4), 0, 1, 1, 4},
                                           RaiseCase{"MixTop", Practice(ModeMix, 5, 1), 5, 5, 5, 1},
                                           RaiseCase{"Count", Practice(ModeCount, 2, 3), 3, 4, 2, 4},
                                           RaiseCase{"CountTop", Practice(ModeCount, 0, 5), 5, 5, 0, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// A quiz keeps the run and the levels whatever the answers, gives no
// feedback, moves on after every answer and reports the quiz's own mode and
// level.
TEST(AnswerRulesTest, AQuizAnswerLeavesTheRunAndTheLevelAlone)
{
    for (int32_t streak : {7, -2, 0}) {
        for (bool right : {true, false}) {
            SCOPED_TRACE(std::to_string(streak) + (right ? " right" : " wrong"));
            const AnswerOutcome outcome =
                JudgeAnswer(InQuiz(Typed(15, right ? 15 : 16, 2, Practice(ModeAdd, 1), streak), {3, 4, 2, 10}));
            EXPECT_EQ(outcome.right, right);
            EXPECT_EQ(outcome.feedback, AnswerFeedback::None);
            EXPECT_EQ(outcome.streak, streak);
            EXPECT_TRUE(outcome.inQuiz);
            EXPECT_TRUE(outcome.newProblem);
            EXPECT_EQ(outcome.mode, ModeMix);
            EXPECT_EQ(outcome.level, 4);
            EXPECT_EQ(outcome.nextLevel, 4);
            EXPECT_EQ(outcome.tryNumber, 1);
        }
    }
}

}  // namespace

// Typing digits into the answer slots: forward entry fills from the highest
// place, backward entry from the units; deleting takes the same place away.
TEST(AnswerEntryTest, DigitsFillTheAnswerByPlaceValue)
{
    struct Case {
        bool backward;
        int32_t answerDigits;
        std::vector<int32_t> typed;
        int32_t value;
    };
    const Case cases[] = {
        {false, 3, {4, 5, 6}, 456}, {true, 3, {6, 5, 4}, 456}, {false, 2, {4}, 40},
        {true, 2, {4}, 4},          {false, 1, {7}, 7},        {true, 1, {7}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.backward ? "backward " : "forward ") << c.answerDigits << " digits");
        int32_t value = 0;
        for (size_t slot = 0; slot < c.typed.size(); ++slot)
            value += c.typed[slot] * PlaceValue(int32_t(slot), c.answerDigits, c.backward);
        EXPECT_EQ(value, c.value);
        const int32_t last = int32_t(c.typed.size()) - 1;
        value -= c.typed.back() * PlaceValue(last, c.answerDigits, c.backward);
        int32_t withoutLast = 0;
        for (int32_t slot = 0; slot < last; ++slot)
            withoutLast += c.typed[size_t(slot)] * PlaceValue(slot, c.answerDigits, c.backward);
        EXPECT_EQ(value, withoutLast);
    }
}

TEST(AnswerEntryTest, CountKeypadTakesNoLeadingZero)
{
    EXPECT_FALSE(CountKeypadTakes(0, 0));
    EXPECT_TRUE(CountKeypadTakes(0, 1));
    EXPECT_TRUE(CountKeypadTakes(7, 0));
    EXPECT_TRUE(CountKeypadTakes(9, 1));
}
