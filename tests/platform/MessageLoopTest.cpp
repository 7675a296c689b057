// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/shell/MessageBox.h"
#include "platform/system/Clock.h"
#include "platform/window/WinApp.h"
#include "tests/platform/HeadlessTest.h"

using MessageLoopTest = HeadlessTest;

namespace {
using Log = std::vector<std::string>;

// Counts lines equal to the whole string. The cast to int lets the result be compared with plain
// integer literals without mixing signed and unsigned.
int Count(const Log& log, const std::string& line) { return static_cast<int>(std::count(log.begin(), log.end(), line)); }
}  // namespace

TEST_F(MessageLoopTest, PostedMessagesComeFirstThenOnePaintOfTheUnitedArea)
{
    CProbeWnd window;
    ASSERT_TRUE(window.CreateTopLevel({0, 0, 240, 320}));
    // Gets the first paint of the new window out of the way, so that the lists cleared below
    // record only what this test causes.
    CMessageLoop::PumpPending();
    window.ownLog.clear();
    window.paintClips.clear();

    // The invalidations alternate with the posts on purpose: both posted messages must still come
    // before the paint. The two areas merge into their bounding box, with left and top min(10, 50)
    // and min(10, 60), right and bottom max(20, 70) and max(20, 80), which gives {10, 10, 70, 80}.
    window.InvalidateRect({10, 10, 20, 20});
    window.PostMessage(Msg::User + 1);
    window.InvalidateRect({50, 60, 70, 80});
    window.PostMessage(Msg::User + 2);
    CMessageLoop::PumpPending();

    EXPECT_EQ(window.ownLog, (Log{"probe posted 1", "probe posted 2", "probe paint"}));
    ASSERT_EQ(window.paintClips.size(), 1u);
    EXPECT_EQ(window.paintClips[0], (CRect{10, 10, 70, 80}));
    EXPECT_FALSE(window.NeedsPaint());
}

TEST_F(MessageLoopTest, TimerRepeatsAsVirtualTimePassesAndPostsAtMostOneTick)
{
    CProbeWnd window;
    ASSERT_TRUE(window.CreateTopLevel({0, 0, 100, 100}));
    ASSERT_TRUE(window.SetTimer(1, 100));
    backend.PushWait(1000);
    // No quit is queued here: the loop ends by itself once the headless queue has run dry.
    CMessageLoop::Run();
    const int ticks = Count(window.ownLog, "probe timer 1");
    // 1000 divided by the interval of 100 allows ten ticks at most; one fewer is accepted for a
    // tick that falls right at the end.
    EXPECT_GE(ticks, 9);
    EXPECT_LE(ticks, 10);

    // A long stall still leaves only one tick waiting.
    window.ownLog.clear();
    // The clock jumps over 50 intervals at once, yet the pump must deliver a single tick and not
    // catch up on the rest.
    backend.SetNow(backend.Now() + 5000);
    CMessageLoop::PumpPending();
    EXPECT_EQ(Count(window.ownLog, "probe timer 1"), 1);
}

TEST_F(MessageLoopTest, KillingATimerDropsItsPendingTick)
{
    CProbeWnd window;
    ASSERT_TRUE(window.CreateTopLevel({0, 0, 100, 100}));
    window.SetTimer(1, 100);
    window.SetTimer(2, 100);
    // Both fall due together; the first tick's handler kills the other timer
    // while its tick is already pending.
    window.onTimer = [&window](int id) {
        // Runs while timer 2's tick is pending, so KillTimer has to remove that tick as well as
        // stop the timer.
        if (id == 1)
            window.KillTimer(2);
    };
    backend.SetNow(backend.Now() + 150);
    CMessageLoop::PumpPending();
    backend.SetNow(backend.Now() + 150);
    CMessageLoop::PumpPending();
    // The paint is the window's first, which had not been pumped yet. The first pump then brings
    // tick 1, which kills timer 2; the second pump, another 150 later, brings tick 1 again and
    // still nothing from timer 2.
    EXPECT_EQ(window.ownLog, (Log{"probe paint", "probe timer 1", "probe timer 1"}));
}

