// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/gfx/Geometry.h"

// Where the 240 x 320 screen appears in a window: the rectangle of window
// pixels it is scaled into (nearest neighbour); the rest is letterboxed. Maps
// pointer positions back to screen pixels.
class CSdlViewport {
public:
    // The largest integer zoom at which the screen fits into width x height,
    // at least 2 when 2 fits, or 1 when even 2 does not fit.
    static int FitZoom(int width, int height);
    // The screen scaled into a window area of width x height by the largest
    // integer zoom that fits, or to the best fit keeping its shape when even
    // zoom 1 does not, centred.
    static CSdlViewport Filling(int width, int height);

    const CRect& Target() const { return target; }
    bool Contains(CPoint windowPoint) const { return target.Contains(windowPoint); }
    // The screen pixel shown at a window pixel; points outside the picture
    // give the nearest screen pixel on its border.
    CPoint ToScreen(CPoint windowPoint) const;

private:
    CRect target;
};
