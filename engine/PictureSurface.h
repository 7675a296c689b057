// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Where the problem draws its pictures: the board hands it one backed by the
// paint surface; tests hand it one that records what was drawn where.
class PictureSurface {
public:
    virtual ~PictureSurface() = default;
    // Copies picture `id` opaque at its own size with its top-left corner at (x, y).
    virtual void DrawPicture(int32_t id, int32_t x, int32_t y) = 0;
};
