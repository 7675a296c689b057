// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/window/Resources.h"
#include "platform/window/Wnd.h"

class CCmdUI;

// The main frame window. It fills the screen between the navigation bar and
// the menu bar, takes its title and accelerators from a resource set, and
// routes commands: to its own handlers, then to the application.
class CFrameWnd : public CWnd {
public:
    // Loads title (first "\n"-separated field of string `resourceId`) and
    // accelerator table `resourceId`, then creates the window (OnCreate runs).
    bool LoadFrame(int resourceId, uint32_t style, CWnd* parent = nullptr);

    // Asks the frame, then the application, to update one command's state.
    void UpdateCommand(CCmdUI& ui);
    // Looks the key up in the accelerator table; sends the command if found.
    bool TranslateAccelerator(int key, KeyModifiers modifiers) override;

protected:
    bool OnCommand(int id, int code, CWnd* sender) override;
    // The frame's own command table; the base handles nothing.
    virtual bool OnFrameCommand(int id) { (void)id; return false; }
    virtual bool OnUpdateFrameCommand(CCmdUI& ui) { (void)ui; return false; }
    void OnClose() override;  // destroys the frame, which ends the loop

private:
    std::vector<Accelerator> accelerators;
};
