// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/window/PopupWnd.h"
#include "platform/window/Resources.h"

// A pop-up menu of the menu bar: items with check marks and separators,
// opened upward from its menu button. A tap on an enabled item closes the
// menu and sends the item's command to the target window.
class CPopupMenu : public CPopupWnd {
public:
    struct Item {
        std::string text;  // empty: a separator
        int command = 0;
        bool checked = false;
        bool enabled = true;
    };

    // Asks `target` (a frame) to update every item, then opens the menu with
    // its bottom-left corner at `bottomLeft` (screen coordinates).
    void Open(const PopupMenuTemplate& menu, CWnd* target, CPoint bottomLeft);
    const std::vector<Item>& Items() const { return items; }
    // Told of a tap outside the menu (which closed it): the menu bar opens
    // the menu of another menu button tapped there.
    void SetOutsideTapHandler(std::function<void(CPoint)> handler) { outsideTap = std::move(handler); }
    static int ItemHeight();

    const char* KindName() const override { return "popupmenu"; }
    std::string AutomationDescription() const override;
    void CollectAutomationItems(std::vector<AutomationItem>& out) const override;

protected:
    void PaintBox(CDC& dc, const CRect& box) override;
    void OnBoxTap(CPoint screenPoint) override;
    void OnBoxMove(CPoint screenPoint) override;
    void OnBoxRelease(CPoint screenPoint) override;
    bool OnBoxKey(int key) override;
    void OnTapOutside(CPoint screenPoint) override;

private:
    CRect ItemRect(int index) const;  // screen coordinates
    int ItemAt(CPoint screenPoint) const;
    void Choose(int index);
    void MoveHot(int direction);

    std::vector<Item> items;
    CWnd* target = nullptr;
    int hot = -1;
    std::function<void(CPoint)> outsideTap;
};
