// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/window/Wnd.h"

// A small box with a button's tooltip text, shown above the button.
class CToolTip : public CWnd {
public:
    // Shows `text` with the box's bottom edge just above `anchor` (screen).
    void ShowAbove(const std::string& text, const CRect& anchor);
    void Hide();

    const char* KindName() const override { return "tooltip"; }

protected:
    void PreCreateWindow(CreateParams& params) override;
    void OnPaint() override;
    void OnLButtonDown(CPoint point) override;
};
