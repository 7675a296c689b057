// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"

// A picture in memory: loaded from a picture resource by number (8-bit
// palettised or 24-bit uncompressed) or created blank.
class CBitmap {
public:
    bool LoadBitmap(int resourceId);
    bool CreateBitmap(int width, int height, Color fill = White);
    void DeleteObject();
    bool IsLoaded() const { return width > 0; }

    int Width() const { return width; }
    int Height() const { return height; }
    CSize GetSize() const { return {width, height}; }
    Color* Pixels() { return pixels.data(); }
    const Color* Pixels() const { return pixels.data(); }

    // Decodes a BMP file image; false when it is not one we can read.
    bool LoadFromBmp(const uint8_t* data, size_t size);

private:
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  // top row first
};
