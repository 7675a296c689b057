// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The timed quiz on the board: its clock, its log, the View message, leaving
// early and its end with the result dialog.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/PictureSurface.h"
#include "platform/shell/MessageBox.h"
#include "platform/system/Text.h"
#include "platform/window/MessageLoop.h"
#include "tests/ui/BoardSession.h"
#include "ui/QuizResultDlg.h"

namespace {

using namespace board_session;

// The dynamic_cast yields null both when no modal dialog is open and when the modal dialog is of
// another kind. The dialog is looked up afresh on each call, so no step holds a pointer to one
// that has been closed.
CQuizResultDlg* Result() { return dynamic_cast<CQuizResultDlg*>(AppSession::ModalDialog()); }

// Reads the list rows from top to bottom, so comparing them with an expected vector also checks
// the answering order. With no result dialog it records a failure and returns an empty list;
// EXPECT is used because GoogleTest's fatal ASSERT macros cannot stand in a function that returns
// a value.
std::vector<std::string> ResultLines()
{
    std::vector<std::string> lines;
    CQuizResultDlg* result = Result();
    EXPECT_NE(result, nullptr);
    if (result != nullptr) {
        for (int i = 0; i < result->m_itemList.GetCount(); ++i)
            lines.push_back(result->m_itemList.GetText(i));
    }
    return lines;
}

// Without a result dialog this gives a plain text instead of following a null pointer, so the
// caller's comparison fails with a message that tells why.
std::string ResultText(int id) { return Result() != nullptr ? Result()->GetDlgItemText(id) : "no result dialog"; }

// Counts openings in the backend's transcript, which covers the whole session. A result that was
// opened and closed again is still counted, which a look at the current modal dialog would miss.
int ResultDialogsOpened(CHeadlessBackend& backend)
{
    const auto& lines = backend.TranscriptLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), "dialog \"Quiz Result\" open"));
}

// The line the result dialog should show for the problem on the board
// answered with `entered`.
std::string ExpectedLine(const CProblem& problem, int32_t level, int32_t entered)
{
    // An operation other than OpAdd is written with a minus, and a line with three operands uses
    // this one sign twice.
    const char sign = problem.operation == OpAdd ? '+' : '-';
    // The verdict compares values alone, however many digits were typed.
    const char verdict = entered == problem.answer ? 'Y' : 'N';
    // The level counts from 0, so 3 is the first with a third operand and is shown to the user as
    // Level 4. Below that, 25 + 15 answered with 40 gives "25 + 15 = 40 Y40", and answered with 0
    // gives "25 + 15 = 40 N0".
    if (level > 2)
        return FormatText("%d %c %d %c %d = %d %c%d", problem.operand1, sign, problem.operand2, sign,
                          problem.operand3, problem.answer, verdict, entered);
    return FormatText("%d %c %d = %d %c%d", problem.operand1, sign, problem.operand2, problem.answer, verdict,
                      entered);
}

// Answers the question on show right or wrong and writes down the line it
// earns.
void QuizAnswer(AppSession& session, bool right, std::vector<std::string>& expected)
{
    // The line is built in a queued step because the problem is known only once the session runs,
    // and it has to be queued before the answer, which brings the next problem. `right` is
    // captured by value since the step outlives this call; `expected` is captured by reference and
    // must live until Run() returns.
    session.Then([&expected, right] {
        const CBoardDlg& board = Board();
        expected.push_back(
            ExpectedLine(board.problem, board.quizRecord.quizLevel,
                         right ? board.problem.answer : WrongValue(board.problem.answer, 1)));
    });
    // The 1 must match the WrongValue argument above: the line holds the entered number too, so
    // typing another wrong value would break the comparison even though the verdict is N either
    // way.
    Answer(session, right ? 0 : 1);
}

// The state that each way out of a quiz must leave behind: no log, no tallies, no typed digits, no
// quiz timer and the setting switched off. It takes no arguments, so it can be passed to Then() as
// a step of its own.
void ExpectIdleBoard()
{
    const CBoardDlg& board = Board();
    EXPECT_EQ(AppSession::App().settings.quizActive, 0);
    EXPECT_TRUE(board.quizRecord.items.empty());
    EXPECT_EQ(board.quizRecord.quizItems, 0);
    EXPECT_EQ(board.quizRecord.elapsedSeconds, 0);
    EXPECT_EQ(board.quizRecord.rightCount + board.quizRecord.errorCount, 0);
    EXPECT_EQ(board.typedCount, 0);
    EXPECT_FALSE(AppSession::HasTimer(&board, CBoardDlg::QuizTimerId));
}

