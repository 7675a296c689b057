// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' check on its own: what it asks, what it accepts, the wait
// after a wrong answer, what a child achieves in ten minutes of trying, and
// that asking leaves the problems' generator alone.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "tests/platform/DialogTestSupport.h"
#include "ui/ParentGateDlg.h"

namespace {

const char* const DigitWords[10] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};

class ParentGateTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        CParentGateDlg::ForgetWrongAnswers();
    }
    void TearDown() override
    {
        CParentGateDlg::ForgetWrongAnswers();
        DialogTest::TearDown();
    }

    static std::vector<InputEvent> Typed(const std::string& text, bool enter)
    {
        std::vector<InputEvent> events;
        for (char ch : text) {
            InputEvent event;
            event.kind = InputEvent::Kind::Char;
            event.ch = char32_t(ch);
            events.push_back(event);
        }
        if (enter) {
            InputEvent key;
            key.kind = InputEvent::Kind::KeyDown;
            key.key = Key::Enter;
            events.push_back(key);
        }
        return events;
    }

    // Reads the question as a grown-up does: the digit of each word.
    static std::string DigitsRead(const std::string& question)
    {
        std::string digits;
        std::istringstream words(question);
        std::string word;
        while (std::getline(words, word, ',')) {
            word.erase(0, word.find_first_not_of(' '));
            for (int d = 0; d < 10; ++d)
                if (word == DigitWords[d])
                    digits += char('0' + d);
        }
        return digits;
    }
};

struct AnswerCase {
    const char* name;
    std::string typed;  // "=" stands for the digits read from the question
    int expected;
};

class ParentGateAnswerTest : public ParentGateTest, public ::testing::WithParamInterface<AnswerCase> {};

// A grown-up reads four digit words and types the digits: only those four
// digits pass, whatever else is typed around them; letters cannot be typed
// into the field.
TEST_P(ParentGateAnswerTest, PassesOnlyWithTheDigitsOfTheWords)
{
    const AnswerCase& c = GetParam();
    CParentGateDlg gate;
    std::string read;
    std::string asked;
    Then([&] {
        read = DigitsRead(gate.GetDlgItemText(CParentGateDlg::QuestionId));
        asked = gate.Digits();
        EXPECT_EQ(CWnd::GetFocus(), gate.GetDlgItem(CParentGateDlg::AnswerId));
        std::string typed = c.typed;
        if (const size_t at = typed.find('='); at != std::string::npos)
            typed.replace(at, 1, read);
        backend.PushInputFront(Typed(typed, false));
    });
    backend.PushTap(OkPoint());  // the navigation bar's ok, as a tap would
    backend.PushKey(Key::Escape);
    EXPECT_EQ(gate.DoModal(), c.expected);
    EXPECT_EQ(read.size(), 4u);
    EXPECT_EQ(read, asked);
}

INSTANTIATE_TEST_SUITE_P(Answers, ParentGateAnswerTest,
                         ::testing::Values(AnswerCase{"Right", "=", DialogResult::Ok},
                                           AnswerCase{"LettersIgnored", "a=b", DialogResult::Ok},
                                           AnswerCase{"Empty", "", DialogResult::Cancel},
                                           AnswerCase{"ExtraDigit", "=1", DialogResult::Cancel},
                                           AnswerCase{"LeadingZero", "0=", DialogResult::Cancel}),
                         [](const auto& info) { return std::string(info.param.name); });

// The wait doubles from 2 s with each wrong answer in a row, up to 5 minutes.
TEST(ParentGateWaitTest, DoublesUpToFiveMinutes)
{
    const std::pair<int, uint32_t> cases[] = {{0, 0},         {1, 2000},        {2, 4000},      {8, 256000},
                                              {9, 300000},    {40, 300000},     {1000, 300000}};
    for (const auto& [wrong, wait] : cases)
        EXPECT_EQ(CParentGateDlg::WaitAfter(wrong), wait) << wrong << " wrong answers";
}

// The parts the web page asks for: digits drawn, written as words, and the
// check, which takes exactly the digits (the page types into a field that
// takes any character).
TEST_F(ParentGateTest, TheQuestionsPartsAreTheDialogs)
{
    const std::string drawn = CParentGateDlg::DrawDigits();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(DigitsRead(CParentGateDlg::QuestionFor(drawn)), drawn);
    EXPECT_EQ(CParentGateDlg::QuestionFor("7429"), "seven, four, two, nine");
    const std::pair<std::string, bool> answers[] = {{"7429", true}, {"", false}, {"7429 ", false},
                                                    {"07429", false}, {"742", false}};
    for (const auto& [typed, right] : answers)
        EXPECT_EQ(CParentGateDlg::IsRightAnswer(typed, "7429"), right) << '"' << typed << '"';
    EXPECT_FALSE(CParentGateDlg::IsRightAnswer("", ""));
    EXPECT_EQ(CParentGateDlg::WaitAfter(1000), CParentGateDlg::LongestWait());
}

