// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/ScrollBarPart.h"
#include "platform/window/PopupWnd.h"

class CComboBox;

// The dropped-down list of a combo box: a pop-up in the modal band below (or,
// without room there, above) the combo box. A tap on an item chooses it; a tap
// elsewhere closes the list.
class CComboDropList : public CPopupWnd {
public:
    explicit CComboDropList(CComboBox& combo) : combo(combo) {}

    void Open();
    int TopIndex() const { return topIndex; }
    CPoint ItemTapPoint(int index) const;  // screen coordinates; (-1, -1) when not shown
    static int ItemHeight();

    const char* KindName() const override { return "droplist"; }
    std::string AutomationDescription() const override;
    void CollectAutomationItems(std::vector<AutomationItem>& out) const override;

protected:
    void PaintBox(CDC& dc, const CRect& box) override;
    void OnBoxTap(CPoint screenPoint) override;
    void OnBoxMove(CPoint screenPoint) override;
    void OnBoxRelease(CPoint screenPoint) override;
    bool OnBoxKey(int key) override;

private:
    int VisibleCount() const;
    bool HasScrollBar() const;
    CScrollBarPart ScrollBar() const;
    CRect ItemRect(int index) const;  // screen coordinates

    CComboBox& combo;
    int topIndex = 0;
    int hot = -1;
};
