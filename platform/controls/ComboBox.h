// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/EditField.h"
#include "platform/window/Wnd.h"

class CComboDropList;

// A combo box with an editable text field and a drop-down list. The sorted
// style counts only when the window is created: a combo box made sorted stays
// sorted. The height given at creation includes the dropped list; the window
// itself is one text line high.
class CComboBox : public CWnd {
public:
    static constexpr int Error = -1;

    CComboBox();
    ~CComboBox() override;

    int AddString(const std::string& text);  // returns the new item's index
    int InsertString(int index, const std::string& text);  // never sorts; -1 appends
    int DeleteString(int index);  // returns the count left, or Error
    void ResetContent();
    int GetCount() const { return static_cast<int>(items.size()); }
    int GetCurSel() const { return selection; }
    int SetCurSel(int index);  // -1 clears; sets the edit text to the item's
    int GetLBText(int index, std::string& text) const;  // returns the length, or Error
    std::string GetLBText(int index) const;
    uint32_t GetItemData(int index) const;  // Error (as unsigned) for a bad index
    int SetItemData(int index, uint32_t data);
    // The first item after `startAfter` (-1: from the first) whose text equals
    // `text` exactly, wrapping round; Error when none.
    int FindStringExact(int startAfter, const std::string& text) const;
    bool IsSorted() const { return sorted; }

    // The edit text is the window text. The program setting it never sends
    // the edit-change notification; the user's typing sends it once per edit.
    void SetWindowText(const std::string& newText) override;

    // The control with its dropped-down list, in screen coordinates.
    CRect GetDroppedControlRect() const;
    void GetDroppedControlRect(CRect* rect) const { *rect = GetDroppedControlRect(); }
    void ShowDropDown(bool show = true);
    bool GetDroppedState() const;

    // The parts of the control, in client coordinates.
    CRect TextFieldRect() const;
    CRect DropButtonRect() const;
    size_t CaretPosition() const { return edit.Caret(); }
    static int ClosedHeight();

    bool WantsFocus() const override { return true; }
    const char* KindName() const override { return "combobox"; }
    std::string AutomationDescription() const override;
    void CollectAutomationItems(std::vector<AutomationItem>& out) const override;

protected:
    void PreCreateWindow(CreateParams& params) override;
    int OnCreate() override;
    void OnDestroy() override;
    void AdoptState(CWnd& source) override;
    void OnPaint() override;
    void OnLButtonDown(CPoint point) override;
    bool OnKeyDown(int key, KeyModifiers modifiers) override;
    void OnChar(char32_t ch) override;
    void OnSetFocus() override;
    void OnKillFocus() override;

private:
    friend class CComboDropList;
    struct Item {
        std::string text;
        uint32_t data = 0;
    };

    void ChooseFromList(int index);  // a pick from the dropped list
    void UserEdited();
    void Notify(int code);

    std::vector<Item> items;
    int selection = Error;
    bool sorted = false;
    int droppedHeight = 0;
    bool dropping = false;  // painting the drop button down just before the list opens
    CEditField edit;
    std::unique_ptr<CComboDropList> dropList;  // made when first dropped
};

// Replaces the combo box's window by a new one made with its current style
// (a style such as sorting counts only when a window is made), in the same
// place, stacking and font, with the same items, item data and selection or
// text; `combo` adopts the new window. False when the box has no parent or
// the window cannot be made.
bool RecreateComboBox(CComboBox& combo);
