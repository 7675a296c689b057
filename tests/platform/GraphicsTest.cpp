// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/FontCatalog.h"
#include "platform/gfx/PngWriter.h"
#include "platform/gfx/Screen.h"
#include "platform/window/WindowDC.h"
#include "tests/platform/HeadlessTest.h"

namespace {
// Draws into headless windows and reads the result back from the screen's pixels, covering bitmap
// copies, clipping, text placement, font lookup and the PNG writer. Bitmap tests build their own
// BMP bytes in memory and compare the screen with the formula that filled the image. Text tests
// search an area for pixels of a wanted colour and check the box around them. Tests that draw on a
// window first pump the pending messages, so that its own painting is done before theirs.
void Put16(std::vector<uint8_t>& out, size_t at, uint32_t value)
{
    out[at] = value & 0xFF;
    out[at + 1] = (value >> 8) & 0xFF;
}

// Low half first, which together with Put16 gives the little-endian order BMP headers use: 1078
// (0x0436) is stored as 36 04 00 00.
void Put32(std::vector<uint8_t>& out, size_t at, uint32_t value)
{
    Put16(out, at, value & 0xFFFF);
    Put16(out, at + 2, value >> 16);
}

// An uncompressed bottom-up BMP; `pixel` gives a palette index (8 bits) or a
// colour (24 bits) for each point, top row first.
std::vector<uint8_t> MakeBmp(int width, int height, int bits, const std::vector<Color>& palette,
                             const std::function<uint32_t(int, int)>& pixel)
{
    // BMP rows are padded to a multiple of four bytes. Three pixels of 8 bits give (24 + 31) / 32
    // = 1 word, 4 bytes; five pixels of 24 bits give 4 words, 16 bytes, of which 15 hold colour.
    const size_t stride = ((width * bits + 31) / 32) * 4;
    const size_t paletteBytes = palette.size() * 4;
    // File header, info header, then palette: pixels start at byte 54 without a palette and at
    // 1078 with 256 entries.
    const size_t offset = 14 + 40 + paletteBytes;
    // Zero filling matters: header fields not set below, such as the compression at byte 30, and
    // the row padding keep the value 0.
    std::vector<uint8_t> out(offset + stride * height, 0);
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, static_cast<uint32_t>(out.size()));
    Put32(out, 10, static_cast<uint32_t>(offset));
    Put32(out, 14, 40);
    Put32(out, 18, width);
    // A positive height tells the reader that the rows are stored bottom-up.
    Put32(out, 22, height);
    Put16(out, 26, 1);
    Put16(out, 28, bits);
    Put32(out, 46, static_cast<uint32_t>(palette.size()));
    for (size_t i = 0; i < palette.size(); ++i) {
        // A palette entry is blue, green, red and a reserved byte, so the low byte of a Color is
        // its blue; the fourth byte stays 0.
        out[54 + i * 4] = palette[i] & 0xFF;
        out[54 + i * 4 + 1] = (palette[i] >> 8) & 0xFF;
        out[54 + i * 4 + 2] = (palette[i] >> 16) & 0xFF;
    }
    for (int y = 0; y < height; ++y) {
        // The top row goes last in the file: with height 2, y = 0 lands one stride after the
        // offset and y = 1 right at it.
        uint8_t* row = out.data() + offset + stride * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const uint32_t value = pixel(x, y);
            if (bits == 8) {
                row[x] = static_cast<uint8_t>(value);
            } else {
                row[x * 3] = value & 0xFF;
                row[x * 3 + 1] = (value >> 8) & 0xFF;
                row[x * 3 + 2] = (value >> 16) & 0xFF;
            }
        }
    }
    return out;
}

struct BmpCase {
    const char* name;
    int width;
    int height;
    int bits;
};

// The TEST_F test on this fixture runs without a parameter, so GetParam may be called only from
// TEST_P bodies.
class BitmapBlitTest : public HeadlessTest, public ::testing::WithParamInterface<BmpCase> {};

// Gives each pixel of the test images its own colour, so a shifted or flipped copy shows. At 8
// bits the index is x + 3 * y, which numbers a 3 x 2 image 0 to 5: point (2, 1) is index 5, red
// 50. At 24 bits point (4, 2) is red 160, green 120, blue 7. Larger images must keep x * 40 and y
// * 60 within a byte for the colours to stay distinct.
Color Expected(int bits, int x, int y)
{
    return bits == 8 ? Rgb(static_cast<uint8_t>(10 * (x + 3 * y)), 0, 200) : Rgb(static_cast<uint8_t>(x * 40),
                                                                                static_cast<uint8_t>(y * 60), 7);
}

// The box means something only while any is true; callers check that first.
struct InkBox {
    CRect box;
    bool any = false;
};

