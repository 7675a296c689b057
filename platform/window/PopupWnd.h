// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/window/Wnd.h"

class CDC;

// Base of the layer's pop-ups: drop-down lists and pop-up menus. The window
// covers the screen in the modal band but draws only its box; the rest of the
// screen keeps what lies beneath. So a tap anywhere reaches the pop-up: inside
// the box it is the pop-up's, outside it closes the pop-up (and goes no
// further), as a handheld's menus behave.
class CPopupWnd : public CWnd {
public:
    // Shows the pop-up with its box at `box` (screen coordinates), takes the
    // focus and remembers where it was.
    bool OpenAt(CWnd* owner, const CRect& box);
    // Hides the pop-up; what it covered is repainted at once, so that the
    // screen is right even when another pop-up opens straight away.
    void Close();
    bool IsOpen() const { return HasWindow() && IsShown(); }
    const CRect& Box() const { return box; }
    // Closes every open pop-up (the navigation bar does this before it acts).
    static void CloseAll();

    bool WantsFocus() const override { return true; }

protected:
    virtual void PaintBox(CDC& dc, const CRect& box) = 0;  // box in client coordinates
    virtual void OnBoxTap(CPoint screenPoint) = 0;
    virtual bool OnBoxKey(int key) { (void)key; return false; }
    virtual void OnBoxMove(CPoint screenPoint) { (void)screenPoint; }
    virtual void OnBoxRelease(CPoint screenPoint) { (void)screenPoint; }
    // A tap outside the box, after it closed the pop-up.
    virtual void OnTapOutside(CPoint screenPoint) { (void)screenPoint; }

    void PreCreateWindow(CreateParams& params) override;
    void OnEraseBackground(CDC& dc) override;
    void OnPaint() override;
    void OnLButtonDown(CPoint point) override;
    void OnMouseMove(CPoint point) override;
    void OnLButtonUp(CPoint point) override;
    bool OnKeyDown(int key, KeyModifiers modifiers) override;
    void InvalidateBox();

private:
    CRect box;
    CWnd* focusBefore = nullptr;
    bool pressedInBox = false;
};
