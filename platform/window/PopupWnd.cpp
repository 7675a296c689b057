// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/PopupWnd.h"

#include "platform/gfx/Screen.h"
#include "platform/window/WindowDC.h"
#include "platform/window/WindowManager.h"

// Runs a pop-up as one screen-sized window that sorts input by its box: presses inside go to the
// OnBox hooks, a press outside closes it. OpenAt creates the window on first use and later shows
// the same one again, since Close merely hides it. The pressedInBox flag ties moves and releases
// to a press that began inside, and focusBefore carries the earlier focus from opening to closing.
void CPopupWnd::PreCreateWindow(CreateParams& params)
{
    params.className = "POPUP";
    params.eraseBackground = false;
}

bool CPopupWnd::OpenAt(CWnd* owner, const CRect& newBox)
{
    if (!HasWindow()) {
        SetBand(WindowBand::Modal);
        if (!Create("POPUP", "", Style::Popup, {0, 0, Screen::Width, Screen::Height}, owner, 0))
            return false;
    } else {
        SetOwner(owner);
        BringToTop();
    }
    box = newBox;
    pressedInBox = false;
    // Reopening while the pop-up itself has the focus keeps the window remembered earlier, so
    // Close still has somewhere else to return to.
    CWnd* focus = GetFocus();
    if (focus != this)
        focusBefore = focus;
    ShowWindow(ShowCommand::Show);
    Invalidate(false);
    SetFocus();
    return true;
}

void CPopupWnd::Close()
{
    if (!IsOpen())
        return;
    pressedInBox = false;
    ShowWindow(ShowCommand::Hide);
    WindowManager& manager = WindowManager::Instance();
    manager.Sync();
    while (CWnd* window = manager.FindWindowToPaint())
        manager.PaintWindow(window);
    CWnd* restore = focusBefore;
    focusBefore = nullptr;
    // Focus goes back only while the pop-up still holds it, so a newer choice stands; the
    // remembered window may have been destroyed or hidden meanwhile.
    if (GetFocus() == this && restore && manager.Exists(restore) && restore->IsWindowVisible())
        restore->SetFocus();
}

void CPopupWnd::CloseAll()
{
    const std::vector<CWnd*> windows = TopLevelWindows();
    for (CWnd* window : windows) {
        if (auto* popup = dynamic_cast<CPopupWnd*>(window))
            popup->Close();
    }
}

void CPopupWnd::InvalidateBox() { InvalidateRect(box, false); }

// The pop-up shows only its box: what lies beneath stays on the screen.
void CPopupWnd::OnEraseBackground(CDC& dc) { (void)dc; }

void CPopupWnd::OnPaint()
{
    CPaintDC dc(this);
    PaintBox(dc, box);
}

void CPopupWnd::OnLButtonDown(CPoint point)
{
    if (!box.Contains(point)) {
        Close();
        OnTapOutside(point);
        return;
    }
    // Set before OnBoxTap: if that hook closes the pop-up, Close clears the flag and the matching
    // release is ignored.
    pressedInBox = true;
    OnBoxTap(point);
}

void CPopupWnd::OnMouseMove(CPoint point)
{
    if (pressedInBox)
        OnBoxMove(point);
}

void CPopupWnd::OnLButtonUp(CPoint point)
{
    if (!pressedInBox)
        return;
    pressedInBox = false;
    OnBoxRelease(point);
}

bool CPopupWnd::OnKeyDown(int key, KeyModifiers modifiers)
{
    (void)modifiers;
    if (key == Key::Escape) {
        Close();
        return true;
    }
    OnBoxKey(key);
    return true;  // nothing beneath an open pop-up sees the keyboard
}