// Where pixels satisfying `ink` lie within `area` of the screen.
template <typename Test>
InkBox FindInk(const CRect& area, Test ink)
{
    InkBox found;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (!ink(Screen::Instance().PixelAt(x, y)))
                continue;
            // The first match starts the box, so the default rectangle never enters a union. Each
            // pixel counts as a 1 x 1 rectangle, which makes right and bottom exclusive.
            found.box = found.any ? found.box.Union({x, y, x + 1, y + 1}) : CRect{x, y, x + 1, y + 1};
            found.any = true;
        }
    }
    return found;
}
}  // namespace

TEST_P(BitmapBlitTest, CopiesOpaqueAtItsExactSize)
{
    const BmpCase& c = GetParam();
    std::vector<Color> palette;
    // The depth is part of the loop condition, so a 24-bit case leaves the palette empty. Red
    // wraps from entry 26 on (260 becomes 4), but the image uses only entries 0 to 5.
    for (int i = 0; i < 256 && c.bits == 8; ++i)
        palette.push_back(Rgb(static_cast<uint8_t>(10 * i), 0, 200));
    const auto bytes = MakeBmp(c.width, c.height, c.bits, palette, [&](int x, int y) {
        return c.bits == 8 ? static_cast<uint32_t>(x + 3 * y) : Expected(24, x, y);
    });
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadFromBmp(bytes.data(), bytes.size()));
    EXPECT_EQ(bitmap.GetSize(), (CSize{c.width, c.height}));

    CProbeWnd board;
    ASSERT_TRUE(board.CreateTopLevel({0, 0, 240, 320}));
    // Lets the board paint itself now; a paint still pending could later cover the copied pixels.
    CMessageLoop::PumpPending();
    CClientDC dc(&board);
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&dc));
    CBitmap* previous = memory.SelectObject(&bitmap);
    EXPECT_EQ(previous, nullptr);
    ASSERT_TRUE(dc.BitBlt(20, 30, bitmap.Width(), bitmap.Height(), &memory, 0, 0, SrcCopy));
    memory.SelectObject(previous);

    // Goes one pixel beyond the image on each side, so that a copy one row or column too large is
    // caught.
    for (int y = -1; y <= c.height; ++y) {
        for (int x = -1; x <= c.width; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < c.width && y < c.height;
            EXPECT_EQ(Screen::Instance().PixelAt(20 + x, 30 + y), inside ? Expected(c.bits, x, y) : White)
                << "at " << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, BitmapBlitTest,
                         ::testing::Values(BmpCase{"palettised", 3, 2, 8}, BmpCase{"truecolour", 5, 3, 24}),
                         [](const auto& info) { return std::string(info.param.name); });

// A copy reaching past its source copies only what the source holds, and
// only where the target window shows.
TEST_F(BitmapBlitTest, CopiesOnlyWhatTheSourceHoldsWhereTheWindowShows)
{
    const auto bytes = MakeBmp(6, 4, 24, {}, [](int x, int y) { return Expected(24, x, y); });
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadFromBmp(bytes.data(), bytes.size()));
    CProbeWnd board;
    ASSERT_TRUE(board.CreateTopLevel({0, 0, 240, 320}));
    CProbeWnd popup;
    ASSERT_TRUE(popup.CreateTopLevel({13, 0, 240, 320}));  // covers x >= 13
    CMessageLoop::PumpPending();
    CClientDC dc(&board);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    memory.SelectObject(&bitmap);
    // Source from (2, -1), 10 x 10: only columns 2-5 and rows 0-3 exist.
    ASSERT_TRUE(dc.BitBlt(10, 20, 10, 10, &memory, 2, -1, SrcCopy));
    for (int y = 20; y < 30; ++y) {
        for (int x = 10; x < 20; ++x) {
            // Maps a screen point back to its source pixel: x = 10 is column 2, and y = 20 is row
            // -1, which does not exist, so the first copied line is y = 21.
            const int sx = x - 10 + 2;
            const int sy = y - 20 - 1;
            // Column 5 would land on x = 13, under the popup, so columns 2 to 4 and rows 0 to 3
            // are what shows.
            const bool copied = sx < 6 && sy >= 0 && sy < 4 && x < 13;
            EXPECT_EQ(Screen::Instance().PixelAt(x, y), copied ? Expected(24, sx, sy) : White)
                << "at " << x << ", " << y;
        }
    }
}

