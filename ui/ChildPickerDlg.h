// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/window/Dialog.h"
#include "res/ResourceIds.h"

// One child on the picker: their picture and the name written below it.
struct ChildChoice {
    int pictureId = 0;
    std::string name;
};

// "Who is practising?": the whole screen below the navigation bar given to
// one large button per child, each the child's picture with the name below
// it, so a child who cannot read finds their own by the picture. A tap (or
// a script's `click "NAME"`) tells `onChosen` the place of the child in the
// list; the dialog is modeless and the application takes it down.
class CChildPickerDlg : public CDialog {
public:
    static constexpr int TemplateId = Dialog::ChildPicker;
    // Two columns of two: every button is then about 110 x 135 pixels,
    // larger than a small finger needs, and there are as many children as
    // pictures to tell them apart by.
    static constexpr size_t MostChoices = 4;

    CChildPickerDlg(std::vector<ChildChoice> choices, std::function<void(size_t)> onChosen);

    const std::vector<ChildChoice>& Choices() const { return choices; }
    // The button of the `place`-th child, in client coordinates.
    CRect ButtonRect(size_t place) const;

    // Only a child's picture leaves the picker.
    bool OffersOk() const override { return false; }
    const char* KindName() const override { return "childpicker"; }
    std::string AutomationDescription() const override;
    void CollectAutomationItems(std::vector<AutomationItem>& out) const override;

protected:
    bool OnInitDialog() override;
    void OnPaint() override;
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;
    // Neither Enter nor Escape leaves without a child chosen.
    void OnOK() override {}
    void OnCancel() override {}

private:
    int ButtonAt(CPoint point) const;
    void DrawButton(CDC& dc, size_t place);

    std::vector<ChildChoice> choices;
    std::function<void(size_t)> onChosen;
    int pressed = -1;
};
