// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/gfx/Screen.h"
#include "platform/window/WindowManager.h"
#include "tests/platform/HeadlessTest.h"

namespace {
using Log = std::vector<std::string>;

// Fixture for window order and repainting: a test changes the windows, pumps the message loop so
// that pending paints arrive, and compares the clips and log lines that CProbeWnd records.
class WindowTreeTest : public HeadlessTest {
protected:
    // A full-screen window with a popup over its middle, both painted.
    void SetUp() override
    {
        HeadlessTest::SetUp();
        ASSERT_TRUE(board.CreateTopLevel({0, 0, 240, 320}));
        ASSERT_TRUE(popup.CreateTopLevel({40, 100, 200, 180}));
        // Pumping delivers the first paints of both windows; the lists are then cleared so that a
        // test sees just the paints its own changes cause.
        CMessageLoop::PumpPending();
        board.paintClips.clear();
        popup.paintClips.clear();
    }

    // Clears the list of this window alone but pumps the whole queue, so the other window's new
    // clips can be read from its paintClips afterwards without a second pump.
    std::vector<CRect> PaintsOf(CProbeWnd& window)
    {
        window.paintClips.clear();
        CMessageLoop::PumpPending();
        return window.paintClips;
    }

    CProbeWnd board;
    CProbeWnd popup;
};
}  // namespace

TEST_F(WindowTreeTest, ChangesThatChangeNothingInvalidateNothing)
{
    board.MoveWindow(0, 0, 240, 320);
    board.ShowWindow(ShowCommand::Show);
    popup.MoveWindow(CRect{40, 100, 200, 180});
    CProbeWnd hidden;
    // Style 0 leaves out Visible, so this window over the board's corner was never shown and
    // hiding it uncovers nothing.
    ASSERT_TRUE(hidden.CreateTopLevel({0, 0, 50, 50}, nullptr, 0));
    hidden.ShowWindow(ShowCommand::Hide);
    EXPECT_FALSE(board.NeedsPaint());
    EXPECT_FALSE(popup.NeedsPaint());
    EXPECT_TRUE(PaintsOf(board).empty());
}

TEST_F(WindowTreeTest, HidingAWindowRepaintsOnlyWhatItUncovers)
{
    // ShowWindow must return true here although it hides: the popup was visible before the call.
    EXPECT_FALSE(popup.ShowWindow(ShowCommand::Hide) == false);
    EXPECT_EQ(PaintsOf(board), (std::vector<CRect>{{40, 100, 200, 180}}));
    EXPECT_TRUE(popup.paintClips.empty());
    EXPECT_EQ(WindowManager::Instance().WindowAt(100, 150), &board);
}

TEST_F(WindowTreeTest, MovingAWindowRepaintsItAndWhatItUncovers)
{
    // This form takes left, top, width and height, so the popup goes from {40, 100, 200, 180} to
    // {40, 150, 200, 230}. The strip from y 100 to 150 is uncovered; from 150 to 180 the old and
    // new places overlap, so the board is not repainted there.
    popup.MoveWindow(40, 150, 160, 80);
    EXPECT_EQ(PaintsOf(board), (std::vector<CRect>{{40, 100, 200, 150}}));
    // A clip is in the window's own coordinates, which is why it starts at 0, 0 and not at 40,
    // 150.
    EXPECT_EQ(popup.paintClips, (std::vector<CRect>{{0, 0, 160, 80}}));
}

