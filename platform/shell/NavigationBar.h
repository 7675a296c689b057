// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/window/Wnd.h"

// The shell's navigation bar: 26 pixels at the top of the screen, above every
// other window. It shows the title of the active window (the top-most visible
// dialog or frame of the normal or modal band: its caption, or the
// application's title when it has none) and, when that window is a dialog, an
// "ok" button that sends it command 1 (not while a message box or another
// modal window runs above it).
class CNavigationBar : public CWnd {
public:
    ~CNavigationBar() override;

    // Creates the bar on first use; later calls return the same bar.
    static CNavigationBar& Ensure();
    // The bar, or null while there is none.
    static CNavigationBar* Instance();
    // Looks at the windows again (a window opened, closed, or changed its
    // caption) and repaints when the title or the "ok" changed. The window
    // tree calls it whenever a top-level window changes.
    static void Refresh();

    static CWnd* ActiveWindow();
    std::string Title() const { return title; }
    bool ShowsOk() const { return showOk; }
    CRect OkButtonRect() const;  // client coordinates (the bar is at the screen's origin)

    const char* KindName() const override { return "navigationbar"; }
    std::string AutomationDescription() const override;
    void CollectAutomationItems(std::vector<AutomationItem>& out) const override;

protected:
    void PreCreateWindow(CreateParams& params) override;
    void OnPaint() override;
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;

private:
    void Update();

    std::string title;
    bool showOk = false;
    bool okPressed = false;
};
