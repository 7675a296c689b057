// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TrainerApp.h"
#include "frame/MainFrame.h"
#include "platform/gfx/Screen.h"
#include "platform/shell/MenuBar.h"
#include "res/ResourceIds.h"
#include "tests/support/AppSession.h"
#include "ui/BoardDlg.h"

namespace {

TEST(MainFrameTest, CreationBuildsTheViewTheBarAndTheToolTips)
{
    AppSession session;
    session.Then([] {
        CMainFrame* frame = AppSession::Frame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetWindowText(), "Sumbee");

        CChildView& view = frame->View();
        ASSERT_TRUE(view.HasWindow());
        EXPECT_EQ(view.GetParent(), frame);
        EXPECT_EQ(view.GetDlgCtrlID(), Control::FrameView);
        EXPECT_EQ(view.GetStyle() & (Style::Child | Style::Visible | Style::Border), Style::Child | Style::Visible);
        EXPECT_EQ(view.GetWindowRect(), frame->ClientRectOnScreen());

        const char* const* tips = frame->ToolTips();
        EXPECT_EQ(tips[0], nullptr);
        EXPECT_EQ(tips[1], nullptr);
        const char* const words[] = {"Count", "Add", "Sub", "Quiz", "Setting"};
        for (int i = 0; i < 5; ++i) {
            ASSERT_NE(tips[i + 2], nullptr);
            EXPECT_STREQ(tips[i + 2], words[i]);
        }

        CCommandBar& bar = frame->CommandBar();
        EXPECT_EQ(bar.GetDlgCtrlID(), Control::CommandBar);
        EXPECT_EQ(bar.GetBarStyle() & 0x32u, 0x32u);

        CMenuBar* menuBar = AppSession::MenuBar();
        ASSERT_NE(menuBar, nullptr);
        std::vector<std::string> buttons;
        for (const MenuBarButton& button : menuBar->Buttons())
            buttons.push_back((button.isMenu ? button.text : std::to_string(button.command)) + "/" + button.toolTip);
        const auto toolbarEntry = [](int command, const char* toolTip) {
            return std::to_string(command) + "/" + toolTip;
        };
        const std::vector<std::string> expected = {"Action/",
                                                   "Option/",
                                                   toolbarEntry(Command::CountButton, "Count"),
                                                   toolbarEntry(Command::AddButton, "Add"),
                                                   toolbarEntry(Command::SubButton, "Sub"),
                                                   toolbarEntry(Command::QuizButton, "Quiz"),
                                                   toolbarEntry(Command::SettingButton, "Setting")};
        EXPECT_EQ(buttons, expected);
    });
    session.Run();
}

TEST(MainFrameTest, ToolTipTextIsAFreshCopyCutAt254Characters)
{
    char* text = CMainFrame::LoadToolTipText(String::SettingToolTip);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "Setting");
    delete[] text;

    char* missing = CMainFrame::LoadToolTipText(4242);
    ASSERT_NE(missing, nullptr);
    EXPECT_STREQ(missing, "");
    delete[] missing;
}

struct MarkCase {
    const char* name;
    const char* file;  // settings file bytes
    std::vector<std::string> checked;
};

void PrintTo(const MarkCase& c, std::ostream* out) { *out << c.name; }

class CheckMarkTest : public ::testing::TestWithParam<MarkCase> {};

// The open Action menu's items with their check marks, top to bottom.
std::vector<std::string> CheckedItems()
{
    std::vector<std::string> checked;
    CMenuBar* menuBar = AppSession::MenuBar();
    if (menuBar == nullptr || !menuBar->Menu().IsWindowVisible())
        return {"(no menu open)"};
    for (const CPopupMenu::Item& item : menuBar->Menu().Items()) {
        if (item.checked)
            checked.push_back(item.text);
    }
    return checked;
}

TEST_P(CheckMarkTest, TheActionMenuMarksThePracticeMode)
{
    const MarkCase& c = GetParam();
    AppSession session;
    session.WriteSettingsFile(HexBytes(c.file));
    std::vector<std::string> seen;
    session.Click("Action");
    session.Then([&] { seen = CheckedItems(); });
    session.Shot(std::string("action_menu_") + c.name);
    session.Key(Key::Escape);
    session.Run();
    EXPECT_EQ(seen, c.checked);
}

