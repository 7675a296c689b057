// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One image of an icon group (.ico file) as 0xAARRGGBB pixels, top row first.
struct IconPixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;

    bool IsEmpty() const { return argb.empty(); }
};

// Decodes the image of an icon group that is `size` pixels wide, or its
// widest image when none is. Handles the bitmap images of icons (1, 4 and
// 8 bits with a palette, 24 and 32 bits) with their transparency mask; an
// image stored as PNG or a damaged file gives an empty result.
IconPixels DecodeIcon(const uint8_t* data, size_t length, int size);
