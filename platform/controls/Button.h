// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/window/Wnd.h"

class CDC;

// Push button, default push button, automatic check box, automatic radio
// button and group box, by the low bits of the style (ButtonStyle).
class CButton : public CWnd {
public:
    int GetCheck() const { return check; }
    void SetCheck(int newCheck);
    uint32_t ButtonType() const;
    bool IsPushButton() const;  // plain or default
    bool IsDefaultButton() const;
    bool IsRadioButton() const;
    bool IsCheckBox() const;
    bool IsGroupBox() const;
    // Whether the border shows this push button as the one Enter presses.
    bool ShowsDefaultFrame() const;

    // What a tap or the Space key does: an automatic check box toggles, an
    // automatic radio button is checked and the others of its group are
    // unchecked; then the parent gets the Clicked command.
    void Click();

    bool WantsFocus() const override;
    const char* KindName() const override;
    std::string AutomationDescription() const override;
    void CollectAutomationItems(std::vector<AutomationItem>& out) const override;

protected:
    void PreCreateWindow(CreateParams& params) override;
    void AdoptState(CWnd& source) override;
    void OnPaint() override;
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;
    void OnMouseMove(CPoint point) override;
    bool OnKeyDown(int key, KeyModifiers modifiers) override;
    void OnSetFocus() override;
    void OnKillFocus() override;

private:
    void PaintPushButton(CDC& dc, const CRect& client);
    void PaintMark(CDC& dc, const CRect& client);
    void PaintGroupBox(CDC& dc, const CRect& client);
    void SetPressed(bool newPressed);
    void UncheckGroupSiblings();
    bool HasDefaultSibling() const;
    void RepaintPushButtons();

    int check = 0;
    bool pressed = false;
    bool tracking = false;
};
