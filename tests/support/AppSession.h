// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/gfx/Geometry.h"
#include "platform/window/Messages.h"

class CBoardDlg;
class CDialog;
class CMainFrame;
class CMenuBar;
class CScriptInterpreter;
class CTrainerApp;

// One whole run of the real application on the headless backend, with its
// settings file in a temporary folder of its own. A test queues actions, then
// calls Run: each action runs in whichever loop is waiting for input when its
// turn comes (so a script goes on inside dialogs and message boxes), and when
// the queue is empty the host asks the program to end, which closes the main
// window and runs shut-down. Run may be called again to start the program
// anew in the same folder.
class AppSession {
public:
    AppSession();
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    // The folder and the settings file in it.
    const std::string& Directory() const { return directory; }
    std::string SettingsPath() const;
    void WriteSettingsFile(const std::vector<uint8_t>& bytes) const;
    std::vector<uint8_t> SettingsFileBytes() const;  // empty when there is no file

    // Actions, queued in order.
    void Tap(CPoint screenPoint);
    void Key(int key, KeyModifiers modifiers = {});
    void Wait(uint32_t milliseconds);
    // A control, bar button (by its tooltip) or menu item by its text, as the
    // automation's `click` finds it; a missing one fails the test.
    void Click(const std::string& text);
    // Lines of the automation script language (tap, click, key, type, wait, shot, tree, quit).
    void Script(const std::string& text);
    // A step of C++: checks or changes state inside whatever loop runs.
    void Then(std::function<void()> step);
    // A picture of the screen, written when SUMBEE_TEST_SHOTS names a folder.
    void Shot(const std::string& name);
    // The command `id` sent to the main frame, as the menu, bar or keys would.
    void Command(int id);
    // Types `digit` on the board as a child would: on the keypad picture in
    // Count practice, on the digit keys otherwise.
    void TypeDigit(int digit);
    // Exit by its key, Ctrl+Q.
    void PressExit();
    // The window manager's close, as a request the program may turn down.
    void CloseRequest() { backend.PushCloseRequest(); }
    // Runs the program in kiosk mode (from the next Run on).
    void SetKiosk(bool on) { kiosk = on; }
    // Runs the grown-ups' window in place of the program's (from the next Run on).
    void SetGrownUps(bool on) { grownUps = on; }
    // Has the next runs claim their folder first, as the host does; a refused
    // claim ends Run at once with the host's code 4, and Refusal says why.
    void SetClaimRun(bool on) { claimRun = on; }
    const std::string& Refusal() const { return refusal; }

    // Runs start-up, the loop over the queued actions and shut-down; returns
    // the exit code. Script lines that could not be carried out fail the test.
    int Run();

    CHeadlessBackend& Backend() { return backend; }
    static CTrainerApp& App();
    // While the program runs:
    static CMainFrame* Frame();
    static CBoardDlg* Board();
    static CMenuBar* MenuBar();
    static CDialog* ModalDialog();  // the dialog of the innermost modal run, or null
    static int BoardWindowCount();  // exercise boards that have a window
    // Whether `window` has a running timer `timerId`.
    static bool HasTimer(const class CWnd* window, int timerId);
    // The top-level window showing at a screen point.
    static const class CWnd* WindowAt(CPoint screenPoint);
    // The screen's pixels inside `rect` (screen coordinates), row by row.
    static std::vector<uint32_t> Pixels(const CRect& rect);
    // The folder where pictures go, or empty when none was asked for.
    static std::string ShotsDirectory();

private:
    std::string directory;
    CHeadlessBackend backend;
    std::vector<std::unique_ptr<CScriptInterpreter>> scripts;
    // Scripts of runs that have ended: a run may end before a script's last
    // step was taken from the backend's queue, and the next run takes it.
    std::vector<std::unique_ptr<CScriptInterpreter>> endedScripts;
    bool kiosk = false;
    bool grownUps = false;
    bool claimRun = false;
    std::string refusal;
};

// The bytes of a settings file, from its text of hexadecimal pairs ("00 31 ...").
std::vector<uint8_t> HexBytes(const std::string& text);
