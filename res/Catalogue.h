// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Picture and sound numbers, and the constant tables that turn a digit, a
// level or a Count problem into a picture or a screen position.

struct CatalogueRect {
    int32_t left, top, right, bottom;
    // A point is inside when left <= x < right and top <= y < bottom.
    bool Contains(int32_t x, int32_t y) const { return left <= x && x < right && top <= y && y < bottom; }
};

struct CataloguePoint {
    int32_t x, y;
};

namespace Picture {
constexpr int32_t ToolbarStrip = 128;
constexpr int32_t MinusSign = 131;
constexpr int32_t PlusSign = 142;
constexpr int32_t RulePiece = 143;
constexpr int32_t FrowningFace = 154;
constexpr int32_t SmilingFace = 155;
constexpr int32_t CountKeypad = 162;
constexpr int32_t Banner = 177;
constexpr int32_t CheckMark = 185;
constexpr int32_t Cross = 186;
}  // namespace Picture

namespace Sound {
constexpr int32_t Wrong = 156;
constexpr int32_t Right = 157;
constexpr int32_t LevelRaised = 158;
}  // namespace Sound

constexpr int32_t IconGroup = 128;

inline constexpr int32_t OperandDigitPictures[10] = {132, 133, 134, 135, 136, 137, 138, 139, 140, 141};

// Note the wrap: 9 maps to 144 and 0 to 145.
inline constexpr int32_t AnswerDigitPictures[10] = {145, 146, 147, 148, 149, 150, 151, 152, 153, 144};

// Entries 0..3 hold one object each; entry a + 3 holds CountMultipliers[a] objects.
inline constexpr int32_t CountPictures[13] = {160, 164, 165, 163, 166, 170, 167, 168, 169, 171, 172, 173, 174};

inline constexpr int32_t CountMultipliers[10] = {1, 10, 5, 2, 3, 4, 6, 7, 8, 9};

// Top-left corner of the units digit of the first operand, by arithmetic level.
inline constexpr CataloguePoint LevelOrigins[6] = {{110, 60}, {125, 60}, {135, 60}, {110, 40}, {125, 40}, {135, 40}};

inline constexpr CatalogueRect CountPictureArea = {8, 30, 230, 215};
inline constexpr CatalogueRect CountAnswerBox = {180, 223, 225, 250};

// Hit rectangles of the Count keypad picture drawn at (1, 215), in screen pixels:
// keys 0..9, then Delete (the back arrow) and OK.
inline constexpr CatalogueRect CountKeypadRects[12] = {
    {7, 220, 36, 253},   {39, 220, 68, 253},  {71, 220, 100, 253},  {103, 220, 132, 253},
    {135, 220, 164, 253}, {7, 257, 36, 290},   {39, 257, 68, 290},   {71, 257, 100, 290},
    {103, 257, 132, 290}, {135, 257, 164, 290}, {167, 257, 195, 290}, {199, 257, 227, 290},
};
constexpr int CountKeyDelete = 10;
constexpr int CountKeyOk = 11;
