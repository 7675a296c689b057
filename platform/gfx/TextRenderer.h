// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"

class CDC;
struct TextOverflow;

// Lays text out in lines and blends it, anti-aliased, onto a drawing surface
// in the surface's text colour. Fonts are the renderer's (CFont::Handle).
class TextRenderer {
public:
    static CSize Measure(void* font, const std::string& text);
    static int LineHeight(void* font);
    // Splits text at "\n" (unless singleLine) and, with wordBreak, at blanks so
    // that each line fits `width`.
    static std::vector<std::string> BreakLines(void* font, const std::string& text, int width, bool wordBreak,
                                               bool singleLine);
    // Draws one line with its top-left corner at (x, y) in surface coordinates.
    static void DrawLine(CDC& dc, void* font, int x, int y, const std::string& text);
    // DrawText of CDC: returns the height of the text.
    static int DrawText(CDC& dc, void* font, const std::string& text, const CRect& rect, unsigned format);
    // Where DrawText reports text that does not fit.
    static std::function<void(const TextOverflow&)>& OverflowListener();
};
