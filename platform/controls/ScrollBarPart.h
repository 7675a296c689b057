// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/gfx/Geometry.h"

class CDC;

// A vertical scroll bar drawn inside a control: arrow boxes at both ends and
// a thumb in the track between them. It scrolls a list of `total` lines of
// which `visible` show, starting at line `top`.
class CScrollBarPart {
public:
    static constexpr int Width = 16;

    enum class Hit { None, LineUp, LineDown, PageUp, PageDown, Thumb };

    CScrollBarPart(const CRect& bar, int total, int visible, int top);

    Hit HitTest(CPoint point) const;
    CRect ThumbRect() const;
    // The top line that puts the thumb's top at `thumbTop`.
    int TopForThumb(int thumbTop) const;
    int MaxTop() const;
    void Paint(CDC& dc) const;

private:
    CRect Track() const;

    CRect bar;
    int total;
    int visible;
    int top;
};