TEST_F(MessageLoopTest, TimerTicksArriveInsideAMessageBoxOpenedFromAModalRun)
{
    CProbeWnd board;
    ASSERT_TRUE(board.CreateTopLevel({0, 0, 240, 320}));
    board.SetTimer(1, 100);
    CProbeWnd dialog;
    dialog.name = "dialog";
    int dialogResult = 0;
    int boxResult = 0;
    int ticksWhileBoxUp = 0;
    bool dialogDisabledUnderBox = false;
    CWnd* modalUnderBox = nullptr;

    // RunModal does not return until the dialog ends, so this callback stays on the stack and the
    // entries queued after it are served by the nested loop. The next callback nests once more
    // through MessageBox.
    backend.PushCallback([&] {
        ASSERT_TRUE(dialog.CreateTopLevel({20, 60, 220, 200}, &board));
        dialogResult = CMessageLoop::RunModal(dialog);
    });
    backend.PushCallback([&] {
        // Drops the ticks logged so far, so that the count covers only the time from here on.
        board.ownLog.clear();
        boxResult = MessageBox(&dialog, "Exit quiz now?", "Sumbee", MessageBoxType::YesNo | MessageBoxType::IconQuestion);
    });
    // 350 at an interval of 100 holds at least three ticks, which is the lower limit checked at
    // the end.
    backend.PushWait(350);
    backend.PushCallback([&] {
        ticksWhileBoxUp = Count(board.ownLog, "probe timer 1");
        dialogDisabledUnderBox = !dialog.IsWindowEnabled();
        modalUnderBox = CMessageLoop::TopModalWindow();
    });
    // Answers the box with Yes. The callback after it then runs in the dialog's own loop and can
    // end the dialog.
    backend.PushKey(Key::Enter);
    backend.PushCallback([&] { CMessageLoop::EndModal(dialog, DialogResult::Ok); });
    CMessageLoop::Run();

    EXPECT_GE(ticksWhileBoxUp, 3);
    EXPECT_TRUE(dialogDisabledUnderBox);
    // While the box is up, the innermost modal window is the box itself and no longer the dialog.
    EXPECT_NE(modalUnderBox, &dialog);
    EXPECT_EQ(boxResult, DialogResult::Yes);
    EXPECT_EQ(dialogResult, DialogResult::Ok);
    EXPECT_TRUE(dialog.IsWindowEnabled());
    EXPECT_TRUE(board.IsWindowEnabled());
}

TEST_F(MessageLoopTest, ModalRunTakesInputOnlyForItsWindowAndTheNavigationBand)
{
    Log log;
    CProbeWnd board(&log);
    board.name = "board";
    ASSERT_TRUE(board.CreateTopLevel({0, 0, 240, 320}));
    CProbeWnd navigation(&log);
    navigation.name = "navigation";
    // The band is what lets this window take taps during the modal run, although it is neither the
    // dialog nor one of its children.
    navigation.SetBand(WindowBand::Navigation);
    ASSERT_TRUE(navigation.CreateTopLevel({0, 0, 240, 26}));
    CProbeWnd dialog(&log);
    dialog.name = "dialog";
    CProbeWnd button(&log);
    button.name = "button";

    backend.PushCallback([&] {
        ASSERT_TRUE(dialog.CreateTopLevel({20, 60, 220, 200}, &board));
        ASSERT_TRUE(button.CreateChild(&dialog, {10, 10, 60, 40}, 1));
        CMessageLoop::RunModal(dialog);
    });
    // Runs inside the modal run and throws away the paint lines from the opening, so that only the
    // taps remain in the shared log.
    backend.PushCallback([&] { log.clear(); });
    backend.PushTap({5, 300});   // the board: dropped
    backend.PushTap({120, 150}); // the dialog
    backend.PushTap({35, 75});   // the dialog's button
    backend.PushTap({100, 10});  // the navigation bar
    backend.PushCallback([&] { CMessageLoop::EndModal(dialog, 1); });
    backend.PushTap({5, 300});   // the board again, after the run
    CMessageLoop::Run();

    EXPECT_EQ(log, (Log{"dialog down", "dialog up", "button down", "button up", "navigation down", "navigation up",
                        "board down", "board up"}));
    ASSERT_FALSE(button.downs.empty());
    // Points arrive in client coordinates. The button starts at (20 + 10, 60 + 10) = (30, 70) on
    // the screen, so the tap at (35, 75) becomes (5, 5).
    EXPECT_EQ(button.downs[0], (CPoint{5, 5}));
}

