// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/FrameWnd.h"

#include "platform/gfx/Screen.h"
#include "platform/window/CmdUI.h"
#include "platform/window/Resources.h"
#include "platform/window/WinApp.h"

// Sets up the main frame from a resource set and passes on its commands and accelerator keys.
// Commands and state updates go to the frame's own handler first and reach the application only
// when that declines. LoadFrame fills in the accelerators before it calls Create, so they are in
// place while the window is being created.
bool CFrameWnd::LoadFrame(int resourceId, uint32_t style, CWnd* parent)
{
    const std::string strings = LoadStringResource(resourceId);
    const std::string title = strings.substr(0, strings.find('\n'));
    CWinApp* app = CWinApp::Current();
    // A title the application already has is kept.
    if (app && app->Title().empty())
        app->SetTitle(title);
    accelerators.clear();
    if (const std::vector<Accelerator>* table = FindAcceleratorTable(resourceId))
        accelerators = *table;
    // The frame fills the work area between the navigation bar and the menu bar.
    const CRect workArea{0, Screen::NavigationBarHeight, Screen::Width, Screen::Height - Screen::MenuBarHeight};
    return Create("FRAME", title, style, workArea, parent, 0);
}

void CFrameWnd::UpdateCommand(CCmdUI& ui)
{
    if (OnUpdateFrameCommand(ui))
        return;
    if (CWinApp* app = CWinApp::Current())
        app->OnUpdateCommand(ui);
}

bool CFrameWnd::TranslateAccelerator(int key, KeyModifiers modifiers)
{
    // Letters are compared in upper case, so 'a' finds an entry for 'A'; other keys pass
    // unchanged.
    const int upper = (key >= 'a' && key <= 'z') ? key - 'a' + 'A' : key;
    for (const Accelerator& accelerator : accelerators) {
        if (accelerator.key == upper && accelerator.ctrl == modifiers.ctrl && accelerator.shift == modifiers.shift) {
            SendMessage(Msg::Command, static_cast<uintptr_t>(accelerator.command));
            // True means that an entry matched, whether or not a handler took the command.
            return true;
        }
    }
    return false;
}

bool CFrameWnd::OnCommand(int id, int code, CWnd* sender)
{
    (void)code;
    (void)sender;
    if (OnFrameCommand(id))
        return true;
    CWinApp* app = CWinApp::Current();
    return app && app->OnCommand(id);
}

void CFrameWnd::OnClose() { DestroyWindow(); }