TEST(BitmapTest, RefusesWhatItCannotRead)
{
    const auto good = MakeBmp(2, 2, 24, {}, [](int, int) { return 0u; });
    CBitmap bitmap;
    // A 2 x 2 image has 8-byte rows with 2 bytes of padding, so even a missing padding byte must
    // be refused.
    EXPECT_FALSE(bitmap.LoadFromBmp(good.data(), good.size() - 1));  // truncated
    auto compressed = good;
    compressed[30] = 1;  // run-length encoded
    EXPECT_FALSE(bitmap.LoadFromBmp(compressed.data(), compressed.size()));
    EXPECT_FALSE(bitmap.LoadBitmap(-12345));
    EXPECT_FALSE(bitmap.IsLoaded());
}

using DrawingTest = HeadlessTest;

TEST_F(DrawingTest, AWindowDrawsOnlyWhereItShows)
{
    CProbeWnd board;
    ASSERT_TRUE(board.CreateTopLevel({0, 0, 240, 320}));
    CProbeWnd key;
    ASSERT_TRUE(key.CreateChild(&board, {10, 10, 50, 50}, 1000));
    CProbeWnd popup;
    ASSERT_TRUE(popup.CreateTopLevel({100, 100, 200, 200}));
    CMessageLoop::PumpPending();
    const Color red = Rgb(255, 0, 0);
    // The fill spans the whole board, yet pixels belonging to the child and to the popup must keep
    // their white.
    CClientDC(&board).FillSolidRect({0, 0, 240, 320}, red);
    const Screen& screen = Screen::Instance();
    EXPECT_EQ(screen.PixelAt(5, 5), red);
    EXPECT_EQ(screen.PixelAt(20, 20), White);    // the key
    EXPECT_EQ(screen.PixelAt(150, 150), White);  // the popup above
    EXPECT_EQ(screen.PixelAt(239, 319), red);
    // A paint surface is clipped to the invalid part.
    board.InvalidateRect({0, 0, 8, 8}, true);
    CMessageLoop::PumpPending();
    EXPECT_EQ(board.paintClips.back(), (CRect{0, 0, 8, 8}));
    EXPECT_EQ(screen.PixelAt(5, 5), White);
    // Just outside the 8 x 8 invalid part and just before the child at 10, so the earlier red must
    // survive the repaint.
    EXPECT_EQ(screen.PixelAt(9, 9), red);
}

// A known face decides the family by itself; for an unknown one the pitch argument chooses between
// serif and sans. The cell may fall short of the requested height by up to 2 pixels but must not
// exceed it: 22 to 24 for 24.
TEST_F(DrawingTest, FacesResolveToTheInstalledFamiliesAndCellHeightsFit)
{
    EXPECT_EQ(CFontCatalog::FamilyFor("Arial", PitchFamilySwiss), "Liberation Sans");
    EXPECT_EQ(CFontCatalog::FamilyFor("System", 0), "Liberation Sans");
    EXPECT_EQ(CFontCatalog::FamilyFor("Times New Roman", 0), "Liberation Serif");
    EXPECT_EQ(CFontCatalog::FamilyFor("No Such Face", 0x10), "Liberation Serif");
    EXPECT_EQ(CFontCatalog::FamilyFor("No Such Face", PitchFamilySwiss), "Liberation Sans");
    for (int height : {24, 32}) {
        CFont font;
        ASSERT_TRUE(font.CreateFont(height, 0, 0, 0, FontWeight::Bold, false, false, false, 0, 0, 0, 0,
                                    PitchFamilySwiss, "Arial"));
        EXPECT_LE(font.CellHeight(), height);
        EXPECT_GE(font.CellHeight(), height - 2);
    }
}

// The packaged files are a shortcut past fontconfig: they must be the files
// fontconfig itself would choose for every family and style.
TEST(FontCatalogTest, PackagedFilesAreTheOnesFontconfigMatches)
{
    for (const char* family : {"Liberation Sans", "Liberation Serif", "Liberation Mono", "DejaVu Sans"}) {
        // Counts through the two style bits: 0 plain, 1 bold, 2 italic, 3 both.
        for (int style = 0; style < 4; ++style) {
            const bool bold = style & 1;
            const bool italic = style & 2;
            SCOPED_TRACE(std::string(family) + (bold ? " bold" : "") + (italic ? " italic" : ""));
            const std::string packaged = CFontCatalog::PackagedFile(family, bold, italic);
            // DejaVu's slanted files come with fonts-dejavu-extra, which the
            // program does not depend on; without them fontconfig is asked.
            if (packaged.empty() && italic && std::string(family) == "DejaVu Sans")
                continue;
            ASSERT_FALSE(packaged.empty());
            EXPECT_EQ(packaged, CFontCatalog::Instance().MatchedFile(family, bold, italic));
        }
    }
    EXPECT_EQ(CFontCatalog::PackagedFile("No Such Family", false, false), "");
}

