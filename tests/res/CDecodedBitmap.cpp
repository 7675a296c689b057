// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CDecodedBitmap.h"

namespace {

uint16_t Read16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

uint32_t Read32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

constexpr size_t FileHeaderSize = 14;
constexpr size_t InfoHeaderSize = 40;

}  // namespace

CDecodedBitmap::CDecodedBitmap(const unsigned char* data, size_t size)
{
    if (ReadHeaders(data, size))
        ReadPixels(data, size);
}

bool CDecodedBitmap::ReadHeaders(const unsigned char* data, size_t size)
{
    if (size < FileHeaderSize + InfoHeaderSize || data[0] != 'B' || data[1] != 'M') {
        error = "no BM file header";
        return false;
    }
    fileSizeField = Read32(data + 2);
    dataOffset = Read32(data + 10);
    const unsigned char* info = data + FileHeaderSize;
    headerSize = Read32(info);
    width = static_cast<int32_t>(Read32(info + 4));
    height = static_cast<int32_t>(Read32(info + 8));
    planes = Read16(info + 12);
    bitCount = Read16(info + 14);
    compression = Read32(info + 16);
    const uint32_t colorsUsed = Read32(info + 32);
    if (headerSize != InfoHeaderSize || planes != 1 || compression != 0) {
        error = "not an uncompressed bitmap with a BITMAPINFOHEADER";
        return false;
    }
    if (width <= 0 || height <= 0) {
        error = "not a bottom-up bitmap of positive size";
        return false;
    }
    if (bitCount == 8) {
        paletteEntries = colorsUsed == 0 ? 256 : colorsUsed;
        if (paletteEntries > 256) {
            error = "palette larger than 256 colours";
            return false;
        }
    } else if (bitCount != 24) {
        error = "neither 8 nor 24 bits per pixel";
        return false;
    }
    const size_t stride = (static_cast<size_t>(width) * bitCount + 31) / 32 * 4;
    if (dataOffset != FileHeaderSize + InfoHeaderSize + 4 * paletteEntries ||
        dataOffset + stride * static_cast<size_t>(height) != size || fileSizeField != size) {
        error = "offsets and sizes do not add up to the file";
        return false;
    }
    return true;
}

void CDecodedBitmap::ReadPixels(const unsigned char* data, size_t)
{
    const unsigned char* palette = data + FileHeaderSize + InfoHeaderSize;
    const size_t stride = (static_cast<size_t>(width) * bitCount + 31) / 32 * 4;
    pixels.resize(static_cast<size_t>(width) * height);
    for (int32_t y = 0; y < height; ++y) {
        // Rows are stored from the bottom up.
        const unsigned char* row = data + dataOffset + stride * static_cast<size_t>(height - 1 - y);
        for (int32_t x = 0; x < width; ++x) {
            const unsigned char* bgr = row + 3 * x;
            if (bitCount == 8) {
                if (row[x] >= paletteEntries) {
                    error = "pixel outside the palette";
                    pixels.clear();
                    return;
                }
                bgr = palette + 4 * row[x];
            }
            pixels[static_cast<size_t>(y) * width + x] = {bgr[2], bgr[1], bgr[0]};
        }
    }
}
