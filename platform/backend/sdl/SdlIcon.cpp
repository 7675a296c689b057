// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend/sdl/SdlIcon.h"

namespace {

// Turns one image of an icon file into top-down ARGB pixels. DecodeIcon lets ChooseEntry pick a
// directory entry, then wraps just that image's bytes in a second CByteReader, so header fields
// are read relative to the image's start. Its U8, U16 and U32 reads are little-endian and
// unchecked, so a caller must ask Has about the range first. Any failed check gives an empty
// IconPixels.
class CByteReader {
public:
    CByteReader(const uint8_t* data, size_t length) : data(data), length(length) {}

    // Subtracts instead of adding offset and count, so that a huge value from the file cannot wrap
    // round and pass.
    bool Has(size_t offset, size_t count) const { return offset <= length && count <= length - offset; }
    uint32_t U8(size_t offset) const { return data[offset]; }
    uint32_t U16(size_t offset) const { return U8(offset) | (U8(offset + 1) << 8); }
    uint32_t U32(size_t offset) const { return U16(offset) | (U16(offset + 2) << 16); }

private:
    const uint8_t* data;
    size_t length;
};

constexpr size_t DirectoryHeaderSize = 6;
constexpr size_t DirectoryEntrySize = 16;
constexpr size_t InfoHeaderMinimumSize = 40;
constexpr uint32_t PngSignature = 0x474E5089;  // "\x89PNG" read as a little-endian word

// Bytes per row, padded to a multiple of four: 17 pixels of 24 bits are 408 bits, which give 13
// words or 52 bytes.
size_t RowStride(uint32_t width, uint32_t bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

// The entry to decode: the one of the wanted width, else the widest.
bool ChooseEntry(const CByteReader& in, int size, size_t& offset, size_t& length)
{
    if (!in.Has(0, DirectoryHeaderSize) || in.U16(0) != 0 || in.U16(2) != 1)
        return false;
    uint32_t count = in.U16(4);
    int bestWidth = -1;
    for (uint32_t i = 0; i < count; ++i) {
        size_t entry = DirectoryHeaderSize + i * DirectoryEntrySize;
        if (!in.Has(entry, DirectoryEntrySize))
            return false;
        // The width is a single byte, so 0 stands for 256.
        int width = in.U8(entry) == 0 ? 256 : int(in.U8(entry));
        // An exact match ends the search, and among equal widths the first stays. Wanting 32 from
        // widths 16, 48, 32 takes each in turn and ends on 32; from 16, 48, 24 it stays on 48.
        bool better = bestWidth != size && (width == size || width > bestWidth);
        if (better) {
            bestWidth = width;
            length = in.U32(entry + 8);
            offset = in.U32(entry + 12);
        }
    }
    return bestWidth > 0;
}

uint32_t ColourAt(const CByteReader& in, size_t row, uint32_t x, uint32_t bits, size_t palette)
{
    if (bits == 32 || bits == 24) {
        size_t at = row + x * (bits / 8);
        uint32_t rgb = (in.U8(at + 2) << 16) | (in.U8(at + 1) << 8) | in.U8(at);
        return bits == 32 ? rgb | (in.U8(at + 3) << 24) : rgb;
    }
    // Leftmost pixels sit in a byte's highest bits. With 4 bits, x = 2 starts at bit 8 and takes
    // byte 1 shifted by 4; x = 3 takes the same byte unshifted.
    uint32_t bitOffset = x * bits;
    uint32_t index = (in.U8(row + bitOffset / 8) >> (8 - bits - bitOffset % 8)) & ((1u << bits) - 1);
    size_t at = palette + index * 4;
    return (in.U8(at + 2) << 16) | (in.U8(at + 1) << 8) | in.U8(at);
}

}  // namespace

IconPixels DecodeIcon(const uint8_t* data, size_t length, int size)
{
    CByteReader in(data, length);
    size_t offset = 0;
    size_t imageLength = 0;
    if (!data || !ChooseEntry(in, size, offset, imageLength) || !in.Has(offset, imageLength) ||
        imageLength < InfoHeaderMinimumSize)
        return {};
    CByteReader image(data + offset, imageLength);
    if (image.U32(0) == PngSignature)
        return {};
    uint32_t headerSize = image.U32(0);
    uint32_t width = image.U32(4);
    uint32_t height = image.U32(8) / 2;  // colour image and mask stacked
    uint32_t bits = image.U16(14);
    uint32_t compression = image.U32(16);
    uint32_t paletteCount = image.U32(32);
    bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
    if (headerSize < InfoHeaderMinimumSize || headerSize > imageLength || !knownDepth || compression != 0 || width == 0 || height == 0 ||
        width > 256 || height > 256)
        return {};
    // A count of zero means a full palette: 16 entries at 4 bits, so the pixels start 64 bytes
    // after the header.
    if (bits <= 8 && paletteCount == 0)
        paletteCount = 1u << bits;
    size_t palette = headerSize;
    size_t colours = palette + (bits <= 8 ? paletteCount * 4 : 0);
    size_t colourStride = RowStride(width, bits);
    size_t mask = colours + colourStride * height;
    size_t maskStride = RowStride(width, 1);
    if (bits <= 8 && paletteCount > (1u << bits))
        return {};
    // One check covers the colour and mask rows together, which lets the loop below read them
    // without checking each pixel.
    if (!image.Has(colours, colourStride * height + maskStride * height))
        return {};

    IconPixels result;
    result.width = int(width);
    result.height = int(height);
    result.argb.resize(size_t(width) * height);
    std::vector<bool> opaque(result.argb.size());
    bool ownAlpha = false;
    for (uint32_t y = 0; y < height; ++y) {
        size_t row = colours + (height - 1 - y) * colourStride;  // rows are stored bottom up
        size_t maskRow = mask + (height - 1 - y) * maskStride;
        for (uint32_t x = 0; x < width; ++x) {
            size_t i = size_t(y) * width + x;
            // A set mask bit means transparent; the highest bit is the leftmost pixel.
            opaque[i] = ((image.U8(maskRow + x / 8) >> (7 - x % 8)) & 1) == 0;
            uint32_t colour = ColourAt(image, row, x, bits, palette);
            if (bits != 32)
                colour = opaque[i] ? colour | 0xFF000000u : 0;
            // A single pixel with nonzero alpha is enough to keep the image's own alpha and leave
            // the mask unused for 32-bit images.
            ownAlpha = ownAlpha || (colour >> 24) != 0;
            result.argb[i] = colour;
        }
    }
    // 32-bit images normally carry their own alpha; old ones leave it zero
    // and rely on the mask alone.
    if (!ownAlpha) {
        for (size_t i = 0; i < opaque.size(); ++i)
            result.argb[i] |= opaque[i] ? 0xFF000000u : 0;
    }
    return result;
}
