// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls/ToolTip.h"
#include "platform/gfx/Bitmap.h"
#include "platform/shell/PopupMenu.h"
#include "platform/window/Resources.h"
#include "platform/window/Wnd.h"

// One button of the menu bar: a menu button (text, opens a pop-up menu) or a
// toolbar button (an image of the toolbar strip, sends its command).
struct MenuBarButton {
    bool isMenu = false;
    std::string text;
    int command = 0;
    int imageIndex = -1;
    PopupMenuTemplate popup;  // menu buttons: the menu it opens
    std::string toolTip;
    CRect rect;  // client coordinates, set by the layout
};

// The shell's menu bar: a top-level window at the bottom of the screen (the
// shell-bar band), owned by a frame, that the frame's command bar fills.
// Commands of its buttons and menus go to the owner.
class CMenuBar : public CWnd {
public:
    static constexpr int ToolButtonWidth = 28;

    CMenuBar();
    bool CreateForOwner(CWnd* owner, bool visible);

    void AddMenuButton(const std::string& text, int command, const PopupMenuTemplate& popup, int position);
    void AddToolButton(int command, int imageIndex);
    void SetToolBarImages(const CBitmap& strip, int imageWidth, int imageHeight);
    // Tooltips by button index, in bar order.
    void SetToolTips(const std::vector<std::string>& tips);
    void SetToolTipsEnabled(bool enabled) { toolTipsEnabled = enabled; }
    const std::vector<MenuBarButton>& Buttons() const { return buttons; }
    int ButtonAt(CPoint clientPoint) const;  // index, or -1

    // Opens the menu of menu button `index` upward, after the owner has
    // updated its items' check marks and enabled states.
    void OpenMenu(int index);
    CPopupMenu& Menu() { return menu; }
    const CPopupMenu& Menu() const { return menu; }
    CToolTip& ToolTip() { return toolTip; }

    const char* KindName() const override { return "menubar"; }
    std::string AutomationDescription() const override;
    void CollectAutomationItems(std::vector<AutomationItem>& out) const override;

protected:
    void PreCreateWindow(CreateParams& params) override;
    void OnDestroy() override;
    void OnPaint() override;
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;
    void OnMouseMove(CPoint point) override;
    void OnTimer(int timerId) override;

private:
    void Layout();
    void PaintButton(CDC& dc, const MenuBarButton& button, bool down);
    void ShowToolTipFor(int index);
    void HideToolTip();
    void SendCommand(int command);

    std::vector<MenuBarButton> buttons;
    CBitmap images;
    int imageWidth = 16;
    int imageHeight = 15;
    bool toolTipsEnabled = true;
    int pressedIndex = -1;  // toolbar button held down
    int hoverIndex = -1;    // button under the pointer, in the desktop window
    int openIndex = -1;     // menu button whose menu was opened last
    bool opening = false;   // painting the menu button down just before its menu opens
    CPopupMenu menu;
    CToolTip toolTip;
};

// The menu bar owned by `owner` (a top-level window), or null.
CWnd* FindMenuBar(CWnd* owner);
CMenuBar* FindMenuBarOf(CWnd* owner);
