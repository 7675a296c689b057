// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend/sdl/SdlIcon.h"

#include <gtest/gtest.h>

#include <functional>

#include "res/EmbeddedResources.h"

namespace {

// Writes the low byte first, as icon files store their numbers, and drops bits above the
// sixteenth: 0x0102 becomes 02 01.
void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    // The low half goes first, which keeps the whole number little-endian: 40 becomes 28 00 00 00.
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// A square image described by functions of x and y, with y counted from the top; ImageBytes turns
// the rows over when it writes them.
struct TestImage {
    int size;
    int bits;  // 4 or 32
    std::function<uint32_t(int x, int y)> pixel;  // 4 bits: palette index; 32 bits: ARGB
    std::function<bool(int x, int y)> transparent;
};

// The bitmap image of one icon entry: header with doubled height, palette,
// colour rows and mask rows, both bottom up.
std::vector<uint8_t> ImageBytes(const TestImage& image)
{
    std::vector<uint8_t> out;
    Put32(out, 40);
    Put32(out, uint32_t(image.size));
    Put32(out, uint32_t(image.size * 2));
    Put16(out, 1);
    Put16(out, uint32_t(image.bits));
    // The fields so far take 16 bytes; these six zeros add 24 and fill the header to the 40 bytes
    // it declares.
    for (int i = 0; i < 6; ++i)
        Put32(out, 0);
    if (image.bits == 4) {
        for (uint32_t i = 0; i < 16; ++i)
            Put32(out, i * 0x101010);  // grey ramp: index i is 0xii0ii0i0-ish
    }
    // Rows are padded to whole groups of 4 bytes. A 16-pixel mask row needs 2 bytes but takes 4; a
    // 48-pixel row at 4 bits needs 24 and takes 24.
    size_t colourStride = size_t((image.size * image.bits + 31) / 32 * 4);
    size_t maskStride = size_t((image.size + 31) / 32 * 4);
    for (int y = image.size - 1; y >= 0; --y) {
        std::vector<uint8_t> row(colourStride);
        for (int x = 0; x < image.size; ++x) {
            uint32_t v = image.pixel(x, y);
            // With 4 bits two pixels share a byte, the left one in the high half, so x = 5 goes to
            // the low half of byte 2. With 32 bits the ARGB value is stored low byte first, as
            // blue, green, red, alpha.
            if (image.bits == 4)
                row[size_t(x / 2)] |= uint8_t(v << (x % 2 == 0 ? 4 : 0));
            else
                for (int b = 0; b < 4; ++b)
                    row[size_t(x * 4 + b)] = uint8_t(v >> (8 * b));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = image.size - 1; y >= 0; --y) {
        std::vector<uint8_t> row(maskStride);
        // The leftmost pixel is the highest bit of a mask byte: x = 9 sets 0x40 in byte 1. A set
        // bit means transparent.
        for (int x = 0; x < image.size; ++x)
            if (image.transparent(x, y))
                row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// The images are built before the directory, because each entry states the size and the offset of
// its image.
std::vector<uint8_t> IcoFile(const std::vector<TestImage>& images)
{
    std::vector<std::vector<uint8_t>> blobs;
    for (const TestImage& image : images)
        blobs.push_back(ImageBytes(image));
    std::vector<uint8_t> out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, uint32_t(images.size()));
    // The first image follows the 6-byte header and one 16-byte entry per image: 54 for three
    // images. The offset then grows by each image's size, so the images must be appended in the
    // order of their entries.
    uint32_t offset = uint32_t(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        out.push_back(uint8_t(images[i].size));
        out.push_back(uint8_t(images[i].size));
        out.push_back(0);
        out.push_back(0);
        Put16(out, 1);
        Put16(out, uint32_t(images[i].bits));
        Put32(out, uint32_t(blobs[i].size()));
        Put32(out, offset);
        offset += uint32_t(blobs[i].size());
    }
    for (const auto& blob : blobs)
        out.insert(out.end(), blob.begin(), blob.end());
    return out;
}

// The opaque colour expected for a palette index, matching the ramp in ImageBytes: index 5 gives
// 0xFF505050.
uint32_t Grey(uint32_t index) { return 0xFF000000u | index * 0x101010; }

TestImage Palettised(int size)
{
    // Index by column, top row transparent: shows both row order and the mask.
    return {size, 4, [](int x, int) { return uint32_t(x % 16); }, [](int, int y) { return y == 0; }};
}

}  // namespace

TEST(SdlIcon, DecodesThePalettisedImageOfTheWantedSize)
{
    // The wanted size stands in the middle, so taking simply the first, the last or the widest
    // image would fail.
    std::vector<uint8_t> file = IcoFile({Palettised(16), Palettised(32), Palettised(48)});
    IconPixels icon = DecodeIcon(file.data(), file.size(), 32);
    ASSERT_EQ(icon.width, 32);
    ASSERT_EQ(icon.height, 32);
    EXPECT_EQ(icon.argb[0], 0u);  // top row masked out
    EXPECT_EQ(icon.argb[31], 0u);
    EXPECT_EQ(icon.argb[32 * 1 + 0], Grey(0));
    EXPECT_EQ(icon.argb[32 * 1 + 5], Grey(5));
    // Column 17 has index 17 % 16 = 1. Row 31 is the bottom one; with the rows upside down it
    // would be the transparent row.
    EXPECT_EQ(icon.argb[32 * 31 + 17], Grey(1));
}

TEST(SdlIcon, FallsBackToTheWidestImage)
{
    // No image is 32 wide, and the 48 stands first, so neither the last nor the smallest will do.
    std::vector<uint8_t> file = IcoFile({Palettised(48), Palettised(16)});
    EXPECT_EQ(DecodeIcon(file.data(), file.size(), 32).width, 48);
}

TEST(SdlIcon, ThirtyTwoBitImagesKeepTheirAlphaOrUseTheMask)
{
    // Half-transparent red on the left and opaque green on the right; both alpha values must come
    // through unchanged.
    TestImage withAlpha{8, 32, [](int x, int) { return x < 4 ? 0x80FF0000u : 0xFF00FF00u; },
                        [](int, int) { return false; }};
    std::vector<uint8_t> file = IcoFile({withAlpha});
    IconPixels icon = DecodeIcon(file.data(), file.size(), 8);
    ASSERT_EQ(icon.argb.size(), 64u);
    EXPECT_EQ(icon.argb[0], 0x80FF0000u);
    EXPECT_EQ(icon.argb[7], 0xFF00FF00u);

    // Alpha is zero in all pixels here, so it has to come from the mask: column 0 is masked and
    // stays at alpha 0, while the others become opaque.
    TestImage maskOnly{8, 32, [](int, int) { return 0x000000FFu; }, [](int x, int) { return x == 0; }};
    file = IcoFile({maskOnly});
    icon = DecodeIcon(file.data(), file.size(), 8);
    ASSERT_EQ(icon.argb.size(), 64u);
    EXPECT_EQ(icon.argb[0], 0x000000FFu);
    EXPECT_EQ(icon.argb[1], 0xFF0000FFu);
}

TEST(SdlIcon, DamagedOrUnsupportedFilesGiveNothing)
{
    std::vector<uint8_t> file = IcoFile({Palettised(32)});
    // The mask rows come last in the file, so losing a single byte already makes the image
    // incomplete. Ten bytes do not even hold the header and one entry, which take 22.
    EXPECT_TRUE(DecodeIcon(file.data(), file.size() - 1, 32).IsEmpty());  // mask cut short
    EXPECT_TRUE(DecodeIcon(file.data(), 10, 32).IsEmpty());               // directory cut short
    EXPECT_TRUE(DecodeIcon(nullptr, 0, 32).IsEmpty());

    std::vector<uint8_t> png = file;
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // Byte 22 is where the only image starts, after 6 + 16 bytes, so the PNG signature takes the
    // place of the bitmap header while the directory stays valid.
    std::copy(std::begin(signature), std::end(signature), png.begin() + 22);
    EXPECT_TRUE(DecodeIcon(png.data(), png.size(), 32).IsEmpty());

    std::vector<uint8_t> notIcon = file;
    notIcon[2] = 2;  // a cursor file
    EXPECT_TRUE(DecodeIcon(notIcon.data(), notIcon.size(), 32).IsEmpty());
}

TEST(SdlIcon, TheProgramIconHasAThirtyTwoPixelImage)
{
    const EmbeddedResource* resource = FindEmbeddedResource("ICON", 128);
    // The skip also leaves the test body, so the null pointer is not used below.
    if (!resource)
        GTEST_SKIP() << "no icon 128 among the resources yet";
    IconPixels icon = DecodeIcon(resource->data, resource->size, 32);
    EXPECT_EQ(icon.width, 32);
    EXPECT_EQ(icon.height, 32);
}
