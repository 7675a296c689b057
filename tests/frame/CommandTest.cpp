// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/TrainerApp.h"
#include "frame/MainFrame.h"
#include "platform/shell/MenuBar.h"
#include "platform/window/Dialog.h"
#include "res/ResourceIds.h"
#include "tests/support/AppSession.h"
#include "ui/BoardDlg.h"

namespace {

constexpr int ViewKey = Control::ViewKey;

// What a step left behind: the settings and the one board on show.
struct After {
    AppSettings settings{};
    int boards = -1;
    bool boardIsTheWindow = false;
    int32_t typedCount = -1;
    bool quizBoard = false;
};

After Look()
{
    After after;
    after.settings = AppSession::App().settings;
    after.boards = AppSession::BoardWindowCount();
    CBoardDlg* board = AppSession::Board();
    after.boardIsTheWindow = board != nullptr && board->HasWindow() && board->IsWindowVisible();
    if (board != nullptr) {
        after.typedCount = board->typedCount;
        after.quizBoard = board->GetDlgItem(ViewKey)->IsShown();
    }
    return after;
}

struct ModeCommandCase {
    const char* name;
    std::vector<const char*> clicks;  // the menu path or the toolbar button
    int32_t mode;
};

void PrintTo(const ModeCommandCase& c, std::ostream* out) { *out << c.name; }

class ModeCommandTest : public ::testing::TestWithParam<ModeCommandCase> {};

// Each mode command replaces the board, also when the mode is already the
// one chosen: the typed digit is gone with the old board.
TEST_P(ModeCommandTest, SetsTheModeAndReplacesTheBoard)
{
    const ModeCommandCase& c = GetParam();
    for (const char* start : {"00 31 31 31 31 31 00 00", "00 32 31 31 31 31 00 00", "00 33 31 31 31 31 00 00",
                              "00 34 31 31 31 31 00 00"}) {
        SCOPED_TRACE(start);
        AppSession session;
        session.WriteSettingsFile(HexBytes(start));
        After before;
        After after;
        session.TypeDigit(2);
        session.Then([&] { before = Look(); });
        for (const char* text : c.clicks)
            session.Click(text);
        session.Then([&] { after = Look(); });
        session.Run();

        EXPECT_EQ(before.typedCount, 1);
        EXPECT_EQ(after.settings.mode, c.mode);
        EXPECT_EQ(after.settings.quizActive, 0);
        EXPECT_EQ(after.boards, 1);
        EXPECT_TRUE(after.boardIsTheWindow);
        EXPECT_EQ(after.typedCount, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    MenuAndToolbar, ModeCommandTest,
    ::testing::Values(ModeCommandCase{"MenuCount", {"Action", "Count"}, ModeCount},
                      ModeCommandCase{"MenuAdd", {"Action", "Add"}, ModeAdd},
                      ModeCommandCase{"MenuSub", {"Action", "Sub"}, ModeSub},
                      ModeCommandCase{"ToolbarCount", {"Count"}, ModeCount},
                      ModeCommandCase{"ToolbarAdd", {"Add"}, ModeAdd},
                      ModeCommandCase{"ToolbarSub", {"Sub"}, ModeSub}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuizCase {
    const char* name;
    std::vector<const char*> open;
};

void PrintTo(const QuizCase& c, std::ostream* out) { *out << c.name; }

class QuizCommandTest : public ::testing::TestWithParam<QuizCase> {};

TEST_P(QuizCommandTest, AcceptedQuizStartsOnANewBoard)
{
    AppSession session;
    int templateShown = 0;
    After after;
    session.Click("Add");
    session.TypeDigit(2);
    for (const char* text : GetParam().open)
        session.Click(text);
    session.Then([&] { templateShown = AppSession::ModalDialog() ? AppSession::ModalDialog()->TemplateId() : 0; });
    session.Click("Done");
    session.Then([&] { after = Look(); });
    session.Run();

    EXPECT_EQ(templateShown, Dialog::QuizSetting);
    EXPECT_EQ(after.settings.quizActive, 1);
    EXPECT_EQ(after.settings.mode, ModeAdd);
    EXPECT_EQ(after.boards, 1);
    EXPECT_TRUE(after.quizBoard);
    EXPECT_EQ(after.typedCount, 0);
}

TEST_P(QuizCommandTest, CancelledQuizKeepsTheBoard)
{
    AppSession session;
    After after;
    session.Click("Sub");
    session.TypeDigit(2);
    for (const char* text : GetParam().open)
        session.Click(text);
    session.Click("Cancel");
    session.Then([&] { after = Look(); });
    session.Run();

    EXPECT_EQ(after.settings.quizActive, 0);
    EXPECT_EQ(after.boards, 1);
    EXPECT_FALSE(after.quizBoard);
    EXPECT_EQ(after.typedCount, 1);
}

INSTANTIATE_TEST_SUITE_P(MenuAndToolbar, QuizCommandTest,
                         ::testing::Values(QuizCase{"Menu", {"Action", "Quiz"}}, QuizCase{"Toolbar", {"Quiz"}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ExitCase {
    const char* name;
    std::function<void(AppSession&)> give;
};

void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.name; }

class ExitCommandTest : public ::testing::TestWithParam<ExitCase> {};

// Exit ends the loop at once: the step queued after it never runs, and
// shut-down saves the settings and takes the board down.
TEST_P(ExitCommandTest, EndsTheProgramAndSavesTheSettings)
{
    AppSession session;
    bool ranAfterExit = false;
    session.Click("Sub");
    GetParam().give(session);
    session.Then([&] { ranAfterExit = true; });
    EXPECT_EQ(session.Run(), 0);

    EXPECT_FALSE(ranAfterExit);
    EXPECT_EQ(session.SettingsFileBytes(), HexBytes("00 33 31 31 31 31 00 00"));
    EXPECT_EQ(AppSession::App().board, nullptr);
    EXPECT_EQ(AppSession::BoardWindowCount(), 0);
    EXPECT_EQ(AppSession::App().MainWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(MenuAndKeys, ExitCommandTest,
                         ::testing::Values(ExitCase{"Menu",
                                                    [](AppSession& s) {
                                                        s.Click("Action");
                                                        s.Click("Exit");
                                                    }},
                                           ExitCase{"CtrlQ", [](AppSession& s) { s.PressExit(); }},
                                           ExitCase{"CtrlQInsideAMenu",
                                                    [](AppSession& s) {
                                                        s.Click("Option");
                                                        s.PressExit();
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A long run through every command that replaces the board, with accepted and
// cancelled dialogs in between: after each step exactly one board is on show.
// A quiz board hides the menu bar, so the step after the quiz gives its
// command straight to the frame.
TEST(BoardCountTest, ExactlyOneBoardAfterAnySequenceOfCommands)
{
    struct Step {
        std::vector<const char*> clicks;
        int command = 0;
        int key = 0;
    };
    const std::vector<Step> steps = {
        {{"Add"}},
        {{"Action", "Count"}},
        {{"Setting", "Level3", "OK"}},
        {{"Sub"}},
        {{"Quiz", "Done"}},
        {{}, Command::SubButton},
        {{"Setting", "MIX", "OK"}},
        {{"Action", "Add"}},
        {{"Quiz", "Cancel"}},
        {{"Option", "Setting...", "Cancel"}},
        {{"Count"}},
        {{"Count"}},
        {{"Option", "Info"}, 0, Key::Enter},
        {{"Option", "About Sumbee...", "OK"}},
        {{"Action", "Sub"}},
    };
    AppSession session;
    std::vector<std::string> problems;
    for (const Step& step : steps) {
        std::string name = step.command != 0 ? std::to_string(step.command) : "";
        for (const char* text : step.clicks) {
            session.Click(text);
            name += std::string(" ") + text;
        }
        if (step.command != 0)
            session.Command(step.command);
        if (step.key != 0)
            session.Key(step.key);
        session.Then([&problems, name] {
            const After after = Look();
            if (after.boards != 1 || !after.boardIsTheWindow)
                problems.push_back(name + ": " + std::to_string(after.boards) + " boards");
        });
    }
    session.Run();
    EXPECT_EQ(problems, std::vector<std::string>{});
    EXPECT_EQ(AppSession::BoardWindowCount(), 0);
}

// Right after a quiz board is made the menu bar is still up until the board's
// next paint; a mode command in that moment ends the quiz without a result.
TEST(QuizBoardTest, AModeCommandBeforeTheQuizBoardPaintsEndsTheQuiz)
{
    AppSession session;
    bool barShownAfterRecreate = false;
    After after;
    session.Then([&] {
        CTrainerApp& app = AppSession::App();
        app.quizSettings = {ModeSub, 2, 5, 10};
        app.settings.quizActive = 1;
        AppSession::Frame()->RecreateBoard();
        barShownAfterRecreate = AppSession::MenuBar()->IsWindowVisible();
        AppSession::Frame()->SendMessage(Msg::Command, Command::Add);
    });
    session.Then([&] { after = Look(); });
    session.Run();

    EXPECT_TRUE(barShownAfterRecreate);
    EXPECT_EQ(after.settings.quizActive, 0);
    EXPECT_EQ(after.settings.mode, ModeAdd);
    EXPECT_FALSE(after.quizBoard);
    EXPECT_EQ(after.boards, 1);
    for (const std::string& line : session.Backend().TranscriptLines())
        EXPECT_EQ(line.find("Quiz Result"), std::string::npos) << line;
}

}  // namespace
