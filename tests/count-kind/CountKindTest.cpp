// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer built with a second mode of the Count kind in the table of
// practice modes and no other change (SUMBEE_FAKE_COUNT_MODE): it is drawn,
// judged, shown and recorded as counting, since each of these asks the row's
// kind and none the Count mode's id.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/history/HistoryStore.h"
#include "app/history/Sqlite.h"
#include "engine/AnswerRules.h"
#include "engine/PracticeModes.h"
#include "engine/Problem.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/ui/BoardSession.h"
#include "ui/FeedbackDlg.h"

using namespace board_session;

namespace {

constexpr int32_t Tally = 4;

TEST(CountKindTest, TheEngineDrawsAndJudgesItAsCounting)
{
    ASSERT_TRUE(IsCountMode(Tally));
    FakeClock clock(1000);
    AppSettings app;
    app.mode = Tally;
    app.level = 4;
    app.countLevel = 1;
    const QuizSettings quiz;
    CProblem problem(app, quiz);
    RecordingSurface surface;
    problem.Draw(surface);
    EXPECT_GE(problem.groupCount, 1);
    EXPECT_LE(problem.groupCount, 9);
    EXPECT_TRUE(std::any_of(surface.drawn.begin(), surface.drawn.end(),
                            [](const DrawnPicture& drawn) { return drawn.id == Picture::CountKeypad; }));

    // A Count mode follows the count level, and the keypad's value is the
    // answer however many digits were typed; arithmetic entry fills every slot.
    struct Case {
        int32_t mode;
        bool right;
        int32_t level;
    };
    for (const Case c : {Case{Tally, true, 1}, Case{ModeCount, true, 1}, Case{ModeAdd, false, 4}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        AnswerInput input;
        input.settings = app;
        input.settings.mode = c.mode;
        input.answer = 40;
        input.typedValue = 40;
        input.typedCount = 1;
        const AnswerOutcome outcome = JudgeAnswer(input);
        EXPECT_EQ(outcome.right, c.right);
        EXPECT_EQ(outcome.level, c.level);
        EXPECT_EQ(PracticeLevel(input.settings), c.level);
    }
}

// Practised without sound: the board shows the Count keypad, the answer on it
// gets the Count pop-up, and the history keeps the pictures at the count level.
TEST(CountKindTest, TheBoardShowsTheKeypadAndTheHistoryKeepsThePictures)
{
    AppSession session;
    StartBoard(session, Practice(Tally, 4, 0, 0, 1));
    int32_t groups = 0;
    bool keypad = false;
    int32_t feedback = 0;
    session.Then([&] {
        groups = Board().problem.groupCount;
        keypad = ShowsPicture(Picture::CountKeypad, 1, 215, AppSession::MenuBar()->GetWindowRect().top);
    });
    Answer(session);
    session.Then([&] {
        if (auto* popup = dynamic_cast<CFeedbackDlg*>(AppSession::ModalDialog()))
            feedback = popup->feedbackPicture;
    });
    session.Wait(450);  // the pop-up closes itself on its second tick
    ASSERT_EQ(session.Run(), 0);
    EXPECT_TRUE(keypad);
    EXPECT_EQ(feedback, Picture::CheckMark);

    CSqliteDb db;
    ASSERT_EQ(db.Open(session.Directory() + "/" + CHistoryStore::FileName, SQLITE_OPEN_READONLY), SQLITE_OK);
    CSqliteStatement answers(db.Handle(), "SELECT mode, level, pictures, op1, is_right FROM answer");
    ASSERT_EQ(answers.Step(), SQLITE_ROW) << db.Error();
    EXPECT_EQ(answers.Int(0), 4);  // the row's history code
    EXPECT_EQ(answers.Int(1), 2);  // count level 1, shown as level 2
    EXPECT_EQ(answers.Int(2), groups);
    EXPECT_TRUE(answers.IsNull(3));
    EXPECT_EQ(answers.Int(4), 1);
    EXPECT_EQ(answers.Step(), SQLITE_DONE);
}

}  // namespace