// A quiz started from Count practice: keys and View shown, the menu bar
// hidden, arithmetic problems; the fifth Done ends it with five lines in
// answering order, and the board goes back to counting.
TEST(BoardQuizTest, AFiveQuestionQuizEndsAtTheFifthDoneAndReturnsToPractice)
{
    AppSession session;
    std::vector<std::string> expected;
    int32_t elapsedAtEnd = -1;
    // The quiz values are mode, level, minutes and questions, here mode 1 at Level 1 for one
    // minute with five questions. Sound is on in the practice settings, so the empty sound list at
    // the end shows that the quiz itself keeps quiet.
    StartQuiz(session, {1, 0, 1, 5}, Practice(ModeCount, 0, 1, 0, 3));
    session.Then([] {
        CBoardDlg& board = Board();
        // Relies on the key ids running without a gap from DigitKey to DoneKey.
        for (int id = DigitKey; id <= DoneKey; ++id)
            EXPECT_TRUE(board.GetDlgItem(id)->IsWindowVisible()) << id;
        EXPECT_EQ(board.GetDlgItem(ViewKey)->GetWindowRect(), CRect::FromSize(192, 30, 47, 29));
        EXPECT_TRUE(board.GetDlgItem(ViewKey)->IsWindowVisible());
        EXPECT_FALSE(AppSession::MenuBar()->IsWindowVisible());
        EXPECT_FALSE(board.problem.slots.empty());
        EXPECT_TRUE(AppSession::HasTimer(&board, CBoardDlg::QuizTimerId));
    });
    // Three right of five give the score of 60 checked below.
    for (bool right : {true, false, true, true, false})
        QuizAnswer(session, right, expected);
    session.Then([&] {
        ASSERT_NE(Result(), nullptr);
        EXPECT_EQ(ResultLines(), expected);
        // The seconds used depend on how long the session takes to type, so the expected text is
        // built from the record instead of a fixed number.
        elapsedAtEnd = Result()->m_record.elapsedSeconds;
        EXPECT_EQ(ResultText(Control::ResultActual), FormatText("Actual: %d(s)", elapsedAtEnd));
        EXPECT_EQ(ResultText(Control::ResultMode), "Mode : Add");
        EXPECT_EQ(ResultText(Control::ResultLevel), "Level : 1");
        EXPECT_EQ(ResultText(Control::ResultTime), "Time : 1 (M)");
        EXPECT_EQ(ResultText(Control::ResultItems), "Items: 5");
        EXPECT_EQ(ResultText(Control::ResultRight), "Right  : 3");
        EXPECT_EQ(ResultText(Control::ResultError), "Error  : 2");
        EXPECT_EQ(ResultText(Control::ResultScore), "Score : 60");
    });
    // The clock stands still while the result is read.
    session.Wait(5000);
    session.Then([&] {
        // Compares the board's own record with the value taken from the dialog five seconds
        // earlier; a timer still running would have moved it on.
        EXPECT_EQ(Board().quizRecord.elapsedSeconds, elapsedAtEnd);
        EXPECT_FALSE(AppSession::HasTimer(&Board(), CBoardDlg::QuizTimerId));
    });
    session.Key(Key::Enter);
    session.Then([] {
        ExpectIdleBoard();
        EXPECT_FALSE(Board().GetDlgItem(ViewKey)->IsWindowVisible());
        EXPECT_FALSE(Board().GetDlgItem(DigitKey)->IsWindowVisible());
        EXPECT_TRUE(AppSession::MenuBar()->IsWindowVisible());
    });
    session.Run();
    EXPECT_TRUE(session.Backend().SoundsPlayed().empty());
    EXPECT_TRUE(session.Backend().MessageBoxes().empty());
}