// After a wrong answer there is nothing to answer until the wait is over:
// OK does nothing, and neither Cancel nor opening the check again shortens
// the wait. Then a new question comes.
TEST_F(ParentGateTest, AWrongAnswerBringsAWaitThatCancelDoesNotEnd)
{
    std::string first;
    {
        CParentGateDlg gate;
        Then([&] {
            first = gate.Digits();
            backend.PushInputFront(Typed(first == "0000" ? "1111" : "0000", true));
        });
        Then([&] {
            EXPECT_EQ(gate.Digits(), "");
            EXPECT_EQ(gate.GetDlgItemText(CParentGateDlg::QuestionId), "");
            EXPECT_FALSE(gate.GetDlgItem(CParentGateDlg::AnswerId)->IsWindowEnabled());
            EXPECT_EQ(gate.GetDlgItemText(CParentGateDlg::NoteId), "That is not it. The next\none comes in 2 s.");
        });
        backend.PushTap(OkPoint());
        backend.PushKey(Key::Escape);
        EXPECT_EQ(gate.DoModal(), DialogResult::Cancel);
    }
    {
        CParentGateDlg again;
        Then([&] {
            EXPECT_EQ(again.Digits(), "");
            EXPECT_GT(CParentGateDlg::WaitLeft(), 1500u);
        });
        backend.PushWait(2100);
        Then([&] {
            EXPECT_EQ(again.Digits().size(), 4u);
            EXPECT_TRUE(again.GetDlgItem(CParentGateDlg::AnswerId)->IsWindowEnabled());
            EXPECT_EQ(again.GetDlgItemText(CParentGateDlg::NoteId), "That is not it.\nHere is a new one.");
            backend.PushInputFront(Typed(again.Digits(), true));
        });
        backend.PushKey(Key::Escape);
        EXPECT_EQ(again.DoModal(), DialogResult::Ok);
    }
    // The right answer forgot the wrong one.
    EXPECT_EQ(CParentGateDlg::WaitLeft(), 0u);
}

struct ChildCase {
    const char* name;
    std::function<std::string(std::mt19937&)> guess;
};

class ParentGateChildTest : public ParentGateTest, public ::testing::WithParamInterface<ChildCase> {};

// A child who cannot read types for ten minutes, a try every 300 ms: the
// same number over and over, or random digits. The waits (2, 4, 8 ... 256 s)
// let at most nine tries through in that time, each right with a chance of
// 1 in 10,000, and the child does not pass.
TEST_P(ParentGateChildTest, TenMinutesOfGuessingGiveAtMostNineTries)
{
    constexpr uint32_t TenMinutes = 10 * 60 * 1000;
    std::mt19937 random(2026);
    CParentGateDlg gate;
    const uint32_t start = GetTickCount();
    int tries = 0;
    std::function<void()> step = [&] {
        if (uint32_t(GetTickCount() - start) >= TenMinutes) {
            backend.PushKey(Key::Escape);
            return;
        }
        if (!gate.Digits().empty())
            ++tries;
        backend.PushInputFront(Typed(GetParam().guess(random), true));
        backend.PushWait(300);
        backend.PushCallback(step);
    };
    Then(step);
    EXPECT_EQ(gate.DoModal(), DialogResult::Cancel);
    EXPECT_EQ(tries, 9);
}

INSTANTIATE_TEST_SUITE_P(
    Children, ParentGateChildTest,
    ::testing::Values(ChildCase{"SameNumber", [](std::mt19937&) { return std::string("1441"); }},
                      ChildCase{"RandomDigits",
                                [](std::mt19937& random) {
                                    std::uniform_int_distribution<int> length(1, 5), digit(0, 9);
                                    std::string typed;
                                    for (int n = length(random); n > 0; --n)
                                        typed += char('0' + digit(random));
                                    return typed;
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

// The problems come from the run-time generator: the check draws from a
// generator of its own, so the sequence goes on as if it had not been asked.
TEST_F(ParentGateTest, LeavesTheProblemGeneratorAlone)
{
    SeedRandom(4242);
    const int expected[3] = {Random(), Random(), Random()};
    SeedRandom(4242);
    CParentGateDlg gate;
    backend.PushInput(Typed("1", true)[0]);
    backend.PushKey(Key::Enter);
    backend.PushWait(2100);  // a second question is drawn
    backend.PushKey(Key::Escape);
    EXPECT_EQ(gate.DoModal(), DialogResult::Cancel);
    EXPECT_EQ(Random(), expected[0]);
    EXPECT_EQ(Random(), expected[1]);
    EXPECT_EQ(Random(), expected[2]);
}

}  // namespace
