// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Answer entry on the board: digit keys, Delete, the Count keypad and a
// physical keyboard, with what they leave on the screen.

#include <gtest/gtest.h>

#include "platform/shell/MessageBox.h"
#include "platform/window/MessageLoop.h"
#include "tests/ui/BoardSession.h"

namespace {

using namespace board_session;

constexpr int SlotWidth = 29;
constexpr int SlotHeight = 42;

CRect SlotRect(int i)
{
    const SlotPoint slot = Board().problem.SlotPosition(i);
    return CRect::FromSize(slot.x, slot.y, SlotWidth, SlotHeight);
}

CRect AnswerBox() { return {CountAnswerBox.left, CountAnswerBox.top, CountAnswerBox.right, CountAnswerBox.bottom}; }

bool ShowsBlueText(const CRect& rect)
{
    for (uint32_t pixel : AppSession::Pixels(rect)) {
        if (pixel == Rgb(0, 0, 255))
            return true;
    }
    return false;
}

TEST(BoardEntryTest, ADigitBeyondTheAnswerLengthIsRefusedWithTheInputErrorMessage)
{
    AppSession session;
    int32_t answer = 0;
    StartBoard(session, Practice(ModeAdd, 0));
    session.Then([&] { answer = Board().problem.answer; });
    Answer(session, 0, false);
    TapKeys(session, {DigitKey + 3});
    session.Then([&] { EXPECT_NE(CMessageLoop::TopModalWindow(), nullptr); });
    session.Key(Key::Enter);
    session.Then([&] {
        EXPECT_EQ(Board().typedCount, 1);
        EXPECT_EQ(Board().typedValue, answer);
    });
    session.Run();

    ASSERT_EQ(session.Backend().MessageBoxes().size(), 1u);
    const auto& box = session.Backend().MessageBoxes()[0];
    EXPECT_EQ(box.caption, "Input Error");
    EXPECT_EQ(box.text, "Look out!Your answer \nis out of range!");
    EXPECT_EQ(box.type, MessageBoxType::Ok);
}

struct TypingCase {
    const char* name;
    int32_t backward;
    std::vector<int> keys;  // digits, or -1 for Delete
    std::vector<int32_t> values;
};

class TypingTest : public ::testing::TestWithParam<TypingCase> {};

// A three-digit answer: each digit takes its place value at once, and Delete
// takes back the last one and whitens its slot.
TEST_P(TypingTest, EachKeyGivesItsPlaceValueAndDeleteWhitensTheLastSlot)
{
    const TypingCase& c = GetParam();
    AppSession session;
    std::vector<int32_t> values;
    StartBoard(session, Practice(ModeAdd, 2, 1, c.backward));
    session.Then([] { ASSERT_EQ(Board().problem.AnswerDigitCount(), 3); });
    for (int key : c.keys) {
        const bool remove = key < 0;
        if (remove) {
            session.Then([] {
                EXPECT_TRUE(ShowsPicture(Picture::AnswerDigits[Board().typedDigits[1]], SlotRect(1).left,
                                         SlotRect(1).top));
            });
        }
        TapKeys(session, {remove ? DeleteKey : DigitKey + key});
        session.Then([&] { values.push_back(Board().typedValue); });
    }
    session.Then([&] {
        EXPECT_EQ(Board().typedCount, 1);
        EXPECT_TRUE(AllWhite(SlotRect(1)));
        EXPECT_TRUE(ShowsPicture(Picture::AnswerDigits[c.keys[0]], SlotRect(0).left, SlotRect(0).top));
    });
    session.Run();
    EXPECT_EQ(values, c.values);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, TypingTest,
                         ::testing::Values(TypingCase{"Forward", 0, {1, 2, -1}, {100, 120, 100}},
                                           TypingCase{"Backward", 1, {3, 2, -1}, {3, 23, 3}},
                                           TypingCase{"ForwardNine", 0, {9, 0, -1}, {900, 900, 900}},
                                           TypingCase{"BackwardZero", 1, {0, 9, -1}, {0, 90, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Backward entry puts the first digit in the units column and the second one
// pitch to its left; a repaint draws the same problem and the same digits.
TEST(BoardEntryTest, RepaintKeepsTheProblemAndTheTypedDigitsInTheirSlots)
{
    AppSession session;
    StartBoard(session, Practice(ModeAdd, 2, 1, 1));
    TapKeys(session, {DigitKey + 9, DigitKey + 0});
    int32_t operand1 = 0;
    session.Then([&] {
        operand1 = Board().problem.operand1;
        Board().Invalidate(true);
        Board().UpdateWindow();
        EXPECT_EQ(Board().problem.operand1, operand1);
        EXPECT_EQ(Board().problem.SlotPosition(0).x, LevelOrigins[2].x);
        EXPECT_TRUE(ShowsPicture(Picture::AnswerDigits[9], LevelOrigins[2].x, SlotRect(0).top));
        EXPECT_TRUE(ShowsPicture(Picture::AnswerDigits[0], LevelOrigins[2].x - 31, SlotRect(1).top));
        EXPECT_TRUE(AllWhite(SlotRect(2)));
    });
    session.Run();
}

struct TwoDigitsCase {
    const char* shot;
    AppSettings settings;
    std::vector<int> keys;
    int32_t value;
};

// Two digits typed stand in the first two slots of the entry order, under a
// problem laid out at the level's origin: 456 + 321 forward from the
// highest place, and a two-digit difference backward from the units.
TEST(BoardEntryTest, TwoTypedDigitsStandInTheirSlotsInBothOrders)
{
    const TwoDigitsCase cases[] = {{"add-level3-two-forward", Practice(ModeAdd, 2, 1, 0), {7, 7}, 770},
                                   {"sub-level5-two-backward", Practice(ModeSub, 4, 1, 1), {8, 3}, 38}};
    for (const TwoDigitsCase& c : cases) {
        SCOPED_TRACE(c.shot);
        AppSession session;
        StartBoard(session, c.settings);
        session.Then([] {
            CProblem& problem = Board().problem;
            if (problem.operation == OpAdd) {
                problem.operand1 = 456;
                problem.operand2 = 321;
                problem.answer = 777;
            } else {
                problem.operand1 = 87;
                problem.operand2 = 40;
                problem.operand3 = 9;
                problem.answer = 38;
            }
            Board().Invalidate(true);
        });
        TapKeys(session, {DigitKey + c.keys[0], DigitKey + c.keys[1]});
        session.Then([c] {
            CBoardDlg& board = Board();
            const CataloguePoint origin = LevelOrigins[c.settings.level];
            EXPECT_TRUE(ShowsPicture(Picture::OperandDigits[board.problem.operand1 % 10], origin.x, origin.y));
            const int n = board.problem.AnswerDigitCount();
            for (int i = 0; i < 2; ++i) {
                const int x = c.settings.backward != 0 ? origin.x - 31 * i : origin.x - 31 * (n - 1 - i);
                EXPECT_EQ(board.problem.SlotPosition(i).x, x);
                EXPECT_TRUE(ShowsPicture(Picture::AnswerDigits[c.keys[i]], x, SlotRect(i).top)) << i;
            }
            EXPECT_EQ(board.typedValue, c.value);
        });
        session.Shot(c.shot);
        session.Run();
    }
}

class CountLevelTest : public ::testing::TestWithParam<int32_t> {};

// Count practice shows its groups above the keypad picture and an empty
// answer box, with no key of the board in sight.
TEST_P(CountLevelTest, CountPracticeShowsTheGroupsAndTheKeypad)
{
    const int32_t level = GetParam();
    AppSession session;
    StartBoard(session, Practice(ModeCount, 0, 1, 0, level));
    Answer(session);
    Answer(session);
    session.Then([] {
        const CProblem& problem = Board().problem;
        // The menu bar covers the keypad's last row.
        EXPECT_TRUE(ShowsPicture(Picture::CountKeypad, 1, 215, AppSession::MenuBar()->GetWindowRect().top));
        EXPECT_TRUE(ShowsPicture(problem.countPicture, 8, 30));
        EXPECT_EQ(problem.answer % problem.groupCount, 0);
        EXPECT_TRUE(AllWhite(AnswerBox()));
        for (int id = DigitKey; id <= DoneKey; ++id)
            EXPECT_FALSE(Board().GetDlgItem(id)->IsWindowVisible());
    });
    TapKeypad(session, {1});
    session.Then([] { EXPECT_TRUE(ShowsBlueText(AnswerBox())); });
    session.Shot("count-level" + std::to_string(level + 1));
    session.Run();
}

INSTANTIATE_TEST_SUITE_P(Levels, CountLevelTest, ::testing::Range(0, 6),
                         [](const auto& info) { return "Level" + std::to_string(info.param + 1); });

TEST(BoardEntryTest, DeleteWithNothingTypedIsIgnored)
{
    AppSession session;
    StartBoard(session, Practice(ModeSub, 1));
    TapKeys(session, {DeleteKey, DeleteKey});
    session.Then([] {
        EXPECT_EQ(Board().typedCount, 0);
        EXPECT_EQ(Board().typedValue, 0);
    });
    session.Run();
    EXPECT_TRUE(session.Backend().MessageBoxes().empty());
}

struct KeypadStep {
    int entry;  // keypad entry: digit, CountKeyDelete or an outside point (-1)
    int32_t value;
    int32_t count;
};

// Count Level 2 has two-digit answers: no leading zero, no third digit, and
// the box shows the number in blue or nothing at all.
TEST(BoardEntryTest, CountKeypadBuildsTheNumberWithoutLeadingZeroOrThirdDigit)
{
    const KeypadStep steps[] = {
        {0, 0, 0}, {1, 1, 1}, {0, 10, 2}, {3, 10, 2}, {-1, 10, 2}, {CountKeyDelete, 1, 1},
        {CountKeyDelete, 0, 0}, {CountKeyDelete, 0, 0},
    };
    AppSession session;
    StartBoard(session, Practice(ModeCount, 0, 1, 0, 1));
    session.Then([] {
        for (int id = DigitKey; id <= DoneKey; ++id)
            EXPECT_FALSE(Board().GetDlgItem(id)->IsWindowVisible()) << id;
        EXPECT_FALSE(Board().GetDlgItem(ViewKey)->IsWindowVisible());
        EXPECT_EQ(Board().problem.AnswerDigitCount(), 2);
        EXPECT_TRUE(AllWhite(AnswerBox()));
    });
    for (const KeypadStep& step : steps) {
        if (step.entry >= 0)
            TapKeypad(session, {step.entry});
        else
            session.Tap({120, 100});
        session.Then([step] {
            SCOPED_TRACE(step.entry);
            EXPECT_EQ(Board().typedValue, step.value);
            EXPECT_EQ(Board().typedCount, step.count);
            if (step.count == 0)
                EXPECT_TRUE(AllWhite(AnswerBox()));
            else
                EXPECT_TRUE(ShowsBlueText(AnswerBox()));
        });
    }
    session.Run();
    EXPECT_TRUE(session.Backend().SoundsPlayed().empty());
}

TEST(BoardEntryTest, CountKeypadTakesOneDigitForAOneDigitAnswer)
{
    AppSession session;
    StartBoard(session, Practice(ModeCount, 0, 1, 0, 0));
    TapKeypad(session, {5, 6, 0});
    session.Then([] {
        EXPECT_EQ(Board().typedValue, 5);
        EXPECT_EQ(Board().typedCount, 1);
    });
    session.Run();
}

// OK with nothing typed is a wrong answer: answers are at least 1.
TEST(BoardEntryTest, CountOkWithNothingTypedCountsWrongAndARightCountMakesANewProblem)
{
    AppSession session;
    int32_t firstAnswer = 0;
    StartBoard(session, Practice(ModeCount, 0, 1, 0, 2));
    TapKeypad(session, {CountKeyOk});
    session.Then([&] { firstAnswer = Board().problem.answer; });
    Answer(session);
    session.Then([&] {
        EXPECT_EQ(Board().typedCount, 0);
        EXPECT_NE(Board().problem.answer, firstAnswer);
        EXPECT_TRUE(AllWhite(AnswerBox()));
    });
    session.Run();
    EXPECT_EQ(session.Backend().SoundsPlayed(), (std::vector<int>{Sound::Wrong, Sound::Right}));
}

// The physical keyboard stands in for the keys: digits, Backspace and Enter.
TEST(BoardEntryTest, KeyboardDigitsBackspaceAndEnterWorkLikeTheKeys)
{
    AppSession session;
    StartBoard(session, Practice(ModeAdd, 2));
    session.Key('4');
    session.Key('7');
    session.Then([] { EXPECT_EQ(Board().typedValue, 470); });
    session.Key(Key::Backspace);
    session.Then([] { EXPECT_EQ(Board().typedValue, 400); });
    session.Key(Key::Enter);
    session.Then([] { EXPECT_EQ(Board().typedCount, 0); });
    session.Run();
    EXPECT_EQ(session.Backend().SoundsPlayed(), std::vector<int>{Sound::Wrong});
}

TEST(BoardEntryTest, KeyboardInCountPracticePressesTheKeypad)
{
    AppSession session;
    StartBoard(session, Practice(ModeCount, 0, 1, 0, 1));
    session.Key('0');
    session.Key('2');
    session.Key('0');
    session.Then([] { EXPECT_EQ(Board().typedValue, 20); });
    session.Key(Key::Backspace);
    session.Then([] { EXPECT_EQ(Board().typedValue, 2); });
    session.Key(Key::Enter);
    session.Then([] { EXPECT_EQ(Board().typedCount, 0); });
    session.Run();
    EXPECT_EQ(session.Backend().SoundsPlayed().size(), 1u);
}

// Escape must never close or hide the board, in practice or in a quiz.
TEST(BoardEntryTest, EscapeLeavesTheBoardAsItIs)
{
    AppSession session;
    CBoardDlg* practiceBoard = nullptr;
    StartBoard(session, Practice(ModeAdd, 1));
    session.Then([&] { practiceBoard = &Board(); });
    session.Key(Key::Escape);
    session.Then([&] {
        EXPECT_EQ(&Board(), practiceBoard);
        EXPECT_TRUE(Board().IsWindowVisible());
    });
    StartQuiz(session, {1, 0, 1, 5});
    session.Key(Key::Escape);
    session.Then([] {
        EXPECT_TRUE(Board().IsWindowVisible());
        EXPECT_EQ(AppSession::App().settings.quizActive, 1);
        EXPECT_EQ(AppSession::ModalDialog(), nullptr);
    });
    session.Run();
    EXPECT_TRUE(session.Backend().MessageBoxes().empty());
}

}  // namespace