TEST_F(DrawingTest, TextGoesRightAndVerticallyCentredInItsColour)
{
    CProbeWnd board;
    ASSERT_TRUE(board.CreateTopLevel({0, 0, 240, 320}));
    CMessageLoop::PumpPending();
    CClientDC dc(&board);
    CFont font;
    ASSERT_TRUE(font.CreateFont(32, 0, 0, 0, FontWeight::Bold, false, false, false, 0, 0, 0, 0, PitchFamilySwiss,
                                "Arial"));
    CFont* previous = dc.SelectObject(&font);
    const Color blue = Rgb(0, 0, 255);
    dc.SetTextColor(blue);
    const CRect box{180, 223, 225, 250};
    dc.DrawText("42", box, TextFormat::Right | TextFormat::VCenter);
    // The font is declared after dc and is destroyed before it, so it must be deselected first.
    dc.SelectObject(previous);

    // The searched area is wider than the box on all sides, so that text spilling out of it is
    // found too.
    const InkBox ink = FindInk({150, 200, 240, 280}, [](Color c) { return c != White; });
    ASSERT_TRUE(ink.any);
    EXPECT_GE(ink.box.left, box.left);
    EXPECT_LE(ink.box.right, box.right);
    // A glyph may leave a little space at its right edge, hence up to 3 pixels of slack; the
    // vertical centre gets the same, as digits do not fill the font's cell evenly.
    EXPECT_GE(ink.box.right, box.right - 3);
    EXPECT_GE(ink.box.top, box.top);
    EXPECT_LE(ink.box.bottom, box.bottom);
    EXPECT_NEAR((ink.box.top + ink.box.bottom) / 2.0, (box.top + box.bottom) / 2.0, 3.0);
    EXPECT_TRUE(FindInk(box, [blue](Color c) { return c == blue; }).any);
}

TEST_F(DrawingTest, TextLinesBreakAtLineBreaksAndWords)
{
    CDC measure;
    // With CalcRect, DrawText returns the height of the text, here the unit for the checks below;
    // no window is needed.
    const int line = measure.DrawText("1", {0, 0, 200, 100}, TextFormat::CalcRect);
    ASSERT_GT(line, 0);
    EXPECT_EQ(measure.DrawText("Look out!Your answer \nis out of range!", {0, 0, 200, 100}, TextFormat::CalcRect),
              2 * line);
    // SingleLine makes the line break count for nothing in the height.
    EXPECT_EQ(measure.DrawText("a\nb", {0, 0, 200, 100}, TextFormat::SingleLine | TextFormat::CalcRect), line);
    // At 40 pixels wide no two of these words fit side by side, so the five words take five lines.
    EXPECT_EQ(measure.DrawText("one two three four five", {0, 0, 40, 100},
                               TextFormat::WordBreak | TextFormat::CalcRect),
              5 * line);
}

TEST_F(DrawingTest, OpaqueTextFillsItsBoxWithTheBackgroundColour)
{
    CProbeWnd dialog;
    ASSERT_TRUE(dialog.CreateTopLevel({0, 26, 240, 294}));
    CMessageLoop::PumpPending();
    CClientDC dc(&dialog);
    const Color yellow = Rgb(255, 255, 0);
    dc.SetBkColor(yellow);
    const CSize extent = dc.GetTextExtent("Sumbee 1.0");
    ASSERT_TRUE(dc.ExtTextOut(62, 135, TextOutOpaque, nullptr, "Sumbee 1.0"));
    const InkBox filled = FindInk({0, 26, 240, 294}, [](Color c) { return c != White; });
    ASSERT_TRUE(filled.any);
    // Drawing uses client coordinates and the window starts at screen row 26, so row 135 appears
    // at 161. The filled box must be exactly the measured extent, with no pixel changed outside
    // it.
    EXPECT_EQ(filled.box, CRect::FromSize(62, 135 + 26, extent.cx, extent.cy));
    EXPECT_EQ(Screen::Instance().PixelAt(62, 161), yellow);
}

TEST(PngWriterTest, WritesAPngOfTheScreenSize)
{
    const std::string path = ::testing::TempDir() + "/screen.png";
    std::vector<Color> pixels(240 * 320, Rgb(1, 2, 3));
    ASSERT_TRUE(WritePng(path, pixels.data(), 240, 320));
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Removed before the checks on the bytes, so that a failing one leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
    // PNG stores width at bytes 16 to 19 and height at 20 to 23, high byte first; the low two
    // bytes are enough here, 320 being 1 * 256 + 64.
    EXPECT_EQ((bytes[18] << 8) | bytes[19], 240);
    EXPECT_EQ((bytes[22] << 8) | bytes[23], 320);
}
