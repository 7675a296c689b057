// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A colour as 0xRRGGBB.
using Color = uint32_t;

constexpr Color Rgb(uint8_t red, uint8_t green, uint8_t blue)
{
    return (Color(red) << 16) | (Color(green) << 8) | Color(blue);
}

constexpr Color White = Rgb(255, 255, 255);
constexpr Color Black = Rgb(0, 0, 0);
