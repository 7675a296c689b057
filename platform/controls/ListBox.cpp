// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/ListBox.h"

#include <algorithm>
#include <cctype>

#include "platform/backend/Backend.h"
#include "platform/controls/ControlTheme.h"
#include "platform/gfx/Font.h"
#include "platform/window/WindowDC.h"

namespace {

bool SortsBefore(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

int CListBox::LineHeight() { return 17; }

void CListBox::PreCreateWindow(CreateParams& params)
{
    params.className = "LISTBOX";
    params.background = Theme::Window;
}

void CListBox::AdoptState(CWnd& source)
{
    if (auto* other = dynamic_cast<CListBox*>(&source)) {
        lines = std::move(other->lines);
        other->lines.clear();
        selection = other->selection;
        topIndex = other->topIndex;
    }
}

int CListBox::AddString(const std::string& text)
{
    int index = GetCount();
    if (GetStyle() & ListStyle::Sort)
        index = static_cast<int>(std::upper_bound(lines.begin(), lines.end(), text, SortsBefore) - lines.begin());
    return InsertString(index, text);
}

int CListBox::InsertString(int index, const std::string& text)
{
    if (index == -1)
        index = GetCount();
    if (index < 0 || index > GetCount())
        return Error;
    lines.insert(lines.begin() + index, text);
    if (selection >= index)
        ++selection;
    Invalidate(true);
    return index;
}

int CListBox::DeleteString(int index)
{
    if (index < 0 || index >= GetCount())
        return Error;
    lines.erase(lines.begin() + index);
    if (selection == index)
        selection = Error;
    else if (selection > index)
        --selection;
    topIndex = std::clamp(topIndex, 0, std::max(0, GetCount() - VisibleLineCount()));
    Invalidate(true);
    return GetCount();
}

void CListBox::ResetContent()
{
    lines.clear();
    selection = Error;
    topIndex = 0;
    Invalidate(true);
}

int CListBox::GetText(int index, std::string& text) const
{
    if (index < 0 || index >= GetCount())
        return Error;
    text = lines[index];
    return static_cast<int>(text.size());
}

std::string CListBox::GetText(int index) const
{
    std::string text;
    GetText(index, text);
    return text;
}

int CListBox::SetCurSel(int index)
{
    if (index < 0 || index >= GetCount()) {
        selection = Error;
        Invalidate(true);
        return index == -1 ? 0 : Error;
    }
    selection = index;
    ScrollTo(index);
    Invalidate(true);
    return index;
}

int CListBox::SetTopIndex(int index)
{
    if (index < 0 || (index >= GetCount() && GetCount() > 0))
        return Error;
    const int top = std::clamp(index, 0, std::max(0, GetCount() - VisibleLineCount()));
    if (top != topIndex) {
        topIndex = top;
        Invalidate(true);
    }
    return 0;
}

int CListBox::VisibleLineCount() const { return std::max(1, GetClientRect().Height() / LineHeight()); }

bool CListBox::HasScrollBar() const { return (GetStyle() & Style::VScroll) && GetCount() > VisibleLineCount(); }

CRect CListBox::LinesRect() const
{
    CRect client = GetClientRect();
    if (HasScrollBar())
        client.right -= CScrollBarPart::Width;
    return client;
}

CScrollBarPart CListBox::ScrollBar() const
{
    const CRect client = GetClientRect();
    const CRect bar{client.right - CScrollBarPart::Width, client.top, client.right, client.bottom};
    return CScrollBarPart(bar, GetCount(), VisibleLineCount(), topIndex);
}

void CListBox::ScrollTo(int index)
{
    const int visible = VisibleLineCount();
    if (index < topIndex)
        SetTopIndex(index);
    else if (index >= topIndex + visible)
        SetTopIndex(index - visible + 1);
}

void CListBox::OnPaint()
{
    CPaintDC dc(this);
    const CRect client = GetClientRect();
    const CRect area = LinesRect();
    dc.FillSolidRect(client, Theme::Window);
    CFont* oldFont = dc.SelectObject(&Theme::ControlFont(*this));
    const int last = std::min(GetCount(), topIndex + VisibleLineCount() + 1);
    for (int index = topIndex; index < last; ++index) {
        const CRect row = CRect::FromSize(area.left, area.top + (index - topIndex) * LineHeight(), area.Width(),
                                          LineHeight());
        const bool selected = index == selection;
        if (selected)
            dc.FillSolidRect(row, Theme::Highlight);
        dc.SetTextColor(selected ? Theme::HighlightText : Theme::Text);
        dc.DrawText(lines[index], {row.left + 3, row.top, row.right - 2, row.bottom},
                    TextFormat::Left | TextFormat::VCenter | TextFormat::SingleLine);
        if (selected && GetFocus() == this && Theme::KeyboardCues())
            Theme::DrawFocusFrame(dc, row, Theme::HighlightText);
    }
    dc.SelectObject(oldFont);
    if (HasScrollBar())
        ScrollBar().Paint(dc);
}

void CListBox::OnLButtonDown(CPoint point)
{
    SetFocus();
    if (HasScrollBar()) {
        const CScrollBarPart bar = ScrollBar();
        const int page = std::max(1, VisibleLineCount() - 1);
        switch (bar.HitTest(point)) {
        case CScrollBarPart::Hit::LineUp: SetTopIndex(std::max(0, topIndex - 1)); return;
        case CScrollBarPart::Hit::LineDown: SetTopIndex(std::min(bar.MaxTop(), topIndex + 1)); return;
        case CScrollBarPart::Hit::PageUp: SetTopIndex(std::max(0, topIndex - page)); return;
        case CScrollBarPart::Hit::PageDown: SetTopIndex(std::min(bar.MaxTop(), topIndex + page)); return;
        case CScrollBarPart::Hit::Thumb: dragOffset = point.y - bar.ThumbRect().top; return;
        case CScrollBarPart::Hit::None: break;
        }
    }
    const int index = topIndex + (point.y - LinesRect().top) / LineHeight();
    if (index < 0 || index >= GetCount() || !LinesRect().Contains(point))
        return;
    if (index != selection) {
        SetCurSel(index);
        NotifySelChange();
    }
}

void CListBox::NotifySelChange()
{
    if (!(GetStyle() & ListStyle::Notify) || !GetParent())
        return;
    const uintptr_t wParam = static_cast<uint16_t>(GetDlgCtrlID()) | (uintptr_t(Notify::ListSelChange) << 16);
    GetParent()->SendMessage(Msg::Command, wParam, reinterpret_cast<intptr_t>(this));
}

void CListBox::OnMouseMove(CPoint point)
{
    if (dragOffset >= 0)
        SetTopIndex(ScrollBar().TopForThumb(point.y - dragOffset));
}

void CListBox::OnLButtonUp(CPoint point)
{
    (void)point;
    dragOffset = -1;
}

bool CListBox::OnKeyDown(int key, KeyModifiers modifiers)
{
    Theme::ShowKeyboardCues();
    if (key != Key::Up && key != Key::Down)
        return CWnd::OnKeyDown(key, modifiers);
    const int next = selection < 0 ? 0 : selection + (key == Key::Up ? -1 : 1);
    if (next >= 0 && next < GetCount() && next != selection) {
        SetCurSel(next);
        NotifySelChange();
    }
    return true;
}

std::string CListBox::AutomationDescription() const
{
    std::string line = CWnd::AutomationDescription() + " lines [";
    for (int i = 0; i < GetCount(); ++i)
        line.append(i ? "," : "").append(TranscriptQuote(lines[i]));
    line += "] sel " + std::to_string(selection) + " top " + std::to_string(topIndex);
    if (GetStyle() & ListStyle::Sort)
        line += " sorted";
    return line;
}

void CListBox::CollectAutomationItems(std::vector<AutomationItem>& out) const
{
    if (!IsWindowVisible())
        return;
    const CRect area = LinesRect();
    const int last = std::min(GetCount(), topIndex + VisibleLineCount());
    for (int index = topIndex; index < last; ++index) {
        const CRect row =
            CRect::FromSize(area.left, area.top + (index - topIndex) * LineHeight(), area.Width(), LineHeight());
        const CRect onScreen = row.Offset(ClientRectOnScreen().left, ClientRectOnScreen().top);
        out.push_back({lines[index], onScreen, onScreen.Center(), IsWindowEnabled()});
    }
}