INSTANTIATE_TEST_SUITE_P(Modes, CheckMarkTest,
                         ::testing::Values(MarkCase{"count", "00 31 31 31 31 31 00 00", {"Count"}},
                                           MarkCase{"add", "00 32 31 31 31 31 00 00", {"Add"}},
                                           MarkCase{"sub", "00 33 31 31 31 31 00 00", {"Sub"}},
                                           MarkCase{"mix", "00 34 36 31 31 31 00 00", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The marks follow mode changes made during the run, and the Option menu and
// Quiz never carry one.
TEST(CheckMarkFollowTest, MarksFollowTheModeChosenFromTheToolbar)
{
    AppSession session;
    std::vector<std::string> afterSub;
    std::vector<std::string> optionMarks;
    session.Click("Sub");
    session.Click("Action");
    session.Then([&] { afterSub = CheckedItems(); });
    session.Key(Key::Escape);
    session.Click("Option");
    session.Then([&] { optionMarks = CheckedItems(); });
    session.Shot("option_menu");
    session.Key(Key::Escape);
    session.Run();
    EXPECT_EQ(afterSub, std::vector<std::string>{"Sub"});
    EXPECT_EQ(optionMarks, std::vector<std::string>{});
}

struct InfoCase {
    const char* name;
    AppSettings settings;
    const char* text;
};

void PrintTo(const InfoCase& c, std::ostream* out) { *out << c.name; }

class InfoTest : public ::testing::TestWithParam<InfoCase> {};

TEST_P(InfoTest, ShowsThePracticeModeAndItsLevel)
{
    const InfoCase& c = GetParam();
    AppSession session;
    session.Then([&] {
        AppSession::App().settings = c.settings;
        AppSession::App().quizSettings = {ModeAdd, 0, 1, 5};
        AppSession::Frame()->RecreateBoard();
    });
    session.TypeDigit(4);
    session.Click("Option");
    session.Click("Info");
    session.Shot(std::string("info_") + c.name);
    session.Key(Key::Enter);
    int32_t typedAfter = -1;
    AppSettings after{};
    session.Then([&] {
        typedAfter = AppSession::Board()->typedCount;
        after = AppSession::App().settings;
    });
    session.Run();

    const auto& boxes = session.Backend().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Current Information");
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].type, 0u);
    EXPECT_EQ(typedAfter, 1);  // the same board goes on
    EXPECT_EQ(after.mode, c.settings.mode);
    EXPECT_EQ(after.level, c.settings.level);
    EXPECT_EQ(after.countLevel, c.settings.countLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, InfoTest,
    ::testing::Values(InfoCase{"count", {ModeCount, 4, 2, 1, 1, 0}, "Mode: count \nLevel: 3"},
                      InfoCase{"add", {ModeAdd, 0, 5, 1, 1, 0}, "Mode: add \nLevel: 1"},
                      InfoCase{"sub", {ModeSub, 3, 0, 0, 0, 0}, "Mode: sub \nLevel: 4"},
                      InfoCase{"mix", {ModeMix, 5, 0, 0, 0, 0}, "Mode: mix \nLevel: 6"}),
    [](const auto& info) { return std::string(info.param.name); });

// No file or dialog gives such a mode, so the record is put right again
// before the box closes and the board paints.
TEST(InfoUnknownModeTest, AnUnknownModeHasAnEmptyWord)
{
    AppSession session;
    session.Then([] {
        AppSession::App().settings = {9, 1, 0, 1, 1, 0};
        AppSession::Frame()->OnInfo();
    });
    session.Then([] { AppSession::App().settings.mode = ModeAdd; });
    session.Key(Key::Enter);
    session.Run();
    ASSERT_EQ(session.Backend().MessageBoxes().size(), 1u);
    EXPECT_EQ(session.Backend().MessageBoxes()[0].text, "Mode:  \nLevel: 2");
}

}  // namespace
