// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/window/Wnd.h"

// A small picture the application may put at the bar's left end, with what
// a tap on it does: the bar knows nothing of what it stands for. It shows
// while no modal window runs, so a tap cannot pull the ground from under
// one; `label` is what scripts click it by.
struct NavigationBadge {
    int pictureId = 0;
    std::string label;
    std::function<void()> onTap;
};

// The shell's navigation bar: 26 pixels at the top of the screen, above every
// other window. It shows the title of the active window (the top-most visible
// dialog or frame of the normal or modal band: its caption, or the
// application's title when it has none) and, when that window is a dialog, an
// "ok" button that sends it command 1 (not while a message box or another
// modal window runs above it).
class CNavigationBar : public CWnd {
public:
    ~CNavigationBar() override;

    // Registers the bar with the window manager: from then on the bar is
    // made when a dialog opens, and looks again at the windows whenever a
    // top-level window changes. Safe to call more than once.
    static void Listen();
    // Creates the bar on first use; later calls return the same bar.
    static CNavigationBar& Ensure();
    // The bar, or null while there is none.
    static CNavigationBar* Instance();
    // Looks at the windows again (a window opened, closed, or changed its
    // caption) and repaints when the title or the "ok" changed.
    static void Refresh();

    static CWnd* ActiveWindow();
    std::string Title() const { return title; }
    bool ShowsOk() const { return showOk; }
    CRect OkButtonRect() const;  // client coordinates (the bar is at the screen's origin)

    // Puts the badge on the bar, or takes it off; the bar is made if needed.
    static void SetBadge(const NavigationBadge& badge);
    static void ClearBadge();
    bool ShowsBadge() const { return showBadge; }
    static CRect BadgeRect();  // client coordinates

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
    void DrawBadge(CDC& dc);

    std::string title;
    bool showOk = false;
    NavigationBadge badge;
    CBitmap badgePicture;  // the badge's picture, shrunk to the bar
    bool showBadge = false;
    bool badgePressed = false;
    bool okPressed = false;
};
