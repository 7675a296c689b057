// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/MenuBar.h"

#include <algorithm>

#include "platform/backend/Backend.h"
#include "platform/controls/ControlTheme.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Screen.h"
#include "platform/window/WindowDC.h"
#include "platform/window/WindowManager.h"

namespace {

constexpr int ToolTipTimer = 1;
constexpr int ToolTipHideTimer = 2;
constexpr unsigned HoldMs = 600;   // press-and-hold (or hover) before a tooltip shows
constexpr unsigned ShowMs = 2500;  // a tooltip shown by hovering goes away by itself
constexpr int MenuButtonPadding = 16;
constexpr int ToolGap = 5;
constexpr Color ToolPressedFace = Rgb(190, 208, 236);

}  // namespace

CMenuBar::CMenuBar()
{
    // A tap on another menu button while a menu is open goes straight to
    // that button's menu; a tap on the open menu's own button just closes it.
    menu.SetOutsideTapHandler([this](CPoint screenPoint) {
        if (!IsWindowVisible())
            return;
        const int index = ButtonAt(ScreenToClient(screenPoint));
        if (index >= 0 && index != openIndex && buttons[index].isMenu)
            OpenMenu(index);
    });
}

bool CMenuBar::CreateForOwner(CWnd* owner, bool visible)
{
    if (HasWindow())
        return true;
    SetBand(WindowBand::ShellBar);
    const CRect place{0, Screen::Height - Screen::MenuBarHeight, Screen::Width, Screen::Height};
    return Create("MENUBAR", "", Style::Popup | (visible ? Style::Visible : 0), place, owner, 0);
}

void CMenuBar::PreCreateWindow(CreateParams& params)
{
    params.className = "MENUBAR";
    params.background = Theme::BarFace;
}

void CMenuBar::OnDestroy()
{
    if (menu.HasWindow())
        menu.DestroyWindow();
    if (toolTip.HasWindow())
        toolTip.DestroyWindow();
}

void CMenuBar::AddMenuButton(const std::string& text, int command, const PopupMenuTemplate& popup, int position)
{
    MenuBarButton button;
    button.isMenu = true;
    button.text = text;
    button.command = command;
    button.popup = popup;
    const auto menus = std::count_if(buttons.begin(), buttons.end(), [](const MenuBarButton& b) { return b.isMenu; });
    const int at = std::clamp(position, 0, static_cast<int>(menus));
    buttons.insert(buttons.begin() + at, button);
    Layout();
}

void CMenuBar::AddToolButton(int command, int imageIndex)
{
    MenuBarButton button;
    button.command = command;
    button.imageIndex = imageIndex;
    buttons.push_back(button);
    Layout();
}

void CMenuBar::SetToolBarImages(const CBitmap& strip, int width, int height)
{
    images = strip;
    imageWidth = width;
    imageHeight = height;
    Invalidate(true);
}

void CMenuBar::SetToolTips(const std::vector<std::string>& tips)
{
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i].toolTip = i < tips.size() ? tips[i] : std::string();
}

// Menu buttons from the left, each as wide as its text; the toolbar buttons
// share what is left, up to a comfortable width each.
void CMenuBar::Layout()
{
    CDC measure;
    measure.SelectObject(&Theme::ShellFont());
    int x = 0;
    int tools = 0;
    for (MenuBarButton& button : buttons) {
        if (!button.isMenu) {
            ++tools;
            continue;
        }
        const int width = measure.GetTextExtent(button.text).cx + MenuButtonPadding;
        button.rect = {x, 1, x + width, Screen::MenuBarHeight};
        x += width;
    }
    if (tools == 0)
        return;
    x += ToolGap;
    const int toolWidth = std::clamp((Screen::Width - x) / tools, imageWidth + 4, ToolButtonWidth);
    for (MenuBarButton& button : buttons) {
        if (button.isMenu)
            continue;
        button.rect = {x, 1, x + toolWidth, Screen::MenuBarHeight};
        x += toolWidth;
    }
    Invalidate(true);
}

int CMenuBar::ButtonAt(CPoint clientPoint) const
{
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].rect.Contains(clientPoint))
            return static_cast<int>(i);
    }
    return -1;
}

void CMenuBar::OnPaint()
{
    CPaintDC dc(this);
    const CRect client = GetClientRect();
    dc.FillSolidRect(client, Theme::BarFace);
    dc.FillSolidRect({client.left, client.top, client.right, client.top + 1}, Theme::BarLine);
    CFont* oldFont = dc.SelectObject(&Theme::ShellFont());
    int lastMenuRight = -1;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const bool open = buttons[i].isMenu && (menu.IsOpen() || opening) && openIndex == static_cast<int>(i);
        PaintButton(dc, buttons[i], open || pressedIndex == static_cast<int>(i));
        if (buttons[i].isMenu)
            lastMenuRight = buttons[i].rect.right;
    }
    if (lastMenuRight >= 0 && lastMenuRight + ToolGap < client.right) {
        const int x = lastMenuRight + ToolGap / 2;
        dc.FillSolidRect({x, client.top + 5, x + 1, client.bottom - 4}, Theme::BarLine);
    }
    dc.SelectObject(oldFont);
}

