// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/window/Wnd.h"

// The window of a message box: a caption strip, an optional icon, the text
// and one or two buttons, all drawn by the window itself. It runs modally in
// the modal band, centred below the navigation bar.
class CMessageBoxWnd : public CWnd {
public:
    CMessageBoxWnd(const std::string& text, const std::string& caption, unsigned type);

    bool CreateBox(CWnd* owner);
    // The result when the box is dismissed without a choice: No, or OK.
    int CancelResult() const;

    void CollectAutomationItems(std::vector<AutomationItem>& out) const override;
    std::string AutomationDescription() const override;
    const char* KindName() const override { return "messagebox"; }

protected:
    void OnPaint() override;
    void OnLButtonDown(CPoint point) override;
    void OnMouseMove(CPoint point) override;
    void OnLButtonUp(CPoint point) override;
    bool OnKeyDown(int key, KeyModifiers modifiers) override;

private:
    struct Button {
        std::string text;
        int result;
        CRect rect;  // client coordinates
    };

    void Layout();
    int ButtonAt(CPoint point) const;
    void DrawIcon(CDC& dc) const;
    void DrawButton(CDC& dc, size_t index) const;
    void Choose(int result);

    std::string message;
    std::string caption;
    unsigned type;
    std::vector<Button> buttons;
    CRect textRect;
    CRect iconRect;
    CSize size;
    int pressed = -1;
    bool pressedInside = false;
    CFont textFont;
    CFont captionFont;
    CFont iconFont;
};
