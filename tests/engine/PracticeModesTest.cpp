// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of practice modes: each row is found by every key it gives, no
// two rows share one, and the dialogs' buttons and the operations it names
// exist.

#include <gtest/gtest.h>

#include <set>

#include "engine/PracticeModes.h"

namespace {

TEST(PracticeModesTest, EveryKeyFindsItsOwnRowAndNoOther)
{
    std::set<int32_t> ids, historyCodes;
    std::set<uint8_t> fileBytes;
    std::set<int> commands;
    for (const PracticeMode& mode : PracticeModes()) {
        SCOPED_TRACE(mode.name.text);
        EXPECT_TRUE(ids.insert(mode.id).second);
        EXPECT_TRUE(fileBytes.insert(mode.fileByte).second);
        EXPECT_TRUE(historyCodes.insert(mode.historyCode).second);
        EXPECT_EQ(FindPracticeMode(mode.id), &mode);
        EXPECT_EQ(PracticeModeOfFileByte(mode.fileByte), &mode);
        EXPECT_EQ(PracticeModeOfHistoryCode(mode.historyCode), &mode);
        for (const int command : {mode.menuCommand, mode.toolbarCommand}) {
            if (command == 0)
                continue;
            EXPECT_TRUE(commands.insert(command).second);
            EXPECT_EQ(PracticeModeOfCommand(command), &mode);
        }
        EXPECT_EQ(mode.menuText != nullptr, mode.menuCommand != 0);
        // A file byte is a digit the settings file can hold, and 0 means none.
        EXPECT_GE(mode.fileByte, '1');
        EXPECT_LE(mode.fileByte, '9');
    }
    EXPECT_EQ(FindPracticeMode(-1), nullptr);
    EXPECT_EQ(PracticeModeOfFileByte(0), nullptr);
    EXPECT_EQ(PracticeModeOfCommand(0), nullptr);
}

TEST(PracticeModesTest, ArithmeticModesNameKnownOperationsAndLevels)
{
    for (const PracticeMode& mode : PracticeModes()) {
        SCOPED_TRACE(mode.name.text);
        if (mode.kind == ProblemKind::Count) {
            EXPECT_TRUE(mode.operations.empty());
            EXPECT_FALSE(mode.inQuiz);
            continue;
        }
        EXPECT_FALSE(mode.operations.empty());
        for (const int32_t operation : mode.operations)
            EXPECT_NE(FindOperation(operation), nullptr);
        EXPECT_EQ(mode.levels.size(), 6u);
        EXPECT_EQ(mode.inQuiz, mode.quizResultText != nullptr);
    }
    for (const Operation& operation : Operations())
        EXPECT_EQ(OperationOfHistoryCode(operation.historyCode), &operation);
}

// The buttons run on from the first one, in the order of their places, and
// the quiz's are some of them in the same order.
TEST(PracticeModesTest, DialogButtonsAreNumberedWithoutGaps)
{
    const std::vector<const PracticeMode*> dialog = DialogModes();
    ASSERT_FALSE(dialog.empty());
    for (size_t i = 0; i < dialog.size(); ++i)
        EXPECT_EQ(dialog[i]->dialogChoice, int32_t(i));
    const std::vector<const PracticeMode*> quiz = QuizModes();
    ASSERT_FALSE(quiz.empty());
    for (const PracticeMode* mode : quiz)
        EXPECT_TRUE(mode->inQuiz && mode->dialogChoice >= 0);
}

TEST(PracticeModesTest, ThreeOperandsFromLevel4On)
{
    for (const int32_t mode : std::initializer_list<int32_t>{ModeAdd, ModeSub, ModeMix, ModeCount, 99}) {
        SCOPED_TRACE(mode);
        EXPECT_FALSE(HasThreeOperands(mode, -1));
        EXPECT_FALSE(HasThreeOperands(mode, 2));
        EXPECT_TRUE(HasThreeOperands(mode, 3));
        EXPECT_TRUE(HasThreeOperands(mode, 5));
        EXPECT_TRUE(HasThreeOperands(mode, 9));
    }
}

}  // namespace