TEST_F(MessageLoopTest, StylusUpGoesToTheWindowThatGotTheDown)
{
    CProbeWnd left;
    ASSERT_TRUE(left.CreateTopLevel({0, 0, 120, 320}));
    CProbeWnd right;
    ASSERT_TRUE(right.CreateTopLevel({120, 0, 240, 320}));
    InputEvent down;
    down.kind = InputEvent::Kind::StylusDown;
    down.point = {10, 10};
    InputEvent up = down;
    up.kind = InputEvent::Kind::StylusUp;
    // Lies over the right window, though the stylus went down on the left one.
    up.point = {200, 10};
    backend.PushInput(down);
    backend.PushInput(up);
    CMessageLoop::Run();
    EXPECT_EQ(left.ups.size(), 1u);
    // The point is still given relative to the left window, so its x of 200 lies beyond that
    // window's width of 120.
    EXPECT_EQ(left.ups[0], (CPoint{200, 10}));
    EXPECT_TRUE(right.downs.empty() && right.ups.empty());
}

TEST_F(MessageLoopTest, KeysGoToTheFocusThenUpItsParents)
{
    Log log;
    CProbeWnd dialog(&log);
    dialog.name = "dialog";
    ASSERT_TRUE(dialog.CreateTopLevel({0, 0, 240, 320}));
    CProbeWnd field(&log);
    field.name = "field";
    ASSERT_TRUE(field.CreateChild(&dialog, {10, 10, 100, 30}, 5));
    field.SetFocus();
    // Makes the field return false from OnKeyDown, which passes the key on to the dialog. The
    // dialog keeps the default of true and ends the chain.
    field.handlesKeys = false;
    backend.PushKey('7');
    backend.PushChar(U'7');
    CMessageLoop::Run();
    // 55 is the character code of '7'. The key shows up twice, first at the field and then at its
    // parent.
    EXPECT_EQ(log, (Log{"dialog paint", "field paint", "field key 55", "dialog key 55"}));
    // Unlike the key, the character stays with the focused window and is not offered to the
    // parent.
    EXPECT_EQ(field.chars, (std::vector<char32_t>{U'7'}));
    EXPECT_TRUE(dialog.chars.empty());
}

namespace {
// A main window with one accelerator, Ctrl+Q, that closes it.
class CAcceleratedWnd : public CProbeWnd {
public:
    bool TranslateAccelerator(int key, KeyModifiers modifiers) override
    {
        if (key != 'Q' || !modifiers.ctrl)
            return false;
        // Logged before the close is sent, because SendMessage runs the whole destruction before
        // it returns. The object itself lives on as a member of the application, so returning
        // afterwards is fine.
        Write("accelerator");
        SendMessage(Msg::Close);
        return true;
    }
};

class CTestApp : public CWinApp {
public:
    bool StartUp() override
    {
        main.CreateTopLevel({0, 26, 240, 294});
        // Set before onStart runs, so that the callbacks queued there can use the main window as
        // an owner.
        SetMainWindow(&main);
        if (onStart)
            onStart();
        return true;
    }
    CAcceleratedWnd main;
    std::function<void()> onStart;
};
}  // namespace

TEST_F(MessageLoopTest, MainWindowAcceleratorsComeFirstAndClosingItEndsTheLoop)
{
    CTestApp app;
    backend.PushKey('Q', {true, false});
    // Must stay unserved: the accelerator closes the main window, and that has to end the loop
    // before this entry's turn comes.
    backend.PushCallback([] { ADD_FAILURE() << "the loop went on after the main window closed"; });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.main.ownLog, (Log{"probe paint", "probe accelerator", "probe destroy", "probe ncdestroy"}));
    EXPECT_EQ(app.MainWindow(), nullptr);
}