// The 60th tick ends a one-minute quiz; the half-typed question on show is
// not logged and its digits are gone.
TEST(BoardQuizTest, AOneMinuteQuizEndsAtTheSixtiethTickWithoutTheQuestionOnShow)
{
    AppSession session;
    std::vector<std::string> expected;
    StartQuiz(session, {2, 1, 1, 10});
    QuizAnswer(session, true, expected);
    QuizAnswer(session, false, expected);
    // The last argument leaves out Done, so the digits stay typed but unchecked. Plain Answer is
    // used because this question must not add a line to `expected`.
    Answer(session, 0, false);
    session.Then([] { EXPECT_GT(Board().typedCount, 0); });
    // Stops half a second short of 59 seconds, plus the little time the typing took, so the clock
    // reads at least 58 and the quiz is still open.
    session.Wait(59000 - 500);
    session.Then([] {
        EXPECT_EQ(Result(), nullptr);
        EXPECT_GE(Board().quizRecord.elapsedSeconds, 58);
    });
    // The two waits add up to 60.5 seconds, which is past the 60th tick whatever the typing added.
    session.Wait(2000);
    session.Then([&] {
        ASSERT_NE(Result(), nullptr);
        EXPECT_EQ(Result()->m_record.elapsedSeconds, 60);
        EXPECT_EQ(ResultLines(), expected);
        // One right answer out of ten questions; the wrong one and the eight without a logged
        // answer earn nothing.
        EXPECT_EQ(ResultText(Control::ResultScore), "Score : 10");
    });
    session.Key(Key::Enter);
    session.Then(ExpectIdleBoard);
    session.Run();
}

// View is tapped at about 5.5 seconds, and the clock is read three seconds later with the message
// still open. The odd half second keeps both moments away from a tick, so the expected 5 and 8 do
// not hang on a few milliseconds.
TEST(BoardQuizTest, ViewShowsTheProgressWhileTheClockRunsOn)
{
    AppSession session;
    StartQuiz(session, {1, 0, 2, 10});
    session.Wait(5500);
    TapKeys(session, {ViewKey});
    session.Wait(3000);
    session.Then([] { EXPECT_EQ(Board().quizRecord.elapsedSeconds, 8); });
    session.Shot("quiz-view-message");
    session.Key(Key::Enter);
    session.Run();

    ASSERT_EQ(session.Backend().MessageBoxes().size(), 1u);
    const auto& box = session.Backend().MessageBoxes()[0];
    EXPECT_EQ(box.caption, "Quiz View");
    // Two minutes are 120 seconds, less the 5 that had passed at the tap. The text keeps that
    // figure while the clock behind it goes on to 8.
    EXPECT_EQ(box.text, "Finish Items:0\nLeft Items :10\nLeft time  :115(s)");
    EXPECT_EQ(box.type, MessageBoxType::Ok);
}

// The board's OK asks before a quiz is left: Yes leaves without a result,
// No keeps the question, the typed digits and the running clock.
TEST(BoardQuizTest, OkThenYesLeavesTheQuizWithoutAResult)
{
    AppSession session;
    std::vector<std::string> expected;
    // The quiz differs from the practice in both mode and level (index 4 against 1), so the checks
    // after leaving can tell restored practice settings from leftover quiz ones.
    StartQuiz(session, {3, 4, 2, 10}, Practice(ModeSub, 1));
    QuizAnswer(session, true, expected);
    Answer(session, 0, false);
    session.Click("ok");
    session.Key(Key::Enter);
    session.Then([] {
        ExpectIdleBoard();
        EXPECT_FALSE(Board().GetDlgItem(ViewKey)->IsWindowVisible());
        EXPECT_TRUE(AppSession::MenuBar()->IsWindowVisible());
        EXPECT_EQ(Board().problem.activeSettings.level, 1);
        EXPECT_EQ(Board().problem.operation, OpSub);
    });
    session.Run();

    // Counted over the whole session, so a result that opened briefly and closed again would fail
    // this as well.
    EXPECT_EQ(ResultDialogsOpened(session.Backend()), 0);
    ASSERT_EQ(session.Backend().MessageBoxes().size(), 1u);
    const auto& box = session.Backend().MessageBoxes()[0];
    EXPECT_EQ(box.caption, AppSession::App().Title());
    EXPECT_EQ(box.text, "Exit quiz now?");
    EXPECT_EQ(box.type, MessageBoxType::YesNo | MessageBoxType::IconQuestion);
}

// Outside a quiz the board's OK hides the board and closes the program.
TEST(BoardQuizTest, OkOutsideAQuizClosesTheProgram)
{
    AppSession session;
    bool boardHidden = false;
    bool ranOn = false;
    StartBoard(session, Practice(ModeAdd, 3));
    // Visibility is read in the same step, right after the message is sent, because closing the
    // program keeps the later steps from running. The next step exists to prove that: `ranOn` must
    // stay false.
    session.Then([&] {
        Board().SendMessage(Msg::Command, CommandId::Ok);
        boardHidden = !Board().IsWindowVisible();
    });
    session.Then([&] { ranOn = true; });
    session.Run();
    EXPECT_TRUE(boardHidden);
    EXPECT_FALSE(ranOn);
    EXPECT_TRUE(session.Backend().MessageBoxes().empty());
    EXPECT_EQ(session.SettingsFileBytes().size(), 8u);
}

