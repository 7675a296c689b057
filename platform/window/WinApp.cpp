// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/WinApp.h"

#include <utility>

#include "platform/window/MessageBoxes.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Messages.h"
#include "platform/window/Wnd.h"

namespace {
// Holds the base behaviour of the application object: two process-wide pointers, the run sequence,
// a task table and default command handling that a derived class can override. Both pointers are
// borrowed, and nothing here deletes what they point to.
CWinApp* current = nullptr;
MessageBoxes* messageBoxes = nullptr;
}

CWinApp::CWinApp() { current = this; }

CWinApp::~CWinApp()
{
    // An application constructed later takes over the pointer, so an older one must not clear it.
    if (current == this)
        current = nullptr;
}

CWinApp* CWinApp::Current() { return current; }

int CWinApp::Run()
{
    // When StartUp returns false the loop is skipped and exitCode keeps its value, initially 0,
    // but ShutDown still runs.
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

// Registering a task again replaces its earlier function.
void CWinApp::RegisterTask(AppTask task, AppTaskFunction run) { tasks[task] = std::move(run); }

bool CWinApp::HasTask(AppTask task) const { return tasks.count(task) != 0; }

int CWinApp::RunTask(AppTask task, const std::string& value, bool assumeYes)
{
    constexpr int ExitUnavailable = 2;
    const auto found = tasks.find(task);
    return found == tasks.end() ? ExitUnavailable : found->second(value, assumeYes);
}

int CWinApp::MessageBox(const std::string& text, unsigned type)
{
    return messageBoxes ? messageBoxes->Show(MainWindow(), text, Title(), type) : 0;
}

void CWinApp::SetMessageBoxes(MessageBoxes* boxes) { messageBoxes = boxes; }

bool CWinApp::OnCommand(int id)
{
    if (id != CommandId::AppExit)
        return false;
    // Exit counts as handled even when there is no window to close.
    if (mainWindow && mainWindow->HasWindow())
        mainWindow->SendMessage(Msg::Close);
    return true;
}

bool CWinApp::OnUpdateCommand(CCmdUI& ui)
{
    (void)ui;
    return false;
}
