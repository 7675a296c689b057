// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
    bool IsWhite() const { return r == 255 && g == 255 && b == 255; }
    int Brightness() const { return (r + g + b) / 3; }
};

// A bitmap file as the program embeds it, decoded strictly: "BM", a
// BITMAPINFOHEADER, BI_RGB, bottom-up rows of 8 (with a palette) or 24 bits.
// Anything else leaves a reason in `error` and no pixels.
class CDecodedBitmap {
public:
    CDecodedBitmap(const unsigned char* data, size_t size);

    Rgb Pixel(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    std::string error;
    uint32_t fileSizeField = 0;
    uint32_t dataOffset = 0;
    uint32_t headerSize = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t planes = 0;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t paletteEntries = 0;

private:
    bool ReadHeaders(const unsigned char* data, size_t size);
    void ReadPixels(const unsigned char* data, size_t size);

    std::vector<Rgb> pixels;
};
