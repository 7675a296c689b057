// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/EditField.h"
#include "platform/window/Wnd.h"

// A one-line text field. With EditStyle::Number only digits can be typed.
class CEdit : public CWnd {
public:
    bool WantsFocus() const override { return IsWindowEnabled(); }
    const char* KindName() const override { return "edit"; }
    void SetWindowText(const std::string& text) override;

protected:
    void PreCreateWindow(CreateParams& params) override;
    int OnCreate() override;
    void OnPaint() override;
    void OnLButtonDown(CPoint point) override;
    bool OnKeyDown(int key, KeyModifiers modifiers) override;
    void OnChar(char32_t ch) override;
    void OnSetFocus() override { Invalidate(false); }
    void OnKillFocus() override { Invalidate(false); }

private:
    CEditField edit;
};
