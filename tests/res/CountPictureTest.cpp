// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "ResourceTestSupport.h"
#include "res/Catalogue.h"

namespace {

struct Box {
    int32_t left, top, right, bottom;  // inclusive
};

// Separate objects: 8-connected groups of non-white pixels inside the box.
int CountObjects(const CDecodedBitmap& bitmap, Box box)
{
    const int32_t width = box.right - box.left + 1;
    const int32_t height = box.bottom - box.top + 1;
    std::vector<bool> seen(static_cast<size_t>(width) * height);
    auto index = [&](int32_t x, int32_t y) { return static_cast<size_t>(y - box.top) * width + (x - box.left); };
    int objects = 0;
    for (int32_t y = box.top; y <= box.bottom; ++y) {
        for (int32_t x = box.left; x <= box.right; ++x) {
            if (seen[index(x, y)] || bitmap.Pixel(x, y).IsWhite())
                continue;
            ++objects;
            std::vector<std::pair<int32_t, int32_t>> stack = {{x, y}};
            seen[index(x, y)] = true;
            while (!stack.empty()) {
                auto [px, py] = stack.back();
                stack.pop_back();
                for (int32_t ny = py - 1; ny <= py + 1; ++ny)
                    for (int32_t nx = px - 1; nx <= px + 1; ++nx) {
                        if (nx < box.left || nx > box.right || ny < box.top || ny > box.bottom)
                            continue;
                        if (seen[index(nx, ny)] || bitmap.Pixel(nx, ny).IsWhite())
                            continue;
                        seen[index(nx, ny)] = true;
                        stack.push_back({nx, ny});
                    }
            }
        }
    }
    return objects;
}

bool IsBlack(Rgb c) { return c == Rgb{0, 0, 0}; }

bool FrameIsBlack(const CDecodedBitmap& bitmap, Box frame)
{
    for (int32_t x = frame.left; x <= frame.right; ++x)
        if (!IsBlack(bitmap.Pixel(x, frame.top)) || !IsBlack(bitmap.Pixel(x, frame.bottom)))
            return false;
    for (int32_t y = frame.top; y <= frame.bottom; ++y)
        if (!IsBlack(bitmap.Pixel(frame.left, y)) || !IsBlack(bitmap.Pixel(frame.right, y)))
            return false;
    return true;
}

// The child's answer is the number of objects in all groups, so every Count
// picture must show exactly as many separate objects as its multiplier says.
TEST(CountPictureTest, EachPictureShowsAsManyObjectsAsItsMultiplier)
{
    for (int index = 0; index < 13; ++index) {
        const int32_t id = Picture::CountObjects[index];
        const int expected = index < 4 ? 1 : CountMultipliers[index - 3];
        SCOPED_TRACE(testing::Message() << "picture " << id << " at index " << index);
        const CDecodedBitmap bitmap = LoadBitmap(id);
        ASSERT_EQ(bitmap.error, "");
        const bool framed = index >= 4;
        Box inside = {0, 0, bitmap.width - 1, bitmap.height - 1};
        if (framed) {
            EXPECT_TRUE(FrameIsBlack(bitmap, inside)) << "no black 1-pixel frame";
            inside = {1, 1, bitmap.width - 2, bitmap.height - 2};
        }
        EXPECT_EQ(CountObjects(bitmap, inside), expected);
    }
}

// Frames of the keypad in its own coordinates, inclusive: the board hit-tests
// the keys with fixed rectangles, so the drawn keys must stand exactly there.
std::vector<Box> KeypadFrames()
{
    const int32_t columns[5][2] = {{8, 36}, {40, 67}, {71, 99}, {103, 130}, {134, 162}};
    std::vector<Box> frames;
    for (auto [top, bottom] : {std::pair{5, 38}, {42, 75}})
        for (auto [left, right] : columns)
            frames.push_back({left, top, right, bottom});
    frames.push_back({167, 4, 227, 38});   // answer box
    frames.push_back({168, 42, 196, 75});  // Delete
    frames.push_back({199, 42, 227, 75});  // OK
    return frames;
}

TEST(CountPictureTest, KeypadFramesLieOnTheirCoordinates)
{
    const CDecodedBitmap keypad = LoadBitmap(Picture::CountKeypad);
    ASSERT_EQ(keypad.error, "");
    for (const Box& frame : KeypadFrames()) {
        SCOPED_TRACE(testing::Message() << "frame x " << frame.left << "-" << frame.right << ", y " << frame.top
                                        << "-" << frame.bottom);
        EXPECT_TRUE(FrameIsBlack(keypad, frame));
        // One pixel further out and one further in is no longer the frame.
        const int32_t midX = (frame.left + frame.right) / 2, midY = (frame.top + frame.bottom) / 2;
        for (auto [x, y] : {std::pair{frame.left - 1, midY}, {frame.right + 1, midY}, {midX, frame.top - 1},
                            {midX, frame.bottom + 1}, {frame.left + 1, midY}, {frame.right - 1, midY},
                            {midX, frame.top + 1}, {midX, frame.bottom - 1}})
            EXPECT_FALSE(IsBlack(keypad.Pixel(x, y))) << "at " << x << ", " << y;
    }
}

TEST(CountPictureTest, KeysCarryALabelAndTheAnswerBoxIsEmpty)
{
    const CDecodedBitmap keypad = LoadBitmap(Picture::CountKeypad);
    ASSERT_EQ(keypad.error, "");
    const std::vector<Box> frames = KeypadFrames();
    for (size_t i = 0; i < frames.size(); ++i) {
        const Box& f = frames[i];
        int dark = 0, pink = 0, other = 0;
        for (int32_t y = f.top + 3; y <= f.bottom - 3; ++y)
            for (int32_t x = f.left + 3; x <= f.right - 3; ++x) {
                const Rgb c = keypad.Pixel(x, y);
                dark += c.Brightness() < 80;
                pink += c.r > 200 && c.g < 120 && c.b > 100;
                other += !c.IsWhite();
            }
        if (i == 10) {
            EXPECT_EQ(other, 0) << "the answer box holds something";
        } else if (i < 10) {
            EXPECT_GT(dark, 40) << "key " << i << " has no large black label";
        } else {
            EXPECT_GT(pink, 40) << (i == 11 ? "Delete" : "OK") << " is not pink";
        }
    }
}

}  // namespace
