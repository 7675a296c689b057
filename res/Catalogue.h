// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "res/ResourceIds.h"

// The constant tables that place the pictures of res/ResourceIds.h on the
// screen and say how many objects Count's pictures hold.

struct CatalogueRect {
    int32_t left, top, right, bottom;
    // A point is inside when left <= x < right and top <= y < bottom.
    bool Contains(int32_t x, int32_t y) const { return left <= x && x < right && top <= y && y < bottom; }
};

struct CataloguePoint {
    int32_t x, y;
};

// Count's groups of objects: Picture::CountObjects[a + 3] shows
// CountMultipliers[a] objects.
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
