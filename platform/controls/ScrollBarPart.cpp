// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/ScrollBarPart.h"

#include <algorithm>

#include "platform/controls/ControlTheme.h"
#include "platform/gfx/DC.h"

namespace {

constexpr int MinThumb = 12;

void PaintArrow(CDC& dc, const CRect& box, bool up, bool enabled)
{
    dc.FillSolidRect(box, Theme::ButtonFace);
    dc.FrameRect(box, Theme::BarLine);
    const CPoint c = box.Center();
    const Color color = enabled ? Theme::Text : Theme::DisabledText;
    const int dy = up ? -2 : 2;
    const CPoint points[] = {{c.x - 4, c.y - dy}, {c.x + 4, c.y - dy}, {c.x, c.y + dy + (up ? -1 : 1)}};
    dc.FillPolygon(points, 3, color);
}

}  // namespace

CScrollBarPart::CScrollBarPart(const CRect& bar, int total, int visible, int top)
    : bar(bar), total(total), visible(visible), top(top)
{
}

int CScrollBarPart::MaxTop() const { return std::max(0, total - visible); }

CRect CScrollBarPart::Track() const
{
    const int arrow = std::min(Width, bar.Height() / 3);
    return {bar.left, bar.top + arrow, bar.right, bar.bottom - arrow};
}

CRect CScrollBarPart::ThumbRect() const
{
    const CRect track = Track();
    if (MaxTop() == 0 || track.Height() <= MinThumb)
        return {};
    const int height = std::max(MinThumb, track.Height() * visible / std::max(1, total));
    const int y = track.top + (track.Height() - height) * std::min(top, MaxTop()) / MaxTop();
    return {track.left, y, track.right, y + height};
}

int CScrollBarPart::TopForThumb(int thumbTop) const
{
    const CRect track = Track();
    const CRect thumb = ThumbRect();
    const int travel = track.Height() - thumb.Height();
    if (travel <= 0)
        return 0;
    const int offset = std::clamp(thumbTop - track.top, 0, travel);
    return (offset * MaxTop() + travel / 2) / travel;
}

CScrollBarPart::Hit CScrollBarPart::HitTest(CPoint point) const
{
    if (!bar.Contains(point))
        return Hit::None;
    const CRect track = Track();
    if (point.y < track.top)
        return Hit::LineUp;
    if (point.y >= track.bottom)
        return Hit::LineDown;
    const CRect thumb = ThumbRect();
    if (thumb.IsEmpty())
        return Hit::None;
    if (point.y < thumb.top)
        return Hit::PageUp;
    if (point.y >= thumb.bottom)
        return Hit::PageDown;
    return Hit::Thumb;
}

void CScrollBarPart::Paint(CDC& dc) const
{
    const CRect track = Track();
    const bool enabled = MaxTop() > 0;
    dc.FillSolidRect(track, Theme::ScrollTrack);
    dc.FillSolidRect({track.left, track.top, track.left + 1, track.bottom}, Theme::BarLine);
    dc.FillSolidRect({track.right - 1, track.top, track.right, track.bottom}, Theme::BarLine);
    PaintArrow(dc, {bar.left, bar.top, bar.right, track.top}, true, enabled && top > 0);
    PaintArrow(dc, {bar.left, track.bottom, bar.right, bar.bottom}, false, enabled && top < MaxTop());
    const CRect thumb = ThumbRect();
    if (!thumb.IsEmpty()) {
        dc.FillSolidRect(thumb.Inflate(-1, 0), Theme::ScrollThumb);
        dc.FrameRect(thumb.Inflate(-1, 0), Theme::BarLine);
    }
}