void CMenuBar::PaintButton(CDC& dc, const MenuBarButton& button, bool down)
{
    if (button.isMenu) {
        if (down)
            dc.FillSolidRect(button.rect, Theme::Highlight);
        dc.SetTextColor(down ? Theme::HighlightText : Theme::Text);
        dc.DrawText(button.text, button.rect, TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine);
        return;
    }
    const CRect face = button.rect.Inflate(-1, -2);
    if (down) {
        dc.FillSolidRect(face, ToolPressedFace);
        dc.FrameRect(face, Theme::Accent);
    }
    if (!images.IsLoaded() || button.imageIndex < 0)
        return;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(&images);
    const int x = button.rect.left + (button.rect.Width() - imageWidth) / 2 + (down ? 1 : 0);
    const int y = button.rect.top + (button.rect.Height() - imageHeight) / 2 + (down ? 1 : 0);
    dc.BitBlt(x, y, imageWidth, imageHeight, &memory, button.imageIndex * imageWidth, 0);
    memory.SelectObject(old);
}

void CMenuBar::OpenMenu(int index)
{
    if (index < 0 || index >= static_cast<int>(buttons.size()) || !buttons[index].isMenu)
        return;
    HideToolTip();
    openIndex = index;
    // The button is drawn down now: once the menu is up, the bar lies under it.
    opening = true;
    InvalidateRect(buttons[index].rect, false);
    UpdateWindow();
    opening = false;
    const CPoint bottomLeft = ClientToScreen({buttons[index].rect.left, 0});
    menu.Open(buttons[index].popup, GetOwner(), bottomLeft);
}

void CMenuBar::OnLButtonDown(CPoint point)
{
    const int index = ButtonAt(point);
    HideToolTip();
    if (index < 0)
        return;
    if (buttons[index].isMenu) {
        OpenMenu(index);
        return;
    }
    pressedIndex = index;
    Invalidate(false);
    if (toolTipsEnabled && !buttons[index].toolTip.empty())
        SetTimer(ToolTipTimer, HoldMs);
}

void CMenuBar::OnMouseMove(CPoint point)
{
    const int index = ButtonAt(point);
    if (pressedIndex >= 0)
        return;
    // Hovering, in the desktop window: the tooltip follows the pointer.
    if (index == hoverIndex)
        return;
    hoverIndex = index;
    HideToolTip();
    if (index >= 0 && toolTipsEnabled && !buttons[index].toolTip.empty())
        SetTimer(ToolTipTimer, HoldMs);
}

void CMenuBar::OnLButtonUp(CPoint point)
{
    const int pressed = pressedIndex;
    pressedIndex = -1;
    HideToolTip();
    if (pressed < 0)
        return;
    Invalidate(false);
    if (ButtonAt(point) == pressed)
        SendCommand(buttons[pressed].command);
}

void CMenuBar::OnTimer(int timerId)
{
    KillTimer(timerId);
    if (timerId == ToolTipHideTimer) {
        toolTip.Hide();
        return;
    }
    const int index = pressedIndex >= 0 ? pressedIndex : hoverIndex;
    if (index < 0 || menu.IsOpen())
        return;
    ShowToolTipFor(index);
    if (pressedIndex < 0)
        SetTimer(ToolTipHideTimer, ShowMs);
}

void CMenuBar::ShowToolTipFor(int index)
{
    const MenuBarButton& button = buttons[index];
    if (button.toolTip.empty())
        return;
    const CRect onScreen = button.rect.Offset(GetWindowRect().left, GetWindowRect().top);
    toolTip.ShowAbove(button.toolTip, onScreen);
}

void CMenuBar::HideToolTip()
{
    KillTimer(ToolTipTimer);
    KillTimer(ToolTipHideTimer);
    toolTip.Hide();
}

// Posted, so that the command runs after the tap has been handled.
void CMenuBar::SendCommand(int command)
{
    CWnd* owner = GetOwner();
    if (owner && WindowManager::Instance().Exists(owner) && owner->HasWindow())
        owner->PostMessage(Msg::Command, static_cast<uint16_t>(command));
}

std::string CMenuBar::AutomationDescription() const
{
    std::string line = CWnd::AutomationDescription() + " buttons [";
    for (size_t i = 0; i < buttons.size(); ++i) {
        const MenuBarButton& button = buttons[i];
        line += i ? "," : "";
        line += button.isMenu ? "menu " + TranscriptQuote(button.text)
                              : "tool " + std::to_string(button.command) + " " + TranscriptQuote(button.toolTip);
    }
    return line + "]";
}

// A menu button is found by its text, a toolbar button by its tooltip. While
// a menu is open a tap on the toolbar only closes the menu, so then only the
// menu buttons are offered.
void CMenuBar::CollectAutomationItems(std::vector<AutomationItem>& out) const
{
    if (!IsWindowVisible())
        return;
    for (const MenuBarButton& button : buttons) {
        const std::string text = button.isMenu ? button.text : button.toolTip;
        if (text.empty() || (menu.IsOpen() && !button.isMenu))
            continue;
        const CRect onScreen = button.rect.Offset(GetWindowRect().left, GetWindowRect().top);
        const CPoint center = onScreen.Center();
        const CWnd* shown = WindowManager::Instance().WindowAt(center.x, center.y);
        if (shown != this && !dynamic_cast<const CPopupWnd*>(shown))
            continue;  // under a dialog that covers the bar
        out.push_back({text, onScreen, center, true});
    }
}

CMenuBar* FindMenuBarOf(CWnd* owner)
{
    if (!owner)
        return nullptr;
    CWnd* top = owner->GetTopLevel();
    for (CWnd* window : CWnd::TopLevelWindows()) {
        auto* bar = dynamic_cast<CMenuBar*>(window);
        if (bar && bar->GetOwner() == top)
            return bar;
    }
    return nullptr;
}

CWnd* FindMenuBar(CWnd* owner) { return FindMenuBarOf(owner); }
