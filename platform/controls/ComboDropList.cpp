// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/ComboDropList.h"

#include <algorithm>

#include "platform/backend/Backend.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ControlTheme.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Screen.h"

// Open places the pop-up against the combo box and picks the first row shown; painting, hit
// testing and the automation items then take their row positions from ItemRect, so they agree. The
// items stay in the combo box and are read from it at each call, while the list keeps just
// topIndex, the first row shown, and hot, the marked row. Pointer and key handlers change these
// two and invalidate the box. A release on a row, or Enter, closes the list and hands the index to
// the combo box's ChooseFromList.
int CComboDropList::ItemHeight() { return 22; }

void CComboDropList::Open()
{
    const CRect anchor = combo.GetWindowRect();
    // An empty combo box still opens with one blank row.
    const int count = std::max(1, combo.GetCount());
    const int needed = count * ItemHeight() + 2;
    const int below = Screen::Height - anchor.bottom;
    const int above = anchor.top - Screen::NavigationBarHeight;
    // All items when they fit below or above; otherwise as many as fit on the
    // roomier side, with a scroll bar.
    bool downward = needed <= below || (needed > above && below >= above);
    const int room = downward ? below : above;
    // The 2 is the border line above and below the rows. Ten items need 222 pixels; with 100 free
    // below and 150 above, the list opens upward with (150 - 2) / 22 = 6 rows and is 134 pixels
    // high.
    const int rows = std::max(1, std::min(count, (room - 2) / ItemHeight()));
    const int height = rows * ItemHeight() + 2;
    const int width = anchor.Width() + (rows < count ? CScrollBarPart::Width : 0);
    // Moves the list left where its width, perhaps enlarged by the scroll bar, would run past the
    // right edge of the screen.
    const int left = std::min(anchor.left, Screen::Width - width);
    const int top = downward ? anchor.bottom - 1 : anchor.top - height + 1;
    hot = combo.GetCurSel();
    // Scrolls just far enough to make the selection the last row: item 8 of 10 with 6 rows gives
    // 3. Without a selection hot is -1 and the clamp gives 0.
    topIndex = std::clamp(hot - rows + 1, 0, std::max(0, count - rows));
    OpenAt(combo.GetTopLevel(), CRect::FromSize(left, top, width, height));
}

int CComboDropList::VisibleCount() const { return std::max(0, (Box().Height() - 2) / ItemHeight()); }

bool CComboDropList::HasScrollBar() const { return VisibleCount() < combo.GetCount(); }

CScrollBarPart CComboDropList::ScrollBar() const
{
    const CRect box = Box();
    const CRect bar{box.right - 1 - CScrollBarPart::Width, box.top + 1, box.right - 1, box.bottom - 1};
    return CScrollBarPart(bar, combo.GetCount(), VisibleCount(), topIndex);
}

CRect CComboDropList::ItemRect(int index) const
{
    const CRect box = Box();
    const int right = box.right - 1 - (HasScrollBar() ? CScrollBarPart::Width : 0);
    // An index outside the visible range gives a rectangle outside the box, so callers limit the
    // index first.
    const int top = box.top + 1 + (index - topIndex) * ItemHeight();
    return {box.left + 1, top, right, top + ItemHeight()};
}

CPoint CComboDropList::ItemTapPoint(int index) const
{
    if (!IsOpen() || index < topIndex || index >= topIndex + VisibleCount() || index >= combo.GetCount())
        return {-1, -1};
    return ItemRect(index).Center();
}

