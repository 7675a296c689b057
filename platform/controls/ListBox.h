// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/controls/ScrollBarPart.h"
#include "platform/window/Wnd.h"

// A list of text lines with a vertical scroll bar (VScroll style). Lines
// inserted at a position stay there even with the sorted style; only
// AddString sorts. With the notify style a tap on a line tells the parent.
class CListBox : public CWnd {
public:
    static constexpr int Error = -1;

    int AddString(const std::string& text);
    int InsertString(int index, const std::string& text);  // -1 appends
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const { return static_cast<int>(lines.size()); }
    int GetText(int index, std::string& text) const;
    std::string GetText(int index) const;
    int GetCurSel() const { return selection; }
    int SetCurSel(int index);
    int GetTopIndex() const { return topIndex; }
    int SetTopIndex(int index);
    int VisibleLineCount() const;
    static int LineHeight();

    bool WantsFocus() const override { return true; }
    const char* KindName() const override { return "listbox"; }
    std::string AutomationDescription() const override;
    void CollectAutomationItems(std::vector<AutomationItem>& out) const override;

protected:
    void PreCreateWindow(CreateParams& params) override;
    void AdoptState(CWnd& source) override;
    void OnPaint() override;
    void OnLButtonDown(CPoint point) override;
    void OnMouseMove(CPoint point) override;
    void OnLButtonUp(CPoint point) override;
    bool OnKeyDown(int key, KeyModifiers modifiers) override;

private:
    bool HasScrollBar() const;
    CRect LinesRect() const;
    CScrollBarPart ScrollBar() const;
    void ScrollTo(int index);
    void NotifySelChange();

    std::vector<std::string> lines;
    int selection = Error;
    int topIndex = 0;
    int dragOffset = -1;  // while the thumb is dragged: stylus y minus thumb top
};