TEST_F(WindowTreeTest, DestroyingAWindowRepaintsWhatItCoveredAndDropsItsWork)
{
    Log log;
    CProbeWnd dialog(&log);
    dialog.name = "dialog";
    CProbeWnd key(&log);
    key.name = "key";
    ASSERT_TRUE(dialog.CreateTopLevel({0, 200, 100, 260}));
    ASSERT_TRUE(key.CreateChild(&dialog, {10, 10, 40, 40}, 1000, "0"));
    CMessageLoop::PumpPending();
    // Focus, a timer and a posted message are all left pending on the two windows, so that the
    // destruction has work to drop.
    key.SetFocus();
    key.SetTimer(1, 10);
    dialog.PostMessage(Msg::User + 1);
    log.clear();
    board.paintClips.clear();

    dialog.DestroyWindow();
    // The destroy messages go from parent to child and the ncdestroy messages back from child to
    // parent, so the dialog is the last to be told.
    EXPECT_EQ(log, (Log{"dialog destroy", "key destroy", "key ncdestroy", "dialog ncdestroy"}));
    EXPECT_FALSE(key.HasWindow());
    EXPECT_EQ(CWnd::GetFocus(), nullptr);
    log.clear();
    // The clock moves 100 on, past the timer's period of 10. A timer or posted message that
    // outlived its window would show up in the log during the next pump.
    backend.SetNow(backend.Now() + 100);
    EXPECT_EQ(PaintsOf(board), (std::vector<CRect>{{0, 200, 100, 260}}));
    EXPECT_EQ(log, Log{});
}

TEST_F(WindowTreeTest, ChildrenShowOverParentsAndBandsKeepTheirOrder)
{
    CProbeWnd child;
    ASSERT_TRUE(child.CreateChild(&popup, {0, 0, 20, 20}, 7));
    CProbeWnd shellBar;
    shellBar.SetBand(WindowBand::ShellBar);
    ASSERT_TRUE(shellBar.CreateTopLevel({0, 294, 240, 320}));
    WindowManager& manager = WindowManager::Instance();
    EXPECT_EQ(manager.WindowAt(45, 105), &child);
    // Raising the board puts it over the popup and its child, but not over the shell bar, whose
    // band stays above whatever the order within the lower band.
    board.BringToTop();
    EXPECT_EQ(manager.WindowAt(65, 125), &board);  // raised above the popup
    EXPECT_EQ(manager.WindowAt(10, 300), &shellBar);
    // A child reaching outside its parent is cut at the parent's edge.
    child.MoveWindow(150, 70, 40, 40);
    // With the popup at 40, 100 the child now spans 190 to 230 across and 170 to 210 down, while
    // the popup ends at 200, 180. Point (195, 175) lies in both; (195, 185) is in the child's
    // rectangle but below the popup, and with the board hidden nothing else is there to hit.
    board.ShowWindow(ShowCommand::Hide);
    EXPECT_EQ(manager.WindowAt(195, 175), &child);
    EXPECT_EQ(manager.WindowAt(195, 185), nullptr);
}

TEST_F(WindowTreeTest, PlaceBehindReordersSiblingsWithoutMovingThem)
{
    CProbeWnd first;
    CProbeWnd second;
    CProbeWnd third;
    ASSERT_TRUE(first.CreateChild(&board, {0, 0, 50, 50}, 1));
    ASSERT_TRUE(second.CreateChild(&board, {0, 0, 50, 50}, 2));
    ASSERT_TRUE(third.CreateChild(&board, {0, 0, 50, 50}, 3));
    // Children are listed from bottom to top and a new child goes on top, so the previous sibling
    // is the one directly above: second for first, and null for the topmost.
    EXPECT_EQ(first.GetPrevSibling(), &second);
    third.PlaceBehind(&first);
    EXPECT_EQ(board.Children(), (std::vector<CWnd*>{&third, &first, &second}));
    // A null argument sends the window to the bottom of its siblings.
    first.PlaceBehind(nullptr);
    EXPECT_EQ(board.Children(), (std::vector<CWnd*>{&first, &third, &second}));
    EXPECT_EQ(second.GetPrevSibling(), nullptr);
    EXPECT_EQ(third.GetWindowRect(), (CRect{0, 0, 50, 50}));
    // All three children share one rectangle, so the hit depends on their order alone and goes to
    // the last in the list.
    EXPECT_EQ(WindowManager::Instance().WindowAt(5, 5), &second);
}

