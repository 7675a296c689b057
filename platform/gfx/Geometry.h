// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

// Integer points, sizes and rectangles, passed around as plain values that start at zero.
// Rectangle operations leave their operands alone and return a new one, and since the right and
// bottom edges lie outside, widths are simple differences and adjoining rectangles share no pixel.
struct CPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CPoint&) const = default;
};

struct CSize {
    int cx = 0;
    int cy = 0;
    bool operator==(const CSize&) const = default;
};

// Left and top are inside, right and bottom just outside.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static CRect FromSize(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(CPoint p) const { return left <= p.x && p.x < right && top <= p.y && p.y < bottom; }
    CPoint TopLeft() const { return {left, top}; }
    CPoint Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    CRect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // Negative amounts shrink, and can turn the edges over: a width of 4 inflated by -3 becomes
    // -2, which IsEmpty reports as empty.
    CRect Inflate(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    CRect Intersect(const CRect& o) const
    {
        CRect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
        // Rectangles that do not overlap give crossed edges, such as left 20 and right 10;
        // returning zeros instead makes every empty intersection compare equal.
        return r.IsEmpty() ? CRect{} : r;
    }
    CRect Union(const CRect& o) const
    {
        // Without this, a default rectangle at the origin would stretch the union to (0, 0).
        if (IsEmpty())
            return o;
        if (o.IsEmpty())
            return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
    bool operator==(const CRect&) const = default;
};