TEST(BoardQuizTest, OkThenNoKeepsTheQuestionAndTheTypedDigits)
{
    AppSession session;
    int32_t operand1 = 0;
    int32_t typedValue = 0;
    int32_t elapsed = 0;
    StartQuiz(session, {1, 2, 2, 10});
    Answer(session, 0, false);
    // Remembers question, digits and clock before the exit question opens, so that the state after
    // No can be compared with them.
    session.Then([&] {
        operand1 = Board().problem.operand1;
        typedValue = Board().typedValue;
        elapsed = Board().quizRecord.elapsedSeconds;
    });
    session.Click("ok");
    // These three seconds pass with the exit question open and must show up as `elapsed + 3`
    // afterwards.
    session.Wait(3000);
    session.Key(Key::Escape);
    session.Then([&] {
        CBoardDlg& board = Board();
        EXPECT_EQ(AppSession::App().settings.quizActive, 1);
        EXPECT_EQ(board.problem.operand1, operand1);
        EXPECT_EQ(board.typedValue, typedValue);
        // The whole answer was typed without Done, so this count relies on problems of mode 1 at
        // level index 2 taking three digits.
        EXPECT_EQ(board.typedCount, 3);
        EXPECT_EQ(board.quizRecord.elapsedSeconds, elapsed + 3);
        EXPECT_TRUE(AppSession::HasTimer(&board, CBoardDlg::QuizTimerId));
        const SlotPoint slot = board.problem.SlotPosition(0);
        // Checks the screen and not just the fields: slot 0 must still show the picture of the
        // first digit typed.
        EXPECT_TRUE(ShowsPicture(Picture::AnswerDigits[board.typedDigits[0]], slot.x, slot.y));
    });
    session.Run();
    EXPECT_EQ(ResultDialogsOpened(session.Backend()), 0);
}

// The clock runs on under the exit question: the result opens above it, and
// a Yes afterwards finds the quiz over and shows no second result.
TEST(BoardQuizTest, AQuizEndingByTimeUnderTheExitQuestionShowsOneResult)
{
    AppSession session;
    std::vector<std::string> expected;
    StartQuiz(session, {1, 0, 1, 10});
    QuizAnswer(session, true, expected);
    // The exit question opens after about 50 seconds and the next wait runs to 65, so the
    // one-minute limit falls while it is open.
    session.Wait(50000);
    session.Click("ok");
    session.Wait(15000);
    session.Then([&] {
        ASSERT_NE(Result(), nullptr);
        EXPECT_EQ(ResultLines(), expected);
    });
    // The first Enter reaches the result, which lies on top, and the exit question must still be
    // there below it. The second Enter answers that question with Yes.
    session.Key(Key::Enter);
    session.Then([] {
        EXPECT_EQ(Result(), nullptr);
        EXPECT_NE(CMessageLoop::TopModalWindow(), nullptr);
    });
    session.Key(Key::Enter);
    session.Then(ExpectIdleBoard);
    session.Run();
    EXPECT_EQ(ResultDialogsOpened(session.Backend()), 1);
}

// One quiz to play and the tallies it must end with. `right` and `wrong` together may be fewer
// than the quiz's questions, in which case the time has to run out.
struct ScoreCase {
    const char* name;
    QuizSettings quiz;
    int right;
    int wrong;
    int32_t score;
};

class QuizScoreTest : public ::testing::TestWithParam<ScoreCase> {};

