// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineTestSupport.h"

namespace {

using Drawn = std::vector<DrawnPicture>;
using Slots = std::vector<SlotPoint>;

// Draws a chosen problem: needsNew is cleared so the generator keeps it.
class ProblemLayoutTest : public testing::Test {
protected:
    void Show(int32_t level, int32_t operation, int32_t op1, int32_t op2, int32_t op3, int32_t answer)
    {
        app.mode = operation == OpAdd ? ModeAdd : ModeSub;
        app.level = level;
        problem.operation = operation;
        problem.operand1 = op1;
        problem.operand2 = op2;
        problem.operand3 = op3;
        problem.answer = answer;
        problem.needsNew = 0;
    }

    Drawn Draw()
    {
        RecordingSurface surface;
        problem.Draw(surface);
        return surface.drawn;
    }

    Slots SlotsFor(int32_t backward)
    {
        app.backward = backward;
        Draw();
        Slots slots;
        for (int i = 0; i < problem.AnswerDigitCount(); ++i)
            slots.push_back(problem.SlotPosition(i));
        return slots;
    }

    FakeClock clock;
    AppSettings app;
    QuizSettings quiz;
    CProblem problem{app, quiz};
};

TEST_F(ProblemLayoutTest, TwoOperandAdditionAtLevelThree)
{
    Show(2, OpAdd, 456, 321, 0, 777);
    EXPECT_EQ(Draw(), (Drawn{{138, 135, 60}, {137, 104, 60}, {136, 73, 60},
                             {133, 135, 102}, {134, 104, 102}, {135, 73, 102},
                             {142, 42, 102},
                             {143, 135, 144}, {143, 106, 144}, {143, 77, 144}, {143, 48, 144}}));
    EXPECT_EQ(SlotsFor(0), (Slots{{73, 151}, {104, 151}, {135, 151}}));
    EXPECT_EQ(SlotsFor(1), (Slots{{135, 151}, {104, 151}, {73, 151}}));
}

TEST_F(ProblemLayoutTest, ThreeOperandSubtractionAtLevelFive)
{
    Show(4, OpSub, 87, 40, 9, 38);
    EXPECT_EQ(Draw(), (Drawn{{139, 125, 40}, {140, 94, 40},
                             {132, 125, 82}, {136, 94, 82},
                             {141, 125, 124},
                             {131, 63, 124},
                             {143, 125, 166}, {143, 96, 166}, {143, 67, 166}}));
    EXPECT_EQ(SlotsFor(0), (Slots{{94, 173}, {125, 173}}));
    EXPECT_EQ(SlotsFor(1), (Slots{{125, 173}, {94, 173}}));
}

TEST_F(ProblemLayoutTest, ZeroOperandIsOneZeroDigitInTheUnitsColumn)
{
    Show(0, OpAdd, 0, 4, 0, 4);
    EXPECT_EQ(Draw(), (Drawn{{132, 110, 60}, {136, 110, 102}, {142, 79, 102}, {143, 110, 144}, {143, 81, 144}}));
    EXPECT_EQ(SlotsFor(0), (Slots{{110, 151}}));
}

TEST_F(ProblemLayoutTest, SumWiderThanItsOperandsMovesTheSignLeft)
{
    Show(1, OpAdd, 5, 7, 0, 12);
    EXPECT_EQ(Draw(), (Drawn{{137, 125, 60}, {139, 125, 102}, {142, 63, 102},
                             {143, 125, 144}, {143, 96, 144}, {143, 67, 144}}));
    EXPECT_EQ(SlotsFor(0), (Slots{{94, 151}, {125, 151}}));
}

TEST_F(ProblemLayoutTest, ShortDifferenceHasOneSlotButAFullWidthRule)
{
    Show(2, OpSub, 456, 450, 0, 6);
    const Drawn drawn = Draw();
    EXPECT_EQ(drawn[6], (DrawnPicture{131, 42, 102}));
    EXPECT_EQ(Drawn(drawn.begin() + 7, drawn.end()),
              (Drawn{{143, 135, 144}, {143, 106, 144}, {143, 77, 144}, {143, 48, 144}}));
    EXPECT_EQ(SlotsFor(0), (Slots{{135, 151}}));
    EXPECT_EQ(SlotsFor(1), (Slots{{135, 151}}));
}

TEST_F(ProblemLayoutTest, BackwardSlotZeroIsAlwaysTheOriginColumn)
{
    struct Case {
        int32_t level, op1, op2, op3, answer, originX, slotY;
    };
    const Case cases[] = {{0, 4, 5, 0, 9, 110, 151},       {1, 9, 90, 0, 99, 125, 151},
                          {2, 1, 998, 0, 999, 135, 151},   {3, 1, 0, 4, 5, 110, 173},
                          {4, 20, 30, 40, 90, 125, 173},   {5, 100, 200, 300, 600, 135, 173}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        Show(c.level, OpAdd, c.op1, c.op2, c.op3, c.answer);
        const Slots slots = SlotsFor(1);
        ASSERT_EQ(slots.size(), static_cast<size_t>(CProblem::DigitCount(c.answer)));
        EXPECT_EQ(slots[0], (SlotPoint{c.originX, c.slotY}));
        EXPECT_EQ(SlotsFor(0).back(), (SlotPoint{c.originX, c.slotY}));
    }
}

TEST_F(ProblemLayoutTest, ThirdRowOnlyAtThreeOperandLevels)
{
    for (int32_t level = 0; level < 6; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        Show(level, OpAdd, 1, 2, 3, level > 2 ? 6 : 3);
        const CataloguePoint origin = LevelOrigins[level];
        const Drawn drawn = Draw();
        const bool thirdRow = std::any_of(drawn.begin(), drawn.end(), [&](const DrawnPicture& p) {
            return p.id == Picture::OperandDigits[3] && p.y == origin.y + 84;
        });
        EXPECT_EQ(thirdRow, level > 2);
        // The sign sits on the last operand row and the rule 42 px below it.
        const int32_t yLast = origin.y + (level > 2 ? 84 : 42);
        EXPECT_EQ(drawn[level > 2 ? 3 : 2], (DrawnPicture{142, origin.x - 31, yLast}));
        EXPECT_EQ(drawn.back(), (DrawnPicture{143, origin.x - 29, yLast + 42}));
    }
}

TEST_F(ProblemLayoutTest, QuizShowsArithmeticAtTheQuizLevelEvenInCountMode)
{
    Show(4, OpSub, 87, 40, 9, 38);
    app.mode = ModeCount;
    app.level = 0;
    app.quizActive = 1;
    quiz.quizMode = ModeSub;
    quiz.quizLevel = 4;
    EXPECT_EQ(Draw(), (Drawn{{139, 125, 40}, {140, 94, 40},
                             {132, 125, 82}, {136, 94, 82},
                             {141, 125, 124},
                             {131, 63, 124},
                             {143, 125, 166}, {143, 96, 166}, {143, 67, 166}}));
    EXPECT_EQ(problem.activeSettings.level, 4);
    EXPECT_EQ(problem.activeSettings.mode, ModeSub);
    EXPECT_EQ(problem.settings.level, 0);
}

TEST_F(ProblemLayoutTest, RepaintsDrawTheSameProblemWithoutTouchingTheClock)
{
    app.mode = ModeAdd;
    app.level = 2;
    const Drawn first = Draw();
    const size_t readsAfterFirst = clock.reads.size();
    EXPECT_EQ(problem.needsNew, 0);
    EXPECT_EQ(Draw(), first);
    EXPECT_EQ(clock.reads.size(), readsAfterFirst);
}

TEST_F(ProblemLayoutTest, SettingsAreCopiedAtEveryDraw)
{
    Show(2, OpAdd, 456, 321, 0, 777);
    EXPECT_EQ(SlotsFor(0)[0], (SlotPoint{73, 151}));
    app.backward = 1;  // changed in the application's record between paints
    Draw();
    EXPECT_EQ(problem.settings.backward, 1);
    EXPECT_EQ(problem.SlotPosition(0), (SlotPoint{135, 151}));
}

TEST(DigitCountTest, CountsDecimalDigits)
{
    EXPECT_EQ(CProblem::DigitCount(0), 1);
    EXPECT_EQ(CProblem::DigitCount(9), 1);
    EXPECT_EQ(CProblem::DigitCount(10), 2);
    EXPECT_EQ(CProblem::DigitCount(123), 3);
    EXPECT_EQ(CProblem::DigitCount(999), 3);
}

}  // namespace
