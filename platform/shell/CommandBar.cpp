// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/CommandBar.h"

#include "platform/shell/NavigationBar.h"
#include "platform/window/Resources.h"

// Builds the frame's command bar and passes its contents on to the menu bar it holds. CreateBar
// has to succeed first, because InsertMenuBar and LoadToolBar return false while the menu bar has
// no window. They look up descriptions by id and turn them into buttons there; tips arrive by
// message, and OnDestroy takes the menu bar down too.
bool CCommandBar::CreateBar(CWnd* parent, uint32_t style, int id)
{
    if (!parent || HasWindow())
        return false;
    CNavigationBar::Ensure();
    // The bar itself takes no room in the frame: its buttons are in the menu bar.
    if (!Create("COMMANDBAR", "", style | Style::Child, CRect{}, parent, id))
        return false;
    // If this fails, the bar's own window is removed again, so HasWindow() is false and CreateBar
    // can be called anew.
    if (!menuBar.CreateForOwner(parent->GetTopLevel(), (style & Style::Visible) != 0)) {
        DestroyWindow();
        return false;
    }
    SetBarStyle(barStyle);
    return true;
}

bool CCommandBar::InsertMenuBar(int menuId, int position)
{
    if (!menuBar.HasWindow())
        return false;
    const MenuBarTemplate* bar = FindMenuBarTemplate(menuId);
    const MenuTemplate* menu = FindMenuTemplate(bar ? bar->menuId : menuId);
    if (!menu)
        return false;
    // 0xFFFF is passed on unchanged for each button; another position counts up to keep the
    // template order: three pop-ups inserted at 2 go to 2, 3 and 4.
    int at = position;
    if (!bar) {
        for (const PopupMenuTemplate& popup : menu->popups)
            menuBar.AddMenuButton(popup.title, 0, popup, at == 0xFFFF ? at : at++);
        return true;
    }
    for (const MenuBarButtonTemplate& button : bar->buttons) {
        if (button.popupIndex < 0 || button.popupIndex >= static_cast<int>(menu->popups.size()))
            return false;
        menuBar.AddMenuButton(LoadStringResource(button.textStringId), button.command,
                              menu->popups[button.popupIndex], at == 0xFFFF ? at : at++);
    }
    return true;
}

bool CCommandBar::AddAdornments(unsigned flags)
{
    // The handheld's standard adornments (the close button) live in the
    // navigation bar's "ok"; there is nothing to add to the bar itself.
    adornments = flags;
    return HasWindow();
}

bool CCommandBar::LoadToolBar(int toolbarId)
{
    const ToolBarTemplate* toolBar = FindToolBarTemplate(toolbarId);
    CBitmap strip;
    if (!toolBar || !menuBar.HasWindow() || !strip.LoadBitmap(toolBar->bitmapId))
        return false;
    menuBar.SetToolBarImages(strip, toolBar->buttonWidth, toolBar->buttonHeight);
    // A command of 0 makes no button and uses up no picture: commands 5, 0, 7 take pictures 0 and
    // 1.
    int image = 0;
    for (int command : toolBar->commands) {
        if (command != 0)
            menuBar.AddToolButton(command, image++);
    }
    return true;
}

void CCommandBar::SetBarStyle(uint32_t style)
{
    barStyle = style;
    menuBar.SetToolTipsEnabled((style & BarStyle::ToolTips) != 0);
}

intptr_t CCommandBar::WindowProc(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    if (message != Msg::CommandBarSetToolTips)
        return CWnd::WindowProc(message, wParam, lParam);
    const auto* table = reinterpret_cast<const char* const*>(lParam);
    if (!table || wParam == 0)
        return 0;
    std::vector<std::string> tips;
    // A null entry becomes an empty text instead of being skipped, so the tips after it keep their
    // index.
    for (uintptr_t i = 0; i < wParam; ++i)
        tips.push_back(table[i] ? table[i] : "");
    menuBar.SetToolTips(tips);
    return 1;
}

void CCommandBar::OnDestroy()
{
    if (menuBar.HasWindow())
        menuBar.DestroyWindow();
}
