// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ResourceTestSupport.h"
#include "res/ResourceIds.h"

namespace {

uint16_t Read16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

uint32_t Read32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

TEST(IconResourceTest, EmbedsOnlyTheProgramIcon)
{
    EXPECT_EQ(EmbeddedIds("ICON"), (std::set<int32_t>{Icon::Application}));
}

// An icon group of two 16-colour images, 32 and 16 pixels square, each a
// BITMAPINFOHEADER of doubled height, 16 palette entries, 4-bit colour rows
// and a 1-bit transparency mask.
TEST(IconResourceTest, HoldsA32AndA16PixelSixteenColourImage)
{
    const EmbeddedResource* icon = FindEmbeddedResource("ICON", Icon::Application);
    ASSERT_NE(icon, nullptr);
    const unsigned char* d = icon->data;
    ASSERT_GE(icon->size, 6u + 2 * 16);
    EXPECT_EQ(Read16(d), 0);
    EXPECT_EQ(Read16(d + 2), 1) << "type icon";
    ASSERT_EQ(Read16(d + 4), 2) << "image count";
    const int32_t sizes[2] = {32, 16};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(testing::Message() << "image " << i + 1);
        const unsigned char* entry = d + 6 + 16 * i;
        const int32_t side = sizes[i];
        EXPECT_EQ(entry[0], side);
        EXPECT_EQ(entry[1], side);
        EXPECT_EQ(entry[2], 16) << "colour count";
        EXPECT_EQ(Read16(entry + 4), 1) << "planes";
        EXPECT_EQ(Read16(entry + 6), 4) << "bits per pixel";
        const uint32_t bytes = Read32(entry + 8);
        const uint32_t offset = Read32(entry + 12);
        const uint32_t colourRows = static_cast<uint32_t>(side * 4 + 31) / 32 * 4 * side;
        const uint32_t maskRows = static_cast<uint32_t>(side + 31) / 32 * 4 * side;
        EXPECT_EQ(bytes, 40 + 16 * 4 + colourRows + maskRows);
        ASSERT_LE(offset + bytes, icon->size);
        const unsigned char* header = d + offset;
        EXPECT_EQ(Read32(header), 40u);
        EXPECT_EQ(static_cast<int32_t>(Read32(header + 4)), side);
        EXPECT_EQ(static_cast<int32_t>(Read32(header + 8)), 2 * side);
        EXPECT_EQ(Read16(header + 14), 4);
        EXPECT_EQ(Read32(header + 16), 0u) << "compression";
        // The disc leaves the corners transparent: the top-left mask bit of
        // the top row (stored last) is set.
        const unsigned char* topMaskRow = d + offset + bytes - static_cast<uint32_t>(side + 31) / 32 * 4;
        EXPECT_TRUE(topMaskRow[0] & 0x80);
    }
    EXPECT_EQ(Read32(d + 6 + 12), 6u + 2 * 16);
    EXPECT_EQ(Read32(d + 6 + 16 + 12), Read32(d + 6 + 12) + Read32(d + 6 + 8));
    EXPECT_EQ(Read32(d + 6 + 16 + 12) + Read32(d + 6 + 16 + 8), icon->size);
}

}  // namespace