// Questions left when the time runs out count as not right.
TEST_P(QuizScoreTest, TheResultShowsTalliesScoreAndOneLinePerAnswer)
{
    const ScoreCase& c = GetParam();
    AppSession session;
    std::vector<std::string> expected;
    StartQuiz(session, c.quiz);
    // The right answers come first, then the wrong ones.
    for (int i = 0; i < c.right + c.wrong; ++i)
        QuizAnswer(session, i < c.right, expected);
    // A quiz with every question answered has already ended by itself. Otherwise waiting its full
    // length, on top of the time spent answering, is enough to pass the last tick.
    if (c.right + c.wrong < c.quiz.quizItems)
        session.Wait(c.quiz.quizMinutes * 60000);
    session.Shot(std::string("quiz-result-") + c.name);
    session.Then([&] {
        ASSERT_NE(Result(), nullptr);
        // One line for each answer given, not for each question set: the first case lists 8 lines
        // for 10 questions.
        EXPECT_EQ(ResultLines().size(), expected.size());
        EXPECT_EQ(ResultText(Control::ResultRight), FormatText("Right  : %d", c.right));
        EXPECT_EQ(ResultText(Control::ResultError), FormatText("Error  : %d", c.wrong));
        EXPECT_EQ(ResultText(Control::ResultItems), FormatText("Items: %d", c.quiz.quizItems));
        EXPECT_EQ(ResultText(Control::ResultScore), FormatText("Score : %d", c.score));
    });
    session.Key(Key::Enter);
    session.Run();
    EXPECT_EQ(ResultDialogsOpened(session.Backend()), 1);
}

