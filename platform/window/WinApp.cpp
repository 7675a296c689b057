// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/WinApp.h"

#include <cstdio>

#include "platform/window/MessageLoop.h"
#include "platform/window/Messages.h"
#include "platform/window/Wnd.h"

namespace {
// Holds a pointer to the most recently constructed application and supplies the base behaviour for
// its run and commands. Run goes through StartUp, the loop and ShutDown in order, while an Exit
// command reaches the main window as a close message.
CWinApp* current = nullptr;
}

CWinApp::CWinApp() { current = this; }

CWinApp::~CWinApp()
{
    if (current == this)
        current = nullptr;
}

CWinApp* CWinApp::Current() { return current; }

int CWinApp::Run()
{
    // When StartUp gives false the loop is skipped and exitCode keeps its value, initially 0,
    // which the base ShutDown returns.
    if (StartUp())
        exitCode = CMessageLoop::Run();
    return ShutDown();
}

int CWinApp::ShutDown() { return exitCode; }

bool CWinApp::ClaimRun(std::string& refusal)
{
    (void)refusal;
    return true;
}

bool CWinApp::SeedStoredState(const std::string&, const std::string&, std::string& error)
{
    error = "this program keeps no stored state";
    return false;
}

int CWinApp::RunTask(const std::string& task, const std::string& value, bool assumeYes)
{
    (void)value;
    (void)assumeYes;
    std::fprintf(stderr, "sumbee: --%s is not available here\n", task.c_str());
    return 2;
}

bool CWinApp::OnCommand(int id)
{
    if (id != CommandId::AppExit)
        return false;
    // Exit counts as handled even when there is no main window to close.
    if (mainWindow && mainWindow->HasWindow())
        mainWindow->SendMessage(Msg::Close);
    return true;
}

bool CWinApp::OnUpdateCommand(CCmdUI& ui)
{
    (void)ui;
    return false;
}
