// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/PopupMenu.h"

#include <algorithm>

#include "platform/backend/Backend.h"
#include "platform/controls/ControlTheme.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Screen.h"
#include "platform/system/Translation.h"
#include "platform/window/CmdUI.h"
#include "platform/window/FrameWnd.h"
#include "platform/window/WindowManager.h"

namespace {

constexpr int SeparatorHeight = 9;
constexpr int MarkColumn = 22;   // room for the check mark left of the text
constexpr int RightPadding = 14;

int HeightOf(const CPopupMenu::Item& item)
{
    return item.text.empty() ? SeparatorHeight : CPopupMenu::ItemHeight();
}

void PaintCheckMark(CDC& dc, const CRect& row, Color color)
{
    const int x = row.left + 7;
    const int y = row.top + row.Height() / 2;
    dc.DrawLine({x, y}, {x + 3, y + 3}, color, 2);
    dc.DrawLine({x + 3, y + 3}, {x + 9, y - 4}, color, 2);
}

}  // namespace

int CPopupMenu::ItemHeight() { return 26; }

void CPopupMenu::Open(const PopupMenuTemplate& menu, CWnd* menuTarget, CPoint bottomLeft)
{
    target = menuTarget;
    items.clear();
    auto* frame = dynamic_cast<CFrameWnd*>(target);
    for (const MenuItemTemplate& entry : menu.items) {
        Item item;
        if (entry.text) {
            item.text = Tr(entry.text);
            item.command = entry.command;
            CCmdUI ui(entry.command);
            if (frame)
                frame->UpdateCommand(ui);
            item.checked = ui.IsChecked();
            item.enabled = ui.IsEnabled();
        }
        items.push_back(item);
    }
    CDC measure;
    measure.SelectObject(&Theme::ShellFont());
    int width = 0;
    int height = 2;
    for (const Item& item : items) {
        width = std::max(width, measure.GetTextExtent(item.text).cx);
        height += HeightOf(item);
    }
    width = std::min(Screen::Width, std::max(width + MarkColumn + RightPadding + 2, 100));
    const int left = std::clamp(bottomLeft.x, 0, Screen::Width - width);
    const int top = std::max(Screen::NavigationBarHeight, bottomLeft.y - height);
    hot = -1;
    OpenAt(target ? target->GetTopLevel() : nullptr, CRect::FromSize(left, top, width, height));
}

CRect CPopupMenu::ItemRect(int index) const
{
    const CRect box = Box();
    int top = box.top + 1;
    for (int i = 0; i < index; ++i)
        top += HeightOf(items[i]);
    return {box.left + 1, top, box.right - 1, top + HeightOf(items[index])};
}

int CPopupMenu::ItemAt(CPoint screenPoint) const
{
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        const Item& item = items[index];
        if (!item.text.empty() && item.enabled && ItemRect(index).Contains(screenPoint))
            return index;
    }
    return -1;
}

void CPopupMenu::PaintBox(CDC& dc, const CRect& box)
{
    dc.FillSolidRect(box, Theme::Window);
    dc.FrameRect(box, Theme::Frame);
    CFont* oldFont = dc.SelectObject(&Theme::ShellFont());
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        const Item& item = items[index];
        const CRect row = ItemRect(index);
        if (item.text.empty()) {
            const int y = row.top + row.Height() / 2;
            dc.FillSolidRect({row.left + 4, y, row.right - 4, y + 1}, Theme::BarLine);
            continue;
        }
        const bool marked = index == hot;
        if (marked)
            dc.FillSolidRect(row, Theme::Highlight);
        const Color text = marked ? Theme::HighlightText : (item.enabled ? Theme::Text : Theme::DisabledText);
        if (item.checked)
            PaintCheckMark(dc, row, marked ? Theme::HighlightText : Theme::Accent);
        dc.SetTextColor(text);
        dc.DrawText(item.text, {row.left + MarkColumn, row.top, row.right - 4, row.bottom},
                    TextFormat::Left | TextFormat::VCenter | TextFormat::SingleLine);
    }
    dc.SelectObject(oldFont);
}

void CPopupMenu::OnBoxTap(CPoint screenPoint) { OnBoxMove(screenPoint); }

void CPopupMenu::OnBoxMove(CPoint screenPoint)
{
    const int index = ItemAt(screenPoint);
    if (index != hot) {
        hot = index;
        InvalidateBox();
    }
}

void CPopupMenu::OnBoxRelease(CPoint screenPoint)
{
    const int index = ItemAt(screenPoint);
    if (index >= 0)
        Choose(index);
}

// The menu closes first; the command is posted, so it runs after this tap
// has been handled (a command may open a modal dialog).
void CPopupMenu::Choose(int index)
{
    const int command = items[index].command;
    CWnd* receiver = target;
    Close();
    if (receiver && WindowManager::Instance().Exists(receiver) && receiver->HasWindow())
        receiver->PostMessage(Msg::Command, static_cast<uint16_t>(command));
}

void CPopupMenu::OnTapOutside(CPoint screenPoint)
{
    if (outsideTap)
        outsideTap(screenPoint);
}

void CPopupMenu::MoveHot(int direction)
{
    const int count = static_cast<int>(items.size());
    const int start = hot >= 0 ? hot : (direction > 0 ? -1 : count);
    for (int step = 1; step <= count; ++step) {
        const int index = ((start + direction * step) % count + count) % count;
        if (!items[index].text.empty() && items[index].enabled) {
            hot = index;
            InvalidateBox();
            return;
        }
    }
}

bool CPopupMenu::OnBoxKey(int key)
{
    if (key == Key::Up || key == Key::Down) {
        MoveHot(key == Key::Up ? -1 : 1);
        return true;
    }
    if (key == Key::Enter && hot >= 0) {
        Choose(hot);
        return true;
    }
    return false;
}

std::string CPopupMenu::AutomationDescription() const
{
    std::string line = std::string(KindName()) + " [";
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        line += i ? "," : "";
        line += item.text.empty() ? "-" : TranscriptQuote(item.text);
        if (item.checked)
            line += " checked";
        if (!item.text.empty() && !item.enabled)
            line += " disabled";
    }
    return line + "]";
}

void CPopupMenu::CollectAutomationItems(std::vector<AutomationItem>& out) const
{
    if (!IsOpen())
        return;
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        if (!items[index].text.empty())
            out.push_back({items[index].text, ItemRect(index), ItemRect(index).Center(), items[index].enabled});
    }
}
