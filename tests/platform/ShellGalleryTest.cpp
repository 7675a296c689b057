// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/controls/Button.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Static.h"
#include "platform/gfx/PngWriter.h"
#include "platform/gfx/Screen.h"
#include "platform/shell/MenuBar.h"
#include "tests/platform/ShellTestSupport.h"

// Screens of every control kind and state, an open pop-up menu and the
// toolbar with a tooltip. With SUMBEE_GALLERY_DIR set, each screen is also
// written there as a PNG at zoom 1 and zoom 3, to be looked at.
class ShellGalleryTest : public DialogTest {
protected:
    // Pumps first, so that pending paints have reached the screen's pixels. The shot is counted
    // before the folder is looked up, so the totals the tests check are the same whether or not
    // pictures are written.
    void Shoot(const std::string& name)
    {
        CMessageLoop::PumpPending();
        ++shots;
        const char* folder = std::getenv("SUMBEE_GALLERY_DIR");
        if (!folder)
            return;
        std::filesystem::create_directories(folder);
        const Color* pixels = Screen::Instance().Pixels();
        ASSERT_TRUE(WritePng(std::string(folder) + "/" + name + ".png", pixels, Screen::Width, Screen::Height));
        // Three times the width and three times the height, so nine pixels for each one of the
        // screen.
        std::vector<Color> zoomed(Screen::Width * 3 * Screen::Height * 3);
        for (int y = 0; y < Screen::Height * 3; ++y) {
            // Integer division repeats each source pixel in a block of 3 by 3. With a width of
            // 240, target x 4, y 5 has index 5 * 720 + 4 = 3604 and reads source x 1, y 1 at index
            // 241.
            for (int x = 0; x < Screen::Width * 3; ++x)
                zoomed[y * Screen::Width * 3 + x] = pixels[(y / 3) * Screen::Width + x / 3];
        }
        ASSERT_TRUE(WritePng(std::string(folder) + "/" + name + "-x3.png", zoomed.data(), Screen::Width * 3,
                             Screen::Height * 3));
    }

    // Every item a finger can tap is at least this big.
    void ExpectFingertipTargets()
    {
        std::vector<AutomationItem> items;
        for (CWnd* window : CWnd::TopLevelWindows())
            window->CollectAutomationItems(items);
        // Without this check a screen that offers no items at all would pass, as the loop would
        // have nothing to test.
        ASSERT_FALSE(items.empty());
        for (const AutomationItem& item : items) {
            EXPECT_GE(item.screenRect.Height(), 18) << item.text;
            EXPECT_GE(item.screenRect.Width(), 22) << item.text;
        }
    }

    // Queues a stylus down without its up, so the press lasts until Release queues the other half.
    // Waits and callbacks pushed in between see the control held.
    void Hold(CPoint point)
    {
        InputEvent down;
        down.kind = InputEvent::Kind::StylusDown;
        down.point = point;
        backend.PushInput(down);
    }
    void Release(CPoint point)
    {
        InputEvent up;
        up.kind = InputEvent::Kind::StylusUp;
        up.point = point;
        backend.PushInput(up);
    }

    CShellTestApp app;
    int shots = 0;
};

