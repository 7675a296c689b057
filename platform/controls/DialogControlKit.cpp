// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/DialogControlKit.h"

#include "platform/controls/Button.h"
#include "platform/controls/ControlFactory.h"
#include "platform/controls/ControlOrder.h"
#include "platform/controls/ControlTheme.h"
#include "platform/controls/Static.h"
#include "platform/window/Dialog.h"
#include "platform/window/DialogControls.h"

namespace {

// Implements the DialogControls interface with this library's controls and registers one shared
// instance with CDialog. Creation, focus order and theme calls pass straight on to the free
// functions, while button and picture calls first find the control's real type by dynamic_cast. A
// control of another type is no error: queries answer false or 0, and commands do nothing.
CButton* AsButton(CWnd& control) { return dynamic_cast<CButton*>(&control); }
const CButton* AsButton(const CWnd& control) { return dynamic_cast<const CButton*>(&control); }

class ControlKit final : public DialogControls {
public:
    std::unique_ptr<CWnd> Create(const std::string& className) override { return CreateControlObject(className); }
    void SetImage(CWnd& control, int bitmapId) override
    {
        if (auto* picture = dynamic_cast<CStatic*>(&control))
            picture->SetBitmapResource(bitmapId);
    }

    CFont& Font() override { return Theme::DialogFont(); }
    Color Background() override { return Theme::Window; }
    void KeyboardUsed() override { Theme::ShowKeyboardCues(); }

    std::vector<CWnd*> InOrder(const CWnd& dialog) override { return ControlsInOrder(dialog); }
    CWnd* NextTabStop(const CWnd& dialog, const CWnd* from, bool backward) override
    {
        // The :: is needed: inside the class the plain name finds this member, which would call
        // itself without end.
        return ::NextTabStop(dialog, from, backward);
    }
    // Qualified for the same reason as in NextTabStop.
    CWnd* NextInGroup(const CWnd& from, bool backward) override { return ::NextInGroup(from, backward); }

    bool IsPushButton(const CWnd& control) override
    {
        const CButton* button = AsButton(control);
        return button && button->IsPushButton();
    }
    bool IsDefaultButton(const CWnd& control) override
    {
        const CButton* button = AsButton(control);
        return button && button->IsDefaultButton();
    }
    bool IsRadioButton(const CWnd& control) override
    {
        const CButton* button = AsButton(control);
        return button && button->IsRadioButton();
    }
    void Click(CWnd& control) override
    {
        if (CButton* button = AsButton(control))
            button->Click();
    }
    void SetCheck(CWnd& control, int check) override
    {
        if (CButton* button = AsButton(control))
            button->SetCheck(check);
    }
    int GetCheck(const CWnd& control) override
    {
        const CButton* button = AsButton(control);
        // 0 is also the answer for a control that is not a button, so the value alone does not
        // show that the control has a check state.
        return button ? button->GetCheck() : 0;
    }
};

}  // namespace

void InstallDialogControls()
{
    // CDialog is given a bare pointer, so the kit must outlive this call; being static, it does,
    // and a repeated call registers the same object again.
    static ControlKit kit;
    CDialog::SetControls(&kit);
}