void CComboDropList::PaintBox(CDC& dc, const CRect& box)
{
    dc.FillSolidRect(box, Theme::Window);
    dc.FrameRect(box, Theme::Frame);
    CFont* oldFont = dc.SelectObject(&Theme::ControlFont(combo));
    const int last = std::min(combo.GetCount(), topIndex + VisibleCount());
    for (int index = topIndex; index < last; ++index) {
        const CRect row = ItemRect(index);
        const bool marked = index == hot;
        if (marked)
            dc.FillSolidRect(row, Theme::Highlight);
        dc.SetTextColor(marked ? Theme::HighlightText : Theme::Text);
        dc.DrawText(combo.GetLBText(index), {row.left + 4, row.top, row.right - 2, row.bottom},
                    TextFormat::Left | TextFormat::VCenter | TextFormat::SingleLine);
    }
    dc.SelectObject(oldFont);
    if (HasScrollBar())
        ScrollBar().Paint(dc);
}

void CComboDropList::OnBoxTap(CPoint screenPoint)
{
    const CScrollBarPart bar = ScrollBar();
    if (HasScrollBar() && bar.HitTest(screenPoint) != CScrollBarPart::Hit::None) {
        // A page is one row less than what shows, so one row stays in view as a landmark.
        const int page = std::max(1, VisibleCount() - 1);
        switch (bar.HitTest(screenPoint)) {
        case CScrollBarPart::Hit::LineUp: topIndex -= 1; break;
        case CScrollBarPart::Hit::LineDown: topIndex += 1; break;
        case CScrollBarPart::Hit::PageUp: topIndex -= page; break;
        case CScrollBarPart::Hit::PageDown: topIndex += page; break;
        default: break;
        }
        // The steps above may overshoot either end; this brings topIndex back into range before
        // the repaint.
        topIndex = std::clamp(topIndex, 0, bar.MaxTop());
        InvalidateBox();
        return;
    }
    // Pressing a row only marks it; the choice waits for OnBoxRelease, so the pointer can still
    // slide to another row.
    OnBoxMove(screenPoint);
}

void CComboDropList::OnBoxMove(CPoint screenPoint)
{
    for (int index = topIndex; index < std::min(combo.GetCount(), topIndex + VisibleCount()); ++index) {
        if (ItemRect(index).Contains(screenPoint) && hot != index) {
            hot = index;
            InvalidateBox();
        }
    }
}

void CComboDropList::OnBoxRelease(CPoint screenPoint)
{
    // A release outside the rows, such as on the scroll bar, chooses nothing here and does not
    // close the list.
    const int last = std::min(combo.GetCount(), topIndex + VisibleCount());
    for (int index = topIndex; index < last; ++index) {
        if (ItemRect(index).Contains(screenPoint)) {
            Close();
            combo.Invalidate(false);
            combo.ChooseFromList(index);
            return;
        }
    }
}

bool CComboDropList::OnBoxKey(int key)
{
    const int count = combo.GetCount();
    if (key == Key::Up || key == Key::Down) {
        // With nothing marked (-1), either key marks item 0. In an empty list hot also becomes 0,
        // which the hot < count test for Enter then rejects.
        hot = std::clamp(hot + (key == Key::Up ? -1 : 1), 0, std::max(0, count - 1));
        // Scrolls no further than needed to show hot: with 6 rows from item 0, moving to item 6
        // gives topIndex 1. The bounds are in order only with at least one visible row.
        topIndex = std::clamp(topIndex, hot - VisibleCount() + 1, hot);
        InvalidateBox();
        return true;
    }
    if (key == Key::Enter && hot >= 0 && hot < count) {
        const int chosen = hot;
        Close();
        combo.Invalidate(false);
        combo.ChooseFromList(chosen);
        return true;
    }
    return false;
}

std::string CComboDropList::AutomationDescription() const
{
    return std::string(KindName()) + " of " + std::to_string(combo.GetDlgCtrlID()) + " items " +
           std::to_string(combo.GetCount()) + " top " + std::to_string(topIndex);
}

void CComboDropList::CollectAutomationItems(std::vector<AutomationItem>& out) const
{
    if (!IsOpen())
        return;
    const int last = std::min(combo.GetCount(), topIndex + VisibleCount());
    for (int index = topIndex; index < last; ++index)
        out.push_back({combo.GetLBText(index), ItemRect(index), ItemRect(index).Center(), true});
}
