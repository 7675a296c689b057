// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checking on the board: streaks, level raises, the answer after three wrong
// answers, and feedback by sound, face or pop-up.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/shell/MessageBox.h"
#include "platform/window/MessageLoop.h"
#include "tests/ui/BoardSession.h"
#include "ui/FeedbackDlg.h"

namespace {

using namespace board_session;

struct RaiseCase {
    const char* name;
    AppSettings start;
    int32_t AppSettings::*level;
    int32_t raisedTo;
};

class LevelRaiseTest : public ::testing::TestWithParam<RaiseCase> {};

// Eight right answers in a row raise the level of the current mode, which the
// next problem is made at.
TEST_P(LevelRaiseTest, EightRightAnswersPlay157SevenTimesThen158AndRaiseTheLevel)
{
    const RaiseCase& c = GetParam();
    AppSession session;
    StartBoard(session, c.start);
    for (int i = 0; i < 8; ++i)
        Answer(session);
    session.Then([&] { EXPECT_EQ(AppSession::App().settings.*c.level, c.raisedTo); });
    Answer(session);
    session.Then([&] {
        if (c.start.mode != ModeCount) {
            EXPECT_EQ(Board().problem.activeSettings.level, c.raisedTo);
        }
    });
    session.Run();

    const std::vector<int> sounds = {Sound::Right, Sound::Right, Sound::Right,       Sound::Right, Sound::Right,
                                     Sound::Right, Sound::Right, Sound::LevelRaised, Sound::Right};
    EXPECT_EQ(session.Backend().SoundsPlayed(), sounds);
    EXPECT_TRUE(session.Backend().MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, LevelRaiseTest,
                         ::testing::Values(RaiseCase{"AddLevel1", Practice(ModeAdd, 0), &AppSettings::level, 1},
                                           RaiseCase{"SubBackward", Practice(ModeSub, 3, 1, 1), &AppSettings::level, 4},
                                           RaiseCase{"MixTop", Practice(ModeMix, 5), &AppSettings::level, 5},
                                           RaiseCase{"Count", Practice(ModeCount, 0, 1, 0, 2),
                                                     &AppSettings::countLevel, 3},
                                           RaiseCase{"CountTop", Practice(ModeCount, 0, 1, 0, 5),
                                                     &AppSettings::countLevel, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardFeedbackTest, RightAndWrongAnswersPlayTheirSounds)
{
    AppSession session;
    StartBoard(session, Practice(ModeAdd, 1));
    for (int wrong : {0, 0, 1, 0})
        Answer(session, wrong);
    session.Run();
    EXPECT_EQ(session.Backend().SoundsPlayed(),
              (std::vector<int>{Sound::Right, Sound::Right, Sound::Wrong, Sound::Right}));
}

// The third wrong answer in a row tells the answer instead of a sound, erases
// the typed digits and keeps the problem; the fourth starts a new run.
TEST(BoardFeedbackTest, ThreeWrongAnswersShowTheAnswerUnderAnswerInfo)
{
    AppSession session;
    int32_t answer = 0;
    int32_t operand1 = 0;
    StartBoard(session, Practice(ModeSub, 2));
    session.Then([&] {
        answer = Board().problem.answer;
        operand1 = Board().problem.operand1;
    });
    Answer(session, 1);
    Answer(session, 2);
    Answer(session, 3);
    session.Then([] { EXPECT_NE(CMessageLoop::TopModalWindow(), nullptr); });
    session.Key(Key::Enter);
    session.Then([&] {
        EXPECT_EQ(Board().problem.answer, answer);
        EXPECT_EQ(Board().problem.operand1, operand1);
    });
    Answer(session, 4);
    session.Run();

    EXPECT_EQ(session.Backend().SoundsPlayed(), (std::vector<int>{Sound::Wrong, Sound::Wrong, Sound::Wrong}));
    ASSERT_EQ(session.Backend().MessageBoxes().size(), 1u);
    const auto& box = session.Backend().MessageBoxes()[0];
    EXPECT_EQ(box.caption, "Answer Info");
    EXPECT_EQ(box.text, "Wrong three times!\nThe answer is " + std::to_string(answer));
    EXPECT_EQ(box.type, MessageBoxType::Ok);
}

// A wrong answer whitens one band over all answer slots, left of slot 0 when
// the slots run backward.
TEST(BoardFeedbackTest, AWrongAnswerWhitensTheWholeAnswerRowInBothOrders)
{
    for (int32_t backward : {0, 1}) {
        SCOPED_TRACE(backward);
        AppSession session;
        StartBoard(session, Practice(ModeAdd, 5, 1, backward));
        Answer(session, 1, false);
        session.Then([backward] {
            CBoardDlg& board = Board();
            ASSERT_EQ(board.problem.AnswerDigitCount(), 3);
            const SlotPoint first = board.problem.SlotPosition(0);
            const int left = backward != 0 ? first.x - 62 : first.x;
            EXPECT_FALSE(AllWhite(CRect::FromSize(left, first.y, 93, 42)));
        });
        TapKeys(session, {DoneKey});
        session.Then([backward] {
            const SlotPoint first = Board().problem.SlotPosition(0);
            const int left = backward != 0 ? first.x - 62 : first.x;
            EXPECT_TRUE(AllWhite(CRect::FromSize(left, first.y, 93, 42)));
            EXPECT_EQ(Board().typedValue, 0);
        });
        session.Run();
    }
}

// Only all of the answer's digits make it right: 4 alone for 40 is wrong
// although its value is 40.
TEST(BoardFeedbackTest, ARightValueWithTooFewDigitsIsWrongInPractice)
{
    AppSession session;
    StartBoard(session, Practice(ModeAdd, 1));
    session.Then([] {
        CProblem& problem = Board().problem;
        problem.operand1 = 25;
        problem.operand2 = 15;
        problem.answer = 40;
        Board().Invalidate(true);
    });
    TapKeys(session, {DigitKey + 4, DoneKey});
    session.Then([] { EXPECT_EQ(Board().problem.answer, 40); });
    session.Run();
    EXPECT_EQ(session.Backend().SoundsPlayed(), std::vector<int>{Sound::Wrong});
}

constexpr CPoint FaceAt = {190, 60};

// Without sound the face is the feedback: it stays after a wrong answer, and
// each face holds the board for 500 ms.
TEST(BoardFeedbackTest, WithoutSoundAFaceShowsAt190By60ForHalfASecond)
{
    AppSession session;
    uint32_t before = 0;
    std::vector<uint32_t> pauses;
    StartBoard(session, Practice(ModeAdd, 0, 0));
    for (int wrong : {1, 0}) {
        session.Then([&] { before = session.Backend().Now(); });
        Answer(session, wrong);
        session.Then([&] { pauses.push_back(session.Backend().Now() - before); });
        if (wrong != 0) {
            session.Then([] { EXPECT_TRUE(ShowsPicture(Picture::FrowningFace, FaceAt.x, FaceAt.y)); });
            session.Shot("frowning-face");
        }
    }
    // The right answer's repaint takes the face away with the old problem.
    session.Then([] { EXPECT_TRUE(AllWhite(CRect::FromSize(FaceAt.x, FaceAt.y, 27, 27))); });
    session.Run();

    ASSERT_EQ(pauses.size(), 2u);
    for (uint32_t pause : pauses) {
        EXPECT_GE(pause, 500u);
        EXPECT_LT(pause, 600u);
    }
    EXPECT_TRUE(session.Backend().SoundsPlayed().empty());
}

// In Count practice without sound a pop-up shows the cross or the check mark
// at (1, 164), 238 x 50, and closes itself on the second 200 ms tick.
TEST(BoardFeedbackTest, CountFeedbackPopUpClosesItselfAfterTwoTicks)
{
    AppSession session;
    std::vector<int32_t> pictures;
    StartBoard(session, Practice(ModeCount, 0, 0, 0, 1));
    for (int wrong : {1, 0}) {
        Answer(session, wrong);
        session.Then([&] {
            auto* popup = dynamic_cast<CFeedbackDlg*>(AppSession::ModalDialog());
            ASSERT_NE(popup, nullptr);
            pictures.push_back(popup->feedbackPicture);
            EXPECT_EQ(popup->GetWindowRect(), CRect::FromSize(1, 164, 238, 50));
            EXPECT_EQ(popup->tickCount, 0);
            const CRect picture = popup->m_picture.GetWindowRect();
            const CBitmap bitmap = board_session::Picture(popup->feedbackPicture);
            EXPECT_EQ(picture.Width(), bitmap.Width());
            EXPECT_LE(std::abs(picture.Center().x - 120), 1);
            EXPECT_LE(std::abs(picture.Center().y - 189), 1);
            EXPECT_TRUE(ShowsPicture(popup->feedbackPicture, picture.left, picture.top));
        });
        // Ticks fall due at 200 and 400 ms: open with one tick at 250 and
        // 350 ms, gone by 450 ms.
        for (uint32_t wait : {250u, 100u}) {
            session.Wait(wait);
            session.Then([] {
                auto* popup = dynamic_cast<CFeedbackDlg*>(AppSession::ModalDialog());
                ASSERT_NE(popup, nullptr);
                EXPECT_EQ(popup->tickCount, 1);
            });
        }
        session.Wait(100);
        session.Then([] { EXPECT_EQ(AppSession::ModalDialog(), nullptr); });
    }
    session.Run();
    EXPECT_EQ(pictures, (std::vector<int32_t>{Picture::Cross, Picture::CheckMark}));
    EXPECT_TRUE(session.Backend().SoundsPlayed().empty());
}

// With sound on but no sound device, an answer still gets feedback: the face
// of practice without sound, and the sound again once a device is back.
TEST(BoardFeedbackTest, WithSoundOnButNoDeviceTheFaceShowsInstead)
{
    AppSession session;
    uint32_t before = 0;
    uint32_t pause = 0;
    StartBoard(session, Practice(ModeSub, 1));
    session.Then([&] { session.Backend().SetSoundAvailable(false); });
    Answer(session, 1);
    session.Then([] { EXPECT_TRUE(ShowsPicture(Picture::FrowningFace, FaceAt.x, FaceAt.y)); });
    session.Then([&] { before = session.Backend().Now(); });
    Answer(session);
    session.Then([&] {
        pause = session.Backend().Now() - before;
        session.Backend().SetSoundAvailable(true);
    });
    Answer(session, 1);
    session.Then([] { EXPECT_TRUE(AllWhite(CRect::FromSize(FaceAt.x, FaceAt.y, 27, 27))); });
    session.Run();

    EXPECT_GE(pause, 500u);
    EXPECT_EQ(session.Backend().SoundsPlayed(), std::vector<int>{Sound::Wrong});
    const auto& lines = session.Backend().TranscriptLines();
    const std::string note = "sound " + std::to_string(Sound::Wrong) + " not played: no sound device";
    EXPECT_NE(std::find(lines.begin(), lines.end(), note), lines.end());
}

// In Count practice the pop-up stands in for a sound that cannot be heard.
TEST(BoardFeedbackTest, WithSoundOnButNoDeviceCountShowsThePopUp)
{
    AppSession session;
    std::vector<int32_t> pictures;
    StartBoard(session, Practice(ModeCount, 0, 1, 0, 1));
    session.Then([&] { session.Backend().SetSoundAvailable(false); });
    for (int wrong : {1, 0}) {
        Answer(session, wrong);
        session.Then([&] {
            auto* popup = dynamic_cast<CFeedbackDlg*>(AppSession::ModalDialog());
            ASSERT_NE(popup, nullptr);
            pictures.push_back(popup->feedbackPicture);
        });
        session.Wait(500);
        session.Then([] { EXPECT_EQ(AppSession::ModalDialog(), nullptr); });
    }
    session.Run();
    EXPECT_EQ(pictures, (std::vector<int32_t>{Picture::Cross, Picture::CheckMark}));
    EXPECT_TRUE(session.Backend().SoundsPlayed().empty());
}

}  // namespace
