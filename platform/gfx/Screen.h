// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/gfx/Color.h"

// The one 240 x 320 framebuffer of the device. Windows draw straight into it,
// clipped to their visible parts; the backend presents it.
class Screen {
public:
    static constexpr int Width = 240;
    static constexpr int Height = 320;
    static constexpr int NavigationBarHeight = 26;
    static constexpr int MenuBarHeight = 26;

    static Screen& Instance();

    Color* Pixels() { return pixels; }
    const Color* Pixels() const { return pixels; }
    Color PixelAt(int x, int y) const { return pixels[y * Width + x]; }

private:
    Color pixels[Width * Height];
};