TEST_F(ShellGalleryTest, DialogsWithEveryControlKindAndState)
{
    // Every dialog here follows the same pattern: set the state in init, queue the shots and
    // input, then call DoModal, which serves the queue while it blocks. The last input queued for
    // each one is there to close it, so that the next dialog starts with an empty queue.
    CTestDialog math(159);
    math.init = [&] {
        math.CheckDlgButton(1012, 1);
        math.CheckDlgButton(1017, 1);
        math.CheckDlgButton(1021, 1);
        // A disabled radio button, for its look.
        math.GetDlgItem(1014)->EnableWindow(false);
        return true;
    };
    Then([&] {
        ExpectFingertipTargets();
        Shoot("math-setting");
    });
    backend.PushKey(Key::Tab);
    backend.PushKey(Key::Tab);
    Then([&] { Shoot("math-setting-focus-checkbox"); });
    TapControl(math, 2);
    math.DoModal();

    CTestDialog count(178);
    count.init = [&] {
        count.CheckDlgButton(1020, 1);
        return true;
    };
    // Leaves the stylus down on the control, so the shot shows it pressed; the release follows
    // separately.
    TapControl(count, 2, false);
    Then([&] { Shoot("count-setting-cancel-pressed"); });
    ReleaseAt({0, 100});  // slid off: nothing happens
    backend.PushKey(Key::Escape);
    count.DoModal();

    CTestDialog quiz(1100);
    CComboBox minutes;
    CComboBox questions;
    // Binds the two combo box objects to their controls. This has to happen before init, which
    // fills them through these objects.
    quiz.exchange = [&](CDataExchange& dx) {
        DDX_Control(dx, 1110, minutes);
        DDX_Control(dx, 1111, questions);
    };
    quiz.init = [&] {
        quiz.CheckDlgButton(1012, 1);
        quiz.CheckDlgButton(1015, 1);
        RebuildUnsorted(minutes);
        RebuildUnsorted(questions);
        // The entries are in number order. A list sorted as text would put "10" before "2".
        for (const char* text : {"1", "2", "3", "5", "10", "20"})
            minutes.AddString(text);
        for (const char* text : {"5", "10", "15", "20", "25", "30"})
            questions.AddString(text);
        minutes.SetCurSel(0);
        questions.SetCurSel(0);
        return false;
    };
    Then([&] {
        ExpectFingertipTargets();
        Shoot("quiz-setting");
    });
    // The point is worked out in a function because the combo box has no window yet while the
    // queue is being filled; it is asked for when the tap is due.
    TapAt([&] { return minutes.ClientToScreen(minutes.DropButtonRect().Center()); });
    Then([&] {
        ExpectFingertipTargets();
        Shoot("quiz-setting-dropped");
    });
    // Meant for the dropped list alone: the tap, the typed character and the shot that follow
    // still need the dialog. The second Escape closes the dialog.
    backend.PushKey(Key::Escape);
    TapAt([&] { return questions.ClientToScreen(questions.TextFieldRect().Center()); });
    backend.PushChar('7');
    Then([&] { Shoot("quiz-setting-typing"); });
    backend.PushKey(Key::Escape);
    quiz.DoModal();

    CTestDialog result(176);
    CListBox lines;
    result.exchange = [&](CDataExchange& dx) { DDX_Control(dx, 1208, lines); };
    result.init = [&] {
        result.SetDlgItemText(1200, "Mode : Add");
        result.SetDlgItemText(1201, "Right  : 9");
        result.SetDlgItemText(1202, "Level : 4");
        result.SetDlgItemText(1203, "Error  : 3");
        result.SetDlgItemText(1204, "Time : 5 (M)");
        result.SetDlgItemText(1205, "Actual: 212(s)");
        result.SetDlgItemText(1206, "Items: 12");
        result.SetDlgItemText(1207, "Score : 75");
        // Builds twelve made-up answers, every fourth one wrong. For i = 3, a is 10 + 21 % 30 =
        // 31, b is 6, c is 4 and the sum is 41, so the line reads "31 + 6 + 4 = 41 N42". The wrong
        // ones are 3, 7 and 11, which fits the labels above: 9 right, 3 errors, 12 items.
        for (int i = 0; i < 12; ++i) {
            const int a = 10 + i * 7 % 30;
            const int b = 3 + i % 5;
            const int c = 1 + i % 4;
            const int sum = a + b + c;
            const bool right = i % 4 != 3;
            lines.InsertString(i, std::to_string(a) + " + " + std::to_string(b) + " + " + std::to_string(c) + " = " +
                                      std::to_string(sum) + (right ? " Y" : " N") +
                                      std::to_string(right ? sum : sum + 1));
        }
        lines.SetCurSel(2);
        return true;
    };
    Then([&] {
        Shoot("quiz-result");
        // Moves the focus only after the first shot; the Down keys need it to reach the list.
        lines.SetFocus();
    });
    // Starting from the selected index 2, eight steps lead to index 10, one short of the last
    // line.
    for (int i = 0; i < 8; ++i)
        backend.PushKey(Key::Down);
    Then([&] { Shoot("quiz-result-scrolled"); });
    backend.PushKey(Key::Escape);
    result.DoModal();

    CTestDialog about(100);
    Then([&] { Shoot("about"); });
    backend.PushKey(Key::Escape);
    about.DoModal();
    // Two of the first dialog, one of the second, three of the quiz settings, two of the result
    // and one of the last. A dialog that ended early would leave its shots out and show up here.
    EXPECT_EQ(shots, 9);
}

TEST_F(ShellGalleryTest, MenuBarPopupMenuAndToolTip)
{
    CShellTestFrame frame;
    ASSERT_TRUE(frame.Build());
    app.SetMainWindow(&frame);
    // No modal run is active in this test, so the messages left from building the frame are pumped
    // by hand.
    CMessageLoop::PumpPending();
    CMenuBar* bar = FindMenuBarOf(&frame);
    ASSERT_NE(bar, nullptr);
    ExpectFingertipTargets();
    Shoot("menubar");

    bar->OpenMenu(0);
    ExpectFingertipTargets();
    Shoot("menu-action");
    // Closed before the next menu is opened, so that each picture shows one menu.
    bar->Menu().Close();
    bar->OpenMenu(1);
    Shoot("menu-option");
    bar->Menu().Close();

    const MenuBarButton& add = bar->Buttons()[3];
    const CPoint at = bar->ClientToScreen(add.rect.Center());
    Hold(at);
    // The stylus stays down for 800, which must be long enough for the tooltip to appear.
    backend.PushWait(800);
    Then([&] {
        EXPECT_TRUE(bar->ToolTip().IsWindowVisible());
        Shoot("toolbar-tooltip");
    });
    Release(at);
    backend.PushWait(1);
    backend.PushCallback([] { CMessageLoop::Quit(0); });
    CMessageLoop::Run();
    // Holding the button until the tooltip shows does not cancel it: the release still sends its
    // command, once.
    EXPECT_EQ(frame.commands, (std::vector<int>{32791}));
    EXPECT_EQ(shots, 4);
    // The frame is a local and is destroyed before the application object, which belongs to the
    // fixture, so the pointer to it has to be taken back first.
    app.SetMainWindow(nullptr);
}
