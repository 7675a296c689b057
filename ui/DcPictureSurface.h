// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "engine/PictureSurface.h"

class CDC;

// Lets the problem draw its pictures onto a window's drawing surface: each
// picture is loaded by number, selected into a memory surface and copied
// opaque at its own size.
class CDcPictureSurface : public PictureSurface {
public:
    explicit CDcPictureSurface(CDC& target) : target(target) {}

    void DrawPicture(int32_t id, int32_t x, int32_t y) override;

    // The same copy for callers that hold a surface but no adapter.
    static void CopyPicture(CDC& target, int32_t id, int32_t x, int32_t y);

private:
    CDC& target;
};
