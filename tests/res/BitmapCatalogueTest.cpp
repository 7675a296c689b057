// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ResourceTestSupport.h"
#include "res/Catalogue.h"

namespace {

struct ListedBitmap {
    int32_t id, width, height, bitCount;
};

// Every picture of the program with its size and depth; the layouts place
// them by fixed pitches, so sizes are exact.
std::vector<ListedBitmap> ListedBitmaps()
{
    std::vector<ListedBitmap> list = {
        {Picture::ToolbarStrip, 80, 15, 8}, {Picture::MinusSign, 29, 40, 8}, {Picture::PlusSign, 29, 40, 8},
        {Picture::RulePiece, 29, 8, 24},    {Picture::FrowningFace, 27, 27, 8}, {Picture::SmilingFace, 27, 27, 8},
        {Picture::CountKeypad, 237, 80, 8}, {Picture::Banner, 240, 108, 8},   {Picture::CheckMark, 45, 42, 8},
        {Picture::Cross, 42, 42, 8},
    };
    for (int32_t id : Picture::OperandDigits)
        list.push_back({id, 29, 40, 24});
    for (int32_t id : Picture::AnswerDigits)
        list.push_back({id, 28, 40, 8});
    for (int32_t id : Picture::CountObjects)
        list.push_back({id, 60, 60, 8});
    return list;
}

TEST(BitmapCatalogueTest, EmbedsExactlyTheListedPictures)
{
    std::set<int32_t> listed;
    for (const ListedBitmap& bitmap : ListedBitmaps())
        listed.insert(bitmap.id);
    ASSERT_EQ(listed.size(), 43u);
    EXPECT_EQ(EmbeddedIds("BITMAP"), listed);
}

TEST(BitmapCatalogueTest, EveryPictureIsAnUncompressedBottomUpBitmapOfItsListedSizeAndDepth)
{
    for (const ListedBitmap& listed : ListedBitmaps()) {
        SCOPED_TRACE(testing::Message() << "bitmap " << listed.id);
        const CDecodedBitmap bitmap = LoadBitmap(listed.id);
        EXPECT_EQ(bitmap.error, "");
        EXPECT_EQ(bitmap.headerSize, 40u);
        EXPECT_EQ(bitmap.compression, 0u);
        EXPECT_EQ(bitmap.width, listed.width);
        EXPECT_EQ(bitmap.height, listed.height);
        EXPECT_EQ(bitmap.bitCount, listed.bitCount);
    }
}

bool Framed(int32_t id) { return id >= 166 && id <= 174; }

// Pictures drawn on the board sit on its white ground without visible edges;
// the framed Count pictures are white inside their frame.
TEST(BitmapCatalogueTest, BoardPicturesHaveAWhiteGround)
{
    for (const ListedBitmap& listed : ListedBitmaps()) {
        if (listed.id == Picture::Banner || listed.id == Picture::ToolbarStrip)
            continue;
        SCOPED_TRACE(testing::Message() << "bitmap " << listed.id);
        const CDecodedBitmap bitmap = LoadBitmap(listed.id);
        ASSERT_EQ(bitmap.error, "");
        const int32_t inset = Framed(listed.id) ? 1 : 0;
        const int32_t right = bitmap.width - 1 - inset;
        const int32_t bottom = bitmap.height - 1 - inset;
        for (auto [x, y] : {std::pair{inset, inset}, {right, inset}, {inset, bottom}, {right, bottom}})
            EXPECT_TRUE(bitmap.Pixel(x, y).IsWhite()) << "at " << x << ", " << y;
    }
}

TEST(BitmapCatalogueTest, BannerHasADarkBlueGround)
{
    const CDecodedBitmap banner = LoadBitmap(Picture::Banner);
    ASSERT_EQ(banner.error, "");
    for (auto [x, y] : {std::pair{0, 0}, {239, 0}, {0, 107}, {239, 107}}) {
        const Rgb ground = banner.Pixel(x, y);
        EXPECT_LT(ground.Brightness(), 100) << "at " << x << ", " << y;
        EXPECT_GT(ground.b, 2 * std::max(ground.r, ground.g)) << "at " << x << ", " << y;
    }
}

TEST(BitmapCatalogueTest, RulePieceIsALineTwoPixelsThickInRowsThreeAndFour)
{
    const CDecodedBitmap rule = LoadBitmap(Picture::RulePiece);
    ASSERT_EQ(rule.error, "");
    for (int32_t y = 0; y < rule.height; ++y) {
        const Rgb expected = (y == 3 || y == 4) ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
        for (int32_t x = 0; x < rule.width; ++x)
            ASSERT_EQ(rule.Pixel(x, y), expected) << "at " << x << ", " << y;
    }
}

// The colour that most of the picture's ink has, by family.
enum class Ink { Black, Blue, Red, Yellow, Other };

Ink Classify(Rgb c)
{
    if (c.Brightness() < 60 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 30)
        return Ink::Black;
    if (c.b > 150 && c.b > c.r + 80 && c.b > c.g + 60)
        return Ink::Blue;
    if (c.r > 150 && c.g < 90 && c.b < 90)
        return Ink::Red;
    if (c.r > 200 && c.g > 150 && c.b < 100)
        return Ink::Yellow;
    return Ink::Other;
}

Ink DominantInk(const CDecodedBitmap& bitmap)
{
    int counts[5] = {};
    for (int32_t y = 0; y < bitmap.height; ++y)
        for (int32_t x = 0; x < bitmap.width; ++x)
            if (!bitmap.Pixel(x, y).IsWhite())
                ++counts[static_cast<int>(Classify(bitmap.Pixel(x, y)))];
    return static_cast<Ink>(std::max_element(counts, counts + 5) - counts);
}

TEST(BitmapCatalogueTest, PicturesAreDrawnInTheirColours)
{
    std::vector<std::pair<int32_t, Ink>> cases = {
        {Picture::PlusSign, Ink::Black},     {Picture::MinusSign, Ink::Black}, {Picture::FrowningFace, Ink::Yellow},
        {Picture::SmilingFace, Ink::Yellow}, {Picture::CheckMark, Ink::Red},   {Picture::Cross, Ink::Red},
    };
    for (int32_t id : Picture::OperandDigits)
        cases.push_back({id, Ink::Black});
    for (int32_t id : Picture::AnswerDigits)
        cases.push_back({id, Ink::Blue});
    for (auto [id, ink] : cases) {
        const CDecodedBitmap bitmap = LoadBitmap(id);
        ASSERT_EQ(bitmap.error, "") << "bitmap " << id;
        EXPECT_EQ(DominantInk(bitmap), ink) << "bitmap " << id;
    }
}

// The ink of a figure as a mask cropped to its bounding box.
struct InkMask {
    int32_t width = 0, height = 0;
    std::vector<bool> ink;
    bool At(int32_t x, int32_t y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height && ink[static_cast<size_t>(y) * width + x];
    }
};

InkMask CroppedInk(const CDecodedBitmap& bitmap)
{
    int32_t left = bitmap.width, top = bitmap.height, right = -1, bottom = -1;
    auto isInk = [&](int32_t x, int32_t y) { return bitmap.Pixel(x, y).Brightness() < 150; };
    for (int32_t y = 0; y < bitmap.height; ++y)
        for (int32_t x = 0; x < bitmap.width; ++x)
            if (isInk(x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    InkMask mask;
    if (right < 0)
        return mask;
    mask.width = right - left + 1;
    mask.height = bottom - top + 1;
    for (int32_t y = top; y <= bottom; ++y)
        for (int32_t x = left; x <= right; ++x)
            mask.ink.push_back(isInk(x, y));
    return mask;
}

// Overlap of two masks as intersection over union, best of small shifts.
double Similarity(const InkMask& a, const InkMask& b)
{
    double best = 0;
    for (int32_t dx = -1; dx <= 1; ++dx) {
        for (int32_t dy = -1; dy <= 1; ++dy) {
            int both = 0, either = 0;
            for (int32_t y = -1; y <= std::max(a.height, b.height); ++y)
                for (int32_t x = -1; x <= std::max(a.width, b.width); ++x) {
                    const bool inA = a.At(x, y), inB = b.At(x + dx, y + dy);
                    both += inA && inB;
                    either += inA || inB;
                }
            if (either)
                best = std::max(best, static_cast<double>(both) / either);
        }
    }
    return best;
}

// The answer digits are the operand figures in blue, so each one must look
// most like the operand digit of the same value: picture 144 is a 9 and 145
// a 0, not the other way round.
TEST(BitmapCatalogueTest, EachAnswerDigitShowsTheFigureOfItsValue)
{
    std::vector<InkMask> operands;
    for (int32_t id : Picture::OperandDigits)
        operands.push_back(CroppedInk(LoadBitmap(id)));
    for (int digit = 0; digit < 10; ++digit) {
        const InkMask answer = CroppedInk(LoadBitmap(Picture::AnswerDigits[digit]));
        std::vector<double> scores;
        for (const InkMask& operand : operands)
            scores.push_back(Similarity(answer, operand));
        const auto best = std::max_element(scores.begin(), scores.end());
        EXPECT_EQ(best - scores.begin(), digit) << "answer picture " << Picture::AnswerDigits[digit];
        EXPECT_GT(*best, 0.75) << "answer picture " << Picture::AnswerDigits[digit];
    }
}

// Large figures: a digit fills most of its 40-pixel cell so that a child reads
// it at a glance.
TEST(BitmapCatalogueTest, DigitsFillTheirCells)
{
    for (int digit = 0; digit < 10; ++digit) {
        for (int32_t id : {Picture::OperandDigits[digit], Picture::AnswerDigits[digit]}) {
            const InkMask ink = CroppedInk(LoadBitmap(id));
            EXPECT_GE(ink.height, 30) << "bitmap " << id;
            EXPECT_GE(ink.width, digit == 1 ? 10 : 17) << "bitmap " << id;
        }
    }
}

}  // namespace
