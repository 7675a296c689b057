// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kiosk mode: every way out of the program and every command that changes its
// set-up first asks the grown-ups' check; Cancel or a wrong answer leaves the
// program as it was, the right answer runs that one command.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/TrainerApp.h"
#include "frame/MainFrame.h"
#include "platform/shell/Dialog.h"
#include "tests/support/AppSession.h"
#include "ui/BoardDlg.h"
#include "ui/ParentGateDlg.h"

namespace {

CParentGateDlg* Gate() { return dynamic_cast<CParentGateDlg*>(AppSession::ModalDialog()); }

// Types an answer into the open check and presses Enter: the right product
// when `right`, else one more than it.
void Answer(AppSession& session, bool right)
{
    session.Then([&session, right] {
        CParentGateDlg* gate = Gate();
        ASSERT_NE(gate, nullptr);
        const int product = gate->Multiplicand() * gate->Multiplier() + (right ? 0 : 1);
        std::vector<InputEvent> events;
        for (char digit : std::to_string(product)) {
            InputEvent event;
            event.kind = InputEvent::Kind::Char;
            event.ch = char32_t(digit);
            events.push_back(event);
        }
        InputEvent enter;
        enter.kind = InputEvent::Kind::KeyDown;
        enter.key = Key::Enter;
        events.push_back(enter);
        session.Backend().PushInputFront(events);
    });
}

struct ExitCase {
    const char* name;
    std::function<void(AppSession&)> give;
};

class KioskExitTest : public ::testing::TestWithParam<ExitCase> {};

// Each way out opens the check; Cancel keeps the program running with its
// board, a wrong answer asks a new question, and the right one ends it.
TEST_P(KioskExitTest, AsksAGrownUpBeforeTheProgramEnds)
{
    AppSession session;
    session.SetKiosk(true);
    GetParam().give(session);
    session.Then([] {
        ASSERT_NE(Gate(), nullptr);
        EXPECT_EQ(Gate()->GetWindowText(), "For Grown-ups");
    });
    session.Click("Cancel");
    bool keptRunning = false;
    session.Then([&] {
        EXPECT_EQ(AppSession::ModalDialog(), nullptr);
        ASSERT_NE(AppSession::Board(), nullptr);
        EXPECT_TRUE(AppSession::Board()->IsWindowVisible());
        keptRunning = true;
    });
    GetParam().give(session);
    Answer(session, false);
    session.Then([&] {
        ASSERT_NE(Gate(), nullptr);
        EXPECT_EQ(Gate()->GetDlgItemText(CParentGateDlg::AnswerId), "");
        EXPECT_NE(Gate()->GetDlgItemText(CParentGateDlg::NoteId), "");
        EXPECT_EQ(Gate()->GetDlgItemText(CParentGateDlg::QuestionId),
                  "What is " + std::to_string(Gate()->Multiplicand()) + " x " +
                      std::to_string(Gate()->Multiplier()) + " ?");
    });
    Answer(session, true);
    bool ranAfterExit = false;
    session.Then([&] { ranAfterExit = true; });
    EXPECT_EQ(session.Run(), 0);
    EXPECT_TRUE(keptRunning);
    EXPECT_FALSE(ranAfterExit);
    EXPECT_EQ(AppSession::App().MainWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, KioskExitTest,
                         ::testing::Values(ExitCase{"NavigationOk", [](AppSession& s) { s.Click("ok"); }},
                                           ExitCase{"MenuExit",
                                                    [](AppSession& s) {
                                                        s.Click("Action");
                                                        s.Click("Exit");
                                                    }},
                                           ExitCase{"CtrlQ", [](AppSession& s) { s.PressExit(); }},
                                           ExitCase{"WindowClose", [](AppSession& s) { s.CloseRequest(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GatedCase {
    const char* name;
    std::vector<std::string> clicks;  // what a child taps
    int32_t modeAfter;                // the practice mode once the command ran
    const char* dialogAfter;          // the caption of the dialog it opens, or ""
};

class KioskCommandTest : public ::testing::TestWithParam<GatedCase> {};

// Cancelled, the command does nothing: no dialog, the mode and the board as
// they were. Passed, that one command runs.
TEST_P(KioskCommandTest, RunsOnlyOnceAGrownUpAnswered)
{
    const GatedCase& c = GetParam();
    AppSession session;
    session.SetKiosk(true);
    session.Then([] {
        AppSettings settings = AppSession::App().settings;
        settings.mode = ModeMix;
        AppSession::App().settings = settings;
        AppSession::Frame()->RecreateBoard();
    });
    for (const std::string& text : c.clicks)
        session.Click(text);
    CBoardDlg* boardBefore = nullptr;
    session.Then([&] {
        ASSERT_NE(Gate(), nullptr);
        boardBefore = AppSession::Board();
    });
    session.Key(Key::Escape);
    session.Then([&] {
        EXPECT_EQ(AppSession::ModalDialog(), nullptr);
        EXPECT_EQ(AppSession::App().settings.mode, ModeMix);
        EXPECT_EQ(AppSession::Board(), boardBefore);
    });
    for (const std::string& text : c.clicks)
        session.Click(text);
    Answer(session, true);
    std::string caption = "none";
    session.Then([&] {
        CDialog* dialog = AppSession::ModalDialog();
        caption = dialog ? dialog->GetWindowText() : "";
        EXPECT_EQ(AppSession::App().settings.mode, c.modeAfter);
    });
    session.Key(Key::Escape);
    session.Run();
    EXPECT_EQ(caption, c.dialogAfter);
}

INSTANTIATE_TEST_SUITE_P(
    MenuAndToolbar, KioskCommandTest,
    ::testing::Values(GatedCase{"ToolbarCount", {"Count"}, ModeCount, ""},
                      GatedCase{"MenuAdd", {"Action", "Add"}, ModeAdd, ""},
                      GatedCase{"ToolbarSub", {"Sub"}, ModeSub, ""},
                      GatedCase{"ToolbarQuiz", {"Quiz"}, ModeMix, "Quiz Setting"},
                      GatedCase{"MenuQuiz", {"Action", "Quiz"}, ModeMix, "Quiz Setting"},
                      GatedCase{"MenuSetting", {"Option", "Setting..."}, ModeMix, "Math Setting"},
                      GatedCase{"ToolbarSetting", {"Setting"}, ModeMix, "Math Setting"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without kiosk mode the ok ends the program at once, as before.
TEST(KioskTest, WithoutKioskModeTheOkQuitsAtOnce)
{
    AppSession session;
    session.Click("ok");
    bool ranAfter = false;
    session.Then([&] { ranAfter = true; });
    EXPECT_EQ(session.Run(), 0);
    EXPECT_FALSE(ranAfter);
    for (const std::string& line : session.Backend().TranscriptLines())
        EXPECT_EQ(line.find("For Grown-ups"), std::string::npos) << line;
}

}  // namespace