// The score is the share of right answers among all questions in percent with the fraction
// dropped: 2 of 7 is 28.57 and shows as 28, while 7 right of 10 with two left open is 70.
INSTANTIATE_TEST_SUITE_P(Scores, QuizScoreTest,
                         ::testing::Values(ScoreCase{"8-lines", {1, 1, 1, 10}, 7, 1, 70},
                                           ScoreCase{"7-questions", {2, 0, 3, 7}, 2, 5, 28},
                                           ScoreCase{"all-right", {3, 2, 1, 5}, 5, 0, 100},
                                           ScoreCase{"none-answered", {1, 0, 1, 5}, 0, 0, 0}),
                         [](const auto& info) {
                             // GoogleTest accepts letters, digits and underscores in parameter
                             // names, so the dashes, which the screenshot name keeps, are replaced
                             // here.
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The parameter is the level as stored, 0 to 5; the test names add 1 to match what the user sees.
class QuizLevelTest : public ::testing::TestWithParam<int32_t> {};

// Levels 4 to 6 list every line with three operands, additions and
// subtractions alike; Levels 1 to 3 with two.
TEST_P(QuizLevelTest, LinesHaveThreeOperandsFromLevelFour)
{
    const int32_t level = GetParam();
    AppSession session;
    std::vector<std::string> expected;
    StartQuiz(session, {3, level, 5, 6});
    for (bool right : {true, false, true, true, false, true})
        QuizAnswer(session, right, expected);
    session.Then([&] {
        const std::vector<std::string> lines = ResultLines();
        EXPECT_EQ(lines, expected);
        for (const std::string& line : lines) {
            // Two signs mean three operands. A minus in front of a negative number would be
            // counted too, so the check also expects operands, answers and entered values without
            // one.
            const auto signs = std::count(line.begin(), line.end(), '+') + std::count(line.begin(), line.end(), '-');
            EXPECT_EQ(signs, level > 2 ? 2 : 1) << line;
        }
    });
    session.Key(Key::Enter);
    session.Run();
}

// The end of Range is exclusive, so 6 itself is not run.
INSTANTIATE_TEST_SUITE_P(Levels, QuizLevelTest, ::testing::Range(0, 6),
                         [](const auto& info) { return "Level" + std::to_string(info.param + 1); });

// In a quiz only the value counts, nothing is said or played, and no run of
// answers changes the level.
TEST(BoardQuizTest, QuizAnswersAreCountedWithoutFeedbackOrLevelChange)
{
    AppSession session;
    std::vector<std::string> expected;
    StartQuiz(session, {1, 1, 5, 12}, Practice(ModeAdd, 2, 1));
    // Puts a known problem on the board whose answer ends in 0, so that a single typed digit can
    // already have the full value.
    session.Then([] {
        CProblem& problem = Board().problem;
        problem.operand1 = 25;
        problem.operand2 = 15;
        problem.answer = 40;
        Board().Invalidate(true);
    });
    // The 4 lands in the tens place and is worth 40, which a quiz takes as right while practice
    // would call it wrong.
    TapKeys(session, {DigitKey + 4, DoneKey});
    // Done with nothing typed is still an answer: it is logged with 0 entered and counted as an
    // error.
    TapKeys(session, {DoneKey});
    // Eight right answers in a row would raise the level in practice, which is why the level is
    // checked to be still 2 at the end.
    for (int i = 0; i < 8; ++i)
        Answer(session);
    for (int i = 0; i < 2; ++i)
        Answer(session, 1);
    session.Then([] {
        ASSERT_NE(Result(), nullptr);
        const std::vector<QuizItem>& items = Result()->m_record.items;
        ASSERT_EQ(items.size(), 12u);
        EXPECT_EQ(items[0].entered, 40);
        EXPECT_EQ(items[0].answer, 40);
        EXPECT_EQ(items[1].entered, 0);
        // The 40 and the eight right answers make 9; the empty answer and the two wrong ones make
        // 3. Together they are the 12 questions that end the quiz.
        EXPECT_EQ(Result()->m_record.rightCount, 9);
        EXPECT_EQ(Result()->m_record.errorCount, 3);
    });
    session.Key(Key::Enter);
    session.Then([] { EXPECT_EQ(AppSession::App().settings.level, 2); });
    session.Run();
    EXPECT_TRUE(session.Backend().SoundsPlayed().empty());
    EXPECT_TRUE(session.Backend().MessageBoxes().empty());
}

// However the result is closed, the log is released once it has been read;
// a board replaced in the middle of a quiz takes its log with it (the
// sanitizer build reports any item left behind).
TEST(BoardQuizTest, TheLogIsReleasedWhenTheResultIsCancelledOrTheBoardReplaced)
{
    AppSession session;
    std::vector<std::string> expected;
    StartQuiz(session, {1, 0, 1, 5});
    for (int i = 0; i < 5; ++i)
        QuizAnswer(session, true, expected);
    session.Then([&] { EXPECT_EQ(ResultLines(), expected); });
    session.Key(Key::Escape);
    session.Then(ExpectIdleBoard);

    // A second quiz in the same session, so it also shows that a cancelled result leaves the board
    // ready for another.
    StartQuiz(session, {2, 3, 1, 5});
    for (int i = 0; i < 3; ++i)
        Answer(session);
    session.Then([] { EXPECT_EQ(Board().quizRecord.AnsweredCount(), 3); });
    session.Command(Command::AddButton);  // a new practice board
    session.Then([] {
        // A count of 1 shows that the old board is gone and not just covered, so the idle checks
        // that follow look at the new one.
        EXPECT_EQ(AppSession::BoardWindowCount(), 1);
        ExpectIdleBoard();
    });
    session.Run();
    // The one result belongs to the first quiz; replacing the board during the second opens none.
    EXPECT_EQ(ResultDialogsOpened(session.Backend()), 1);
}

// Takes drawing calls and does nothing with them, so a problem can go through Draw without any
// picture reaching the screen.
class SilentSurface : public PictureSurface {
public:
    void DrawPicture(int32_t, int32_t, int32_t) override {}
};

// Every mode and level through a full 100-question quiz to its result. The
// answers go straight to the board's operations, with each new problem made
// without a full repaint, so that the 1800 questions stay quick.
TEST(BoardQuizTest, HundredQuestionQuizzesRunToTheirResultAtEveryModeAndLevel)
{
    AppSession session;
    // Three modes at six levels make 18 quizzes, all in one session, so anything a quiz left
    // behind would be carried into the next.
    for (int32_t mode = 1; mode <= 3; ++mode) {
        for (int32_t level = 0; level <= 5; ++level) {
            StartQuiz(session, {mode, level, 20, 100});
            session.Then([] {
                CBoardDlg& board = Board();
                for (int i = 0; i < 100; ++i) {
                    SilentSurface surface;
                    // Draw stands in for the repaint that normally comes between two questions,
                    // and it has to run before the answer is read.
                    board.problem.Draw(surface);
                    // Every third question, starting with the first, is answered wrong: i = 0, 3,
                    // up to 99, which makes 34 errors out of 100.
                    for (int digit : TypingOrder(i % 3 == 0 ? WrongValue(board.problem.answer, 1) : board.problem.answer, false))
                        board.EnterDigit(digit);
                    board.CheckAnswer();
                }
            });
            // Mode and level are captured by value because the step runs after the loops have
            // moved on.
            session.Then([mode, level] {
                SCOPED_TRACE(FormatText("mode %d level %d", mode, level));
                ASSERT_NE(Result(), nullptr);
                EXPECT_EQ(Result()->m_itemList.GetCount(), 100);
                EXPECT_EQ(Result()->m_record.errorCount, 34);
                EXPECT_EQ(Result()->m_record.quizLevel, level);
            });
            session.Key(Key::Enter);
            session.Then(ExpectIdleBoard);
        }
    }
    session.Run();
    EXPECT_EQ(ResultDialogsOpened(session.Backend()), 18);
}

}  // namespace
