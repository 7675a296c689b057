// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/gfx/DC.h"

class CWnd;

// A surface on the screen for a window's client area, clipped to the pixels
// where the window shows. It follows the window as it moves, and draws
// nothing once the window is gone.
class CWindowDC : public CDC {
public:
    // The window's top-level window (kind, title and id: a dialog's id is its
    // template) and, for a control, its kind and id.
    std::string SurfaceName() const override;

protected:
    // Binds the surface to `window`, clipped to `clipRect` (client coordinates).
    void AttachToWindow(CWnd* window, const CRect& clipRect);
    bool BindScreen(ScreenBinding& binding) override;

private:
    CWnd* window = nullptr;
};

// The surface of a paint: clipped to the invalid part of the window, which it
// validates; erases the background first when an erase was asked for.
class CPaintDC : public CWindowDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;
};

// A surface on a window's whole client area, for drawing outside painting.
class CClientDC : public CWindowDC {
public:
    explicit CClientDC(CWnd* window);
};
