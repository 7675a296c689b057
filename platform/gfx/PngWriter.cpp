// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gfx/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <vector>

// Writes a block of pixels, stored row by row without padding, as an 8-bit RGB PNG, converting one
// row at a time through a small buffer. It returns false when the file cannot be opened, libpng
// reports an error or closing fails.
bool WritePng(const std::string& path, const Color* pixels, int width, int height)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    std::vector<png_byte> row(static_cast<size_t>(width) * 3);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, so one branch cleans up after failed
    // creation and failed writing alike. `row` is built earlier so that no jump skips its
    // destructor.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color color = pixels[y * width + x];
            // The casts keep the low byte: 0x00FF8040 is written as FF, 80, 40, and the top byte
            // is dropped.
            row[x * 3] = static_cast<png_byte>(color >> 16);
            row[x * 3 + 1] = static_cast<png_byte>(color >> 8);
            row[x * 3 + 2] = static_cast<png_byte>(color);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a write error may first show here.
    return std::fclose(file) == 0;
}
