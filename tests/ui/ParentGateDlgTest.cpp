// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' check on its own: what it asks, what it accepts, and that
// asking leaves the problems' generator alone.

#include <gtest/gtest.h>

#include <string>

#include "platform/system/Random.h"
#include "tests/platform/DialogTestSupport.h"
#include "ui/ParentGateDlg.h"

namespace {

class ParentGateTest : public DialogTest {
protected:
    void Type(const std::string& text)
    {
        for (char ch : text) {
            InputEvent event;
            event.kind = InputEvent::Kind::Char;
            event.ch = char32_t(ch);
            backend.PushInput(event);
        }
    }
};

// Questions multiply a two-digit number by a digit from 3 to 9: beyond a
// young child, a few seconds for a grown-up. Each one is fresh.
TEST_F(ParentGateTest, AsksATwoDigitNumberTimesADigitAndANewOneAfterAWrongAnswer)
{
    CParentGateDlg gate;
    std::vector<std::pair<int, int>> questions;
    for (int round = 0; round < 20; ++round) {
        Then([&] {
            questions.push_back({gate.Multiplicand(), gate.Multiplier()});
            EXPECT_EQ(CWnd::GetFocus(), gate.GetDlgItem(CParentGateDlg::AnswerId));
            std::string wrong = std::to_string(gate.Multiplicand() * gate.Multiplier() - 1);
            std::vector<InputEvent> events;
            for (char ch : wrong) {
                InputEvent event;
                event.kind = InputEvent::Kind::Char;
                event.ch = char32_t(ch);
                events.push_back(event);
            }
            backend.PushInputFront(events);
        });
        backend.PushKey(Key::Enter);
    }
    backend.PushKey(Key::Escape);
    EXPECT_EQ(gate.DoModal(), DialogResult::Cancel);
    ASSERT_EQ(questions.size(), 20u);
    int repeats = 0;
    for (size_t i = 0; i < questions.size(); ++i) {
        EXPECT_GE(questions[i].first, 12);
        EXPECT_LE(questions[i].first, 49);
        EXPECT_GE(questions[i].second, 3);
        EXPECT_LE(questions[i].second, 9);
        if (i > 0 && questions[i] == questions[i - 1])
            ++repeats;
    }
    EXPECT_LT(repeats, 3);
}

struct AnswerCase {
    const char* name;
    std::string typed;  // "=" stands for the right product
    int expected;
};

class ParentGateAnswerTest : public ParentGateTest, public ::testing::WithParamInterface<AnswerCase> {};

// Only the right product passes; letters cannot be typed into the field.
TEST_P(ParentGateAnswerTest, PassesOnlyWithTheRightProduct)
{
    const AnswerCase& c = GetParam();
    CParentGateDlg gate;
    Then([&] {
        std::string typed = c.typed;
        const std::string product = std::to_string(gate.Multiplicand() * gate.Multiplier());
        if (const size_t at = typed.find('='); at != std::string::npos)
            typed.replace(at, 1, product);
        std::vector<InputEvent> events;
        for (char ch : typed) {
            InputEvent event;
            event.kind = InputEvent::Kind::Char;
            event.ch = char32_t(ch);
            events.push_back(event);
        }
        backend.PushInputFront(events);
    });
    backend.PushTap(OkPoint());  // the navigation bar's ok, as a tap would
    backend.PushKey(Key::Escape);
    EXPECT_EQ(gate.DoModal(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, ParentGateAnswerTest,
                         ::testing::Values(AnswerCase{"Right", "=", DialogResult::Ok},
                                           AnswerCase{"LettersIgnored", "a=b", DialogResult::Ok},
                                           AnswerCase{"Empty", "", DialogResult::Cancel},
                                           AnswerCase{"Zero", "0", DialogResult::Cancel},
                                           AnswerCase{"TrailingDigit", "=1", DialogResult::Cancel},
                                           AnswerCase{"LeadingZero", "0=", DialogResult::Ok}),
                         [](const auto& info) { return std::string(info.param.name); });

// The problems come from the run-time generator: the check draws from a
// generator of its own, so the sequence goes on as if it had not been asked.
TEST_F(ParentGateTest, LeavesTheProblemGeneratorAlone)
{
    SeedRandom(4242);
    const int expected[3] = {Random(), Random(), Random()};
    SeedRandom(4242);
    CParentGateDlg gate;
    Type("1");
    backend.PushKey(Key::Enter);  // wrong: a second question is drawn
    backend.PushKey(Key::Escape);
    EXPECT_EQ(gate.DoModal(), DialogResult::Cancel);
    EXPECT_EQ(Random(), expected[0]);
    EXPECT_EQ(Random(), expected[1]);
    EXPECT_EQ(Random(), expected[2]);
}

}  // namespace
