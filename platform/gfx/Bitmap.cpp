// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gfx/Bitmap.h"

#include <cstring>

#include "platform/gfx/ResourceData.h"

namespace {
uint32_t Read32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

constexpr size_t fileHeaderSize = 14;
constexpr size_t infoHeaderSize = 40;
constexpr uint32_t uncompressed = 0;
constexpr int32_t largestSide = 1 << 14;

void DecodeTrueColourRow(const uint8_t* line, int bytesPerPixel, int width, Color* out)
{
    for (int x = 0; x < width; ++x, line += bytesPerPixel)
        out[x] = Rgb(line[2], line[1], line[0]);
}

// False when an index lies past the palette.
bool DecodePaletteRow(const uint8_t* line, int bits, int width, const std::vector<Color>& palette, Color* out)
{
    if (bits == 8) {
        for (int x = 0; x < width; ++x) {
            if (line[x] >= palette.size())
                return false;
            out[x] = palette[line[x]];
        }
        return true;
    }
    const unsigned mask = (1u << bits) - 1;
    for (int x = 0; x < width; ++x) {
        const int bitIndex = x * bits;
        const unsigned index = (line[bitIndex / 8] >> (8 - bits - bitIndex % 8)) & mask;
        if (index >= palette.size())
            return false;
        out[x] = palette[index];
    }
    return true;
}
}  // namespace

bool CBitmap::LoadBitmap(int resourceId)
{
    const ResourceBytes resource = FindResourceBytes("BITMAP", resourceId);
    return resource.data && LoadFromBmp(resource.data, resource.size);
}

bool CBitmap::CreateBitmap(int newWidth, int newHeight, Color fill)
{
    if (newWidth <= 0 || newHeight <= 0)
        return false;
    width = newWidth;
    height = newHeight;
    pixels.assign(static_cast<size_t>(width) * height, fill);
    return true;
}

void CBitmap::DeleteObject()
{
    width = 0;
    height = 0;
    pixels.clear();
    pixels.shrink_to_fit();
}

// Reads an uncompressed BMP of 1, 4, 8 (palettised), 24 or 32 bits per pixel,
// bottom-up or top-down.
bool CBitmap::LoadFromBmp(const uint8_t* data, size_t size)
{
    if (!data || size < fileHeaderSize + infoHeaderSize || data[0] != 'B' || data[1] != 'M')
        return false;
    const uint32_t pixelOffset = Read32(data + 10);
    const uint8_t* info = data + fileHeaderSize;
    const uint32_t headerSize = Read32(info);
    const int32_t fileWidth = static_cast<int32_t>(Read32(info + 4));
    const int32_t fileHeight = static_cast<int32_t>(Read32(info + 8));
    const int bits = Read16(info + 14);
    const uint32_t compression = Read32(info + 16);
    uint32_t paletteSize = Read32(info + 32);
    if (headerSize < infoHeaderSize || fileWidth <= 0 || fileHeight == 0 || compression != uncompressed)
        return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return false;
    if (bits <= 8 && (paletteSize == 0 || paletteSize > (1u << bits)))
        paletteSize = 1u << bits;
    const bool topDown = fileHeight < 0;
    const int rows = topDown ? -fileHeight : fileHeight;
    if (fileWidth > largestSide || rows > largestSide)
        return false;
    const size_t stride = ((static_cast<size_t>(fileWidth) * bits + 31) / 32) * 4;
    const size_t paletteOffset = fileHeaderSize + headerSize;
    if (paletteOffset + (bits <= 8 ? size_t{paletteSize} * 4 : 0) > size || pixelOffset + stride * rows > size)
        return false;
    std::vector<Color> palette;
    for (uint32_t i = 0; bits <= 8 && i < paletteSize; ++i) {
        const uint8_t* entry = data + paletteOffset + i * 4;
        palette.push_back(Rgb(entry[2], entry[1], entry[0]));
    }
    std::vector<Color> decoded(static_cast<size_t>(fileWidth) * rows);
    for (int row = 0; row < rows; ++row) {
        const uint8_t* line = data + pixelOffset + stride * row;
        Color* out = decoded.data() + static_cast<size_t>(topDown ? row : rows - 1 - row) * fileWidth;
        if (bits > 8) {
            DecodeTrueColourRow(line, bits / 8, fileWidth, out);
        } else if (!DecodePaletteRow(line, bits, fileWidth, palette, out)) {
            return false;
        }
    }
    width = fileWidth;
    height = rows;
    pixels = std::move(decoded);
    return true;
}
