// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>

#include "platform/window/AppTask.h"

class CWnd;
class CCmdUI;
class MessageBoxes;

// The one application object. The host program constructs the backend and
// calls Run, which runs StartUp, the message loop and ShutDown.
class CWinApp {
public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    static CWinApp* Current();

    // StartUp, then the loop while StartUp returned true, then ShutDown;
    // returns ShutDown's result (the process's exit code).
    int Run();

    virtual bool StartUp() = 0;
    virtual int ShutDown();  // the base shut-down: returns the exit code
    // Called by the host before it opens a display: false, with one sentence
    // to tell the user, when the program must not run now (another copy is
    // using its files). The base always lets it run.
    virtual bool ClaimRun(std::string& refusal);
    // The process is about to end without the loop ending or ShutDown (the
    // display went away): keep now what ShutDown would keep. The base keeps
    // nothing.
    virtual void SaveBeforeAbruptEnd() {}
    // A scripted run that starts from given stored state (the web page's
    // settings parameter) hands its bytes here before the run, with the
    // folder the run keeps its files in: the application writes them where
    // it will read them, or gives false with the reason. The base keeps no
    // stored state and refuses.
    virtual bool SeedStoredState(const std::string& folder, const std::string& bytes, std::string& error);
    // The tasks the host may run in place of the program's window, each as
    // the application registered it; the base has none.
    void RegisterTask(AppTask task, AppTaskFunction run);
    bool HasTask(AppTask task) const;
    // Runs a registered task with its option's value (`assumeYes` answers its
    // question) and returns the exit code; 2 when none is registered.
    int RunTask(AppTask task, const std::string& value, bool assumeYes);

    CWnd* MainWindow() const { return mainWindow; }
    void SetMainWindow(CWnd* window) { mainWindow = window; }
    const std::string& Title() const { return title; }
    // Kiosk mode, chosen by the host: the program is in a child's hands and
    // leaves commands that end it or change its set-up to a grown-up.
    bool KioskMode() const { return kiosk; }
    void SetKioskMode(bool on) { kiosk = on; }
    void SetTitle(const std::string& newTitle) { title = newTitle; }

    // Commands routed to the application after the frame. The base handles
    // Exit (57665) by sending the close message (16) to the main window.
    virtual bool OnCommand(int id);
    virtual bool OnUpdateCommand(CCmdUI& ui);

    // A message box owned by the main window with the application's title as
    // its caption; returns the button chosen, or 0 when no message boxes are
    // installed.
    int MessageBox(const std::string& text, unsigned type);
    // Message boxes belong to the shell, which installs them here (null
    // removes them).
    static void SetMessageBoxes(MessageBoxes* boxes);

private:
    CWnd* mainWindow = nullptr;
    std::string title;
    std::map<AppTask, AppTaskFunction> tasks;
    int exitCode = 0;
    bool kiosk = false;
};
