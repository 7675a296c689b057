// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gfx/Screen.h"

#include <algorithm>
#include <iterator>

// Hands out the one framebuffer, filled with White during the first call, so later calls keep what
// was drawn.
Screen& Screen::Instance()
{
    static Screen screen;
    static const bool cleared = [] {
        std::fill(std::begin(screen.pixels), std::end(screen.pixels), White);
        return true;
    }();
    (void)cleared;
    return screen;
}