TEST_F(WindowTreeTest, ATopLevelWindowPlacedBehindAnotherIsCoveredByIt)
{
    CProbeWnd bar;
    bar.SetBand(WindowBand::ShellBar);
    ASSERT_TRUE(bar.CreateTopLevel({0, 294, 240, 320}));
    board.PlaceBehind(&bar);  // another band: the bottom of its own
    EXPECT_EQ(CWnd::TopLevelWindows(), (std::vector<CWnd*>{&board, &popup, &bar}));
    // The board covers the whole popup once it is above it, so the board must paint the area where
    // the popup was showing.
    popup.PlaceBehind(&board);
    EXPECT_EQ(CWnd::TopLevelWindows(), (std::vector<CWnd*>{&popup, &board, &bar}));
    EXPECT_EQ(WindowManager::Instance().WindowAt(100, 150), &board);
    EXPECT_EQ(PaintsOf(board), (std::vector<CRect>{{40, 100, 200, 180}}));
}

TEST_F(WindowTreeTest, AnAdoptingObjectTakesOverTheWindow)
{
    CProbeWnd original;
    ASSERT_TRUE(original.CreateChild(&board, {10, 10, 60, 30}, 1110, "5"));
    // The timer and the focus are set through the original object; both belong to the window and
    // must follow it to the successor.
    original.SetTimer(3, 50);
    original.SetFocus();
    CProbeWnd successor;
    ASSERT_TRUE(successor.AdoptWindow(original));
    EXPECT_FALSE(original.HasWindow());
    EXPECT_EQ(board.GetDlgItem(1110), &successor);
    EXPECT_EQ(successor.GetWindowText(), "5");
    EXPECT_EQ(CWnd::GetFocus(), &successor);
    // 60 is past one period of 50 but short of two, so exactly one tick is expected.
    backend.SetNow(backend.Now() + 60);
    CMessageLoop::PumpPending();
    EXPECT_EQ(std::count(successor.ownLog.begin(), successor.ownLog.end(), "probe timer 3"), 1);
    EXPECT_TRUE(original.ownLog.empty());
}

TEST_F(WindowTreeTest, AutomationListsVisibleChildrenWithText)
{
    CProbeWnd done;
    CProbeWnd blank;
    CProbeWnd hiddenKey;
    CProbeWnd disabled;
    ASSERT_TRUE(done.CreateChild(&popup, {10, 10, 57, 39}, 1011, "Done"));
    ASSERT_TRUE(blank.CreateChild(&popup, {60, 10, 70, 20}, 1));
    // This child has text but no Visible style, and the blank one is visible without text; neither
    // may be listed.
    ASSERT_TRUE(hiddenKey.CreateChild(&popup, {10, 40, 20, 50}, 2, "View", 0));
    ASSERT_TRUE(disabled.CreateChild(&popup, {80, 10, 100, 20}, 3, "Delete", Style::Visible | Style::Disabled));
    std::vector<AutomationItem> items;
    popup.CollectAutomationItems(items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "Done");
    // The popup's origin 40, 100 is added to {10, 10, 57, 39}. The tap point is the middle,
    // rounded down: (50 + 97) / 2 = 73 and (110 + 139) / 2 = 124.
    EXPECT_EQ(items[0].screenRect, (CRect{50, 110, 97, 139}));
    EXPECT_EQ(items[0].tapPoint, (CPoint{73, 124}));
    EXPECT_TRUE(items[0].enabled);
    EXPECT_EQ(items[1].text, "Delete");
    EXPECT_FALSE(items[1].enabled);
    EXPECT_EQ(done.AutomationDescription(), "window 1011 \"Done\" [50,110,97,139]");
}

TEST_F(WindowTreeTest, TapsReachTheDeepestEnabledWindow)
{
    CProbeWnd key;
    ASSERT_TRUE(key.CreateChild(&popup, {10, 10, 40, 40}, 1, "1", Style::Visible | Style::Disabled));
    backend.PushTap({55, 115});  // on the disabled key: its parent takes it
    backend.PushTap({100, 150});
    CMessageLoop::Run();
    EXPECT_TRUE(key.downs.empty());
    // Points arrive relative to the popup at 40, 100: (55, 115) becomes (15, 15) and (100, 150)
    // becomes (60, 50). The disabled key passes its tap to the parent, not to the board beneath.
    EXPECT_EQ(popup.downs, (std::vector<CPoint>{{15, 15}, {60, 50}}));
    EXPECT_TRUE(board.downs.empty());
}
