// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/controls/ToolTip.h"
#include "platform/shell/MenuBar.h"
#include "platform/shell/MessageBox.h"
#include "tests/platform/ShellTestSupport.h"

namespace {

// Returns the texts of the checked items in menu order; an empty list means that no item is
// marked.
std::vector<std::string> CheckedItems(const CMenuBar& bar)
{
    std::vector<std::string> checked;
    for (const CPopupMenu::Item& item : bar.Menu().Items()) {
        if (item.checked)
            checked.push_back(item.text);
    }
    return checked;
}

}  // namespace

class ShellTest : public DialogTest {
protected:
    void SetUp() override
    {
        // The base class goes first because building the frame needs the headless backend in
        // place. A fatal failure in SetUp makes googletest skip the test body.
        DialogTest::SetUp();
        ASSERT_TRUE(frame.Build());
        bar = FindMenuBarOf(&frame);
        ASSERT_NE(bar, nullptr);
    }

    void TapItem(const std::string& text)
    {
        // The text is captured by value, as the function runs later from the loop, when the
        // parameter may be gone. Looking the point up at that moment also finds items of a menu
        // that an earlier tap has opened.
        TapAt([text] { return ItemPoint(text); });
    }

    CShellTestApp app;
    // Declared after the application, so it is destroyed before it.
    CShellTestFrame frame;
    CMenuBar* bar = nullptr;
};

TEST_F(ShellTest, MenuCheckMarksFollowTheUpdateHandlersEachTimeTheMenuOpens)
{
    std::vector<std::vector<std::string>> seen;
    for (int marked : {CShellTestFrame::Add, CShellTestFrame::Count, 0}) {
        // The loop only fills the queue; nothing runs until CMessageLoop::Run below. The command
        // is therefore captured by value, since the loop variable no longer exists by then. The 0
        // in the last round marks no command, which gives the empty list.
        Then([this, marked] { frame.markedCommand = marked; });
        TapItem("Action");
        Then([&] { seen.push_back(CheckedItems(*bar)); });
        // Closes the menu without choosing, so the next round opens it anew and no command is
        // sent.
        backend.PushKey(Key::Escape);
    }
    CMessageLoop::Run();
    using Marks = std::vector<std::string>;
    EXPECT_EQ(seen, (std::vector<Marks>{{"Add"}, {"Count"}, {}}));
    EXPECT_FALSE(bar->Menu().IsOpen());
    EXPECT_TRUE(frame.commands.empty());
}

TEST_F(ShellTest, ToolbarButtonsAndMenuItemsSendTheirCommandsToTheFrame)
{
    TapItem("Add");   // the toolbar button, by its tooltip
    TapItem("Quiz");
    TapItem("Action");
    TapItem("Quiz");  // the menu item, now on top
    TapItem("Option");
    TapItem("Action");  // another menu button while a menu is open: its menu
    TapItem("Exit");
    CMessageLoop::Run();
    // In order: "Add" and "Quiz" on the toolbar, "Quiz" in the Action menu, and "Exit" after the
    // switch from Option back to Action. The two "Quiz" taps give different commands, which shows
    // which of the two was hit. Opening a menu sends nothing.
    EXPECT_EQ(frame.commands, (std::vector<int>{32791, 32794, 32779, 57665}));
}