TEST_F(MessageLoopTest, AcceleratorsWaitWhileAModalRunIsUp)
{
    CTestApp app;
    int result = 0;
    app.onStart = [&] {
        // Queued instead of called directly, so that the box opens from within the running loop
        // and not during StartUp.
        backend.PushCallback([&] {
            result = MessageBox(&app.main, "Your must input digits!", "warning", MessageBoxType::Ok);
        });
        // Arrives while the box is up and must not reach the main window's accelerator. The Escape
        // after it closes the box, which has only OK, with Ok.
        backend.PushKey('Q', {true, false});
        backend.PushKey(Key::Escape);
    };
    app.Run();
    EXPECT_EQ(result, DialogResult::Ok);
    EXPECT_EQ(std::count(app.main.ownLog.begin(), app.main.ownLog.end(), "probe accelerator"), 0);
}

TEST_F(MessageLoopTest, HostQuitCancelsEveryModalRunThenClosesTheMainWindow)
{
    CTestApp app;
    int yesNo = 0;
    int ok = 0;
    int dialogResult = 0;
    CProbeWnd dialog;
    app.onStart = [&] {
        // Nothing answers any of these three, so each callback opens its window inside the loop of
        // the one before. The queue then runs dry with all three up, and the host's quit has to
        // unwind them from the innermost out.
        backend.PushCallback([&] {
            dialog.CreateTopLevel({20, 60, 220, 200}, &app.main);
            dialogResult = CMessageLoop::RunModal(dialog);
        });
        backend.PushCallback([&] { ok = MessageBox(&dialog, "Time is up", "Quiz View", MessageBoxType::Ok); });
        backend.PushCallback([&] { yesNo = MessageBox(&dialog, "Exit quiz now?", "Sumbee", MessageBoxType::YesNo); });
    };
    app.Run();
    // Each run ends with its own cancelling answer: No for a yes/no box, Ok for a box that has
    // nothing else, and Cancel for the plain modal run.
    EXPECT_EQ(yesNo, DialogResult::No);
    EXPECT_EQ(ok, DialogResult::Ok);
    EXPECT_EQ(dialogResult, DialogResult::Cancel);
    EXPECT_FALSE(app.main.HasWindow());
}

TEST_F(MessageLoopTest, UpdateWindowPaintsAtOnce)
{
    CProbeWnd window;
    ASSERT_TRUE(window.CreateTopLevel({0, 0, 100, 100}));
    window.UpdateWindow();
    EXPECT_EQ(window.ownLog, (Log{"probe paint"}));
    // Nothing has been invalidated since the first call, so this one must not paint again.
    window.UpdateWindow();
    EXPECT_EQ(window.ownLog.size(), 1u);
}

TEST_F(MessageLoopTest, WaitingForTheTickCounterToMoveEndsAndSleepPresentsFirst)
{
    const uint32_t start = GetTickCount();
    // The body is empty and pumps no messages, so the loop ends only if the counter moves on
    // without them.
    while (GetTickCount() == start) {
    }
    const int presents = backend.PresentCount();
    const uint32_t before = GetTickCount();
    Sleep(500);
    // Unsigned subtraction keeps the difference right even if the counter wraps round between the
    // two readings.
    EXPECT_GE(GetTickCount() - before, 500u);
    EXPECT_EQ(backend.PresentCount(), presents + 1);
}

TEST_F(MessageLoopTest, AnEndingAskedForInsideAModalRunWithoutAnOuterLoopEndsWithIt)
{
    // The queue runs dry inside the first box: the host ends it as cancelled.
    EXPECT_EQ(MessageBox(nullptr, "Exit quiz now?", "Sumbee", MessageBoxType::YesNo), DialogResult::No);
    // The quit that ended the first box must be used up by then. If it lingered, this box would be
    // cancelled with No before Enter was served.
    backend.PushKey(Key::Enter);
    EXPECT_EQ(MessageBox(nullptr, "Exit quiz now?", "Sumbee", MessageBoxType::YesNo), DialogResult::Yes);
}
