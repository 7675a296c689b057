// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Color.h"

class CFont;
class CWnd;

// What a dialog needs of the controls it is made of: making one for a
// template's class name, their order, fonts and colours, and the few things a
// dialog does to buttons and pictures. The controls' library provides it and
// installs it with CDialog::SetControls, so that dialogs know no control by
// its class.
class DialogControls {
public:
    virtual ~DialogControls() = default;

    // A control object for a template's window class name.
    virtual std::unique_ptr<CWnd> Create(const std::string& className) = 0;
    // Shows a bitmap resource in a picture control; others ignore it.
    virtual void SetImage(CWnd& control, int bitmapId) = 0;

    virtual CFont& Font() = 0;
    virtual Color Background() = 0;
    // A key reached a dialog: from now on controls show where the focus is.
    virtual void KeyboardUsed() = 0;

    // The dialog's controls in template order, which is also the tab order.
    virtual std::vector<CWnd*> InOrder(const CWnd& dialog) = 0;
    virtual CWnd* NextTabStop(const CWnd& dialog, const CWnd* from, bool backward) = 0;
    virtual CWnd* NextInGroup(const CWnd& from, bool backward) = 0;

    // Buttons; for any other control the questions answer false and 0.
    virtual bool IsPushButton(const CWnd& control) = 0;  // plain or default
    virtual bool IsDefaultButton(const CWnd& control) = 0;
    virtual bool IsRadioButton(const CWnd& control) = 0;
    virtual void Click(CWnd& control) = 0;
    virtual void SetCheck(CWnd& control, int check) = 0;
    virtual int GetCheck(const CWnd& control) = 0;
};
