// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend/sdl/SdlViewport.h"

#include <algorithm>

#include "platform/gfx/Screen.h"

// Fits the device's screen into a window and maps window points back onto it. Filling centres the
// picture, and ToScreen inverts that placement.
int CSdlViewport::FitZoom(int width, int height)
{
    return std::max(1, std::min(width / Screen::Width, height / Screen::Height));
}

CSdlViewport CSdlViewport::Filling(int width, int height)
{
    int zoom = std::min(width / Screen::Width, height / Screen::Height);
    int pictureWidth = Screen::Width * zoom;
    int pictureHeight = Screen::Height * zoom;
    // For a 120 x 200 window the width is the tighter side, giving a 120 x 160 picture with 20
    // rows above it.
    if (zoom < 1) {
        // Smaller than the device's screen: shrink, keeping the 3:4 shape.
        if (width * Screen::Height <= height * Screen::Width) {
            pictureWidth = width;
            pictureHeight = width * Screen::Height / Screen::Width;
        } else {
            pictureHeight = height;
            pictureWidth = height * Screen::Width / Screen::Height;
        }
    }
    CSdlViewport viewport;
    // At least one pixel each way, since ToScreen divides by these sizes.
    viewport.target = CRect::FromSize((width - pictureWidth) / 2, (height - pictureHeight) / 2,
                                      std::max(1, pictureWidth), std::max(1, pictureHeight));
    return viewport;
}

CPoint CSdlViewport::ToScreen(CPoint windowPoint) const
{
    // Multiplies before dividing to keep precision: with left 10 and width 480, x = 250 gives 120,
    // while 490 gives 240 and is clamped to 239.
    int x = (windowPoint.x - target.left) * Screen::Width / target.Width();
    int y = (windowPoint.y - target.top) * Screen::Height / target.Height();
    return {std::clamp(x, 0, Screen::Width - 1), std::clamp(y, 0, Screen::Height - 1)};
}