TEST_F(ShellTest, ToolTipShowsOnPressAndHoldFromTheTable)
{
    const std::vector<MenuBarButton>& buttons = bar->Buttons();
    ASSERT_EQ(buttons.size(), 7u);
    EXPECT_EQ(buttons[0].text, "Action");
    EXPECT_EQ(buttons[1].text, "Option");
    EXPECT_EQ(buttons[4].toolTip, "Sub");
    // A message with 0 in place of a table is answered with 0, and the tooltips set earlier stay
    // in use, as "Sub" further down shows.
    EXPECT_EQ(frame.commandBar.SendMessage(Msg::CommandBarSetToolTips, 7, 0), 0);

    const CPoint sub = bar->ClientToScreen(buttons[4].rect.Center());
    // Presses without releasing; the wait that follows gives the tooltip time to appear.
    TapAt([sub] { return sub; }, false);
    backend.PushWait(1000);
    std::string shown;
    // Notes the text while the stylus is still down. The second hold appends to the same string,
    // so "Sub none" covers both.
    Then([&] { shown = bar->ToolTip().IsWindowVisible() ? bar->ToolTip().GetWindowText() : "none"; });
    ReleaseAt(sub);
    // Without the tooltip bar style nothing shows.
    Then([&] { frame.commandBar.SetBarStyle(0); });
    TapAt([sub] { return sub; }, false);
    backend.PushWait(1000);
    Then([&] { shown += bar->ToolTip().IsWindowVisible() ? " shown" : " none"; });
    ReleaseAt(sub);
    CMessageLoop::Run();
    EXPECT_EQ(shown, "Sub none");
    EXPECT_FALSE(bar->ToolTip().IsWindowVisible());
    // Both holds send the command on release, with or without a tooltip.
    EXPECT_EQ(frame.commands, (std::vector<int>{32792, 32792}));
}

TEST_F(ShellTest, MenuBarIsFoundByItsOwnerAndShownOrHiddenLikeAWindow)
{
    EXPECT_EQ(FindMenuBar(&frame), bar);
    EXPECT_EQ(FindMenuBar(&frame.commandBar), bar);  // looked up through the top-level window
    CProbeWnd other;
    ASSERT_TRUE(other.CreateTopLevel({0, 0, 10, 10}));
    EXPECT_EQ(FindMenuBar(&other), nullptr);

    EXPECT_EQ(bar->GetWindowRect(), (CRect{0, 294, 240, 320}));
    EXPECT_TRUE(bar->IsWindowVisible());
    bar->ShowWindow(ShowCommand::Hide);
    // ItemPoint gives (-1, -1) for an item it cannot find, and a hidden bar must offer none.
    EXPECT_EQ(ItemPoint("Action"), (CPoint{-1, -1}));
    bar->ShowWindow(ShowCommand::Show);
    EXPECT_NE(ItemPoint("Action"), (CPoint{-1, -1}));

    frame.DestroyWindow();
    EXPECT_EQ(FindMenuBar(&frame), nullptr);
}

TEST_F(ShellTest, NavigationBarShowsTheActiveTitleAndOkOnlyForDialogs)
{
    CNavigationBar& navigation = CNavigationBar::Ensure();
    std::vector<std::string> seen;
    // Appends the current title, followed by " ok" when the button shows, so that each stage adds
    // one entry to compare at the end.
    auto note = [&] { seen.push_back(navigation.Title() + (navigation.ShowsOk() ? " ok" : "")); };
    note();

    // A full-screen board without a caption: the application's title, and "ok".
    CTestDialog board(130);
    ASSERT_TRUE(board.CreateModeless());
    board.ShowWindow(ShowCommand::Show);
    note();

    // A dialog over it, then a message box over the dialog (noted while it is
    // up, and after it).
    CTestDialog setting(178);
    // This callback stays inside MessageBox until Enter closes the box, so its second note comes
    // after the one queued next, which runs while the box is up.
    Then([&] {
        note();
        MessageBox(&setting, "text", "caption", MessageBoxType::Ok);
        note();
    });
    Then(note);
    backend.PushKey(Key::Enter);  // closes the message box
    // OkPoint is evaluated right here, before the dialog opens, so it must not depend on which
    // window is active.
    backend.PushTap(OkPoint());   // closes the dialog
    EXPECT_EQ(setting.DoModal(), 1);
    note();

    // The board's "ok" reaches the board as command 1; a modeless dialog hides.
    backend.PushTap(OkPoint());
    CMessageLoop::Run();
    note();
    EXPECT_EQ(board.commands, (std::vector<std::string>{"1 0"}));
    // The fourth entry has no "ok": a message box keeps the dialog's title but hides the button.
    // The last one is back to the plain title because the board has hidden itself.
    EXPECT_EQ(seen, (std::vector<std::string>{"Sumbee", "Sumbee ok", "Count Setting ok", "Count Setting",
                                              "Count Setting ok", "Sumbee ok", "Sumbee"}));
}
