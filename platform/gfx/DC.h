// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"

class CBitmap;
class CFont;

// Text format flags for DrawText.
namespace TextFormat {
constexpr unsigned Left = 0x00;
constexpr unsigned Center = 0x01;
constexpr unsigned Right = 0x02;
constexpr unsigned VCenter = 0x04;
constexpr unsigned WordBreak = 0x10;
constexpr unsigned SingleLine = 0x20;
constexpr unsigned CalcRect = 0x400;  // measure only: returns the height, draws nothing
}  // namespace TextFormat

// ExtTextOut options.
constexpr unsigned TextOutOpaque = 0x02;
constexpr unsigned TextOutClipped = 0x04;

// Raster operation of BitBlt: plain source copy.
constexpr unsigned long SrcCopy = 0x00CC0020;

// Text drawn into a rectangle it does not fit: a line wider than the
// rectangle, or more lines than its height holds, so that part of it is cut.
struct TextOverflow {
    std::string surface;  // what was drawn on, as SurfaceName gives it
    std::string text;
    CRect rect;    // where it was drawn, in surface coordinates
    CSize needed;  // the widest line, and the height of all lines
};

// While set, called for every DrawText whose text overflows its rectangle
// (the check that every translation fits its control); empty to stop.
void SetTextOverflowListener(std::function<void(const TextOverflow&)> listener);

// A drawing surface: a part of the screen (a window's client area, bound by
// the window layer) or a memory bitmap. Coordinates are the surface's own.
class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A memory surface; select a bitmap into it to draw on or copy from it.
    bool CreateCompatibleDC(CDC* reference);
    CBitmap* SelectObject(CBitmap* bitmap);
    CFont* SelectObject(CFont* font);  // null selects the default font
    void DeleteDC();

    Color SetTextColor(Color color);
    Color GetTextColor() const { return textColor; }
    Color SetBkColor(Color color);
    Color GetBkColor() const { return backColor; }

    // Copies a width x height block from (sx, sy) of `source` to (x, y).
    bool BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, unsigned long rop = SrcCopy);
    void FillSolidRect(const CRect& rect, Color color);
    void FrameRect(const CRect& rect, Color color, int thickness = 1);
    void DrawLine(CPoint from, CPoint to, Color color, int thickness = 1);
    void FillEllipse(const CRect& bounds, Color color);  // anti-aliased disc or ellipse
    void FillPolygon(const CPoint* points, int count, Color color);
    void SetPixel(int x, int y, Color color);

    // Draws text into `rect` with TextFormat flags; lines break at "\n" (and
    // at words with WordBreak). Returns the height of the text drawn.
    int DrawText(const std::string& text, const CRect& rect, unsigned format);
    // Draws text with its top-left corner at (x, y); with TextOutOpaque the
    // text's box is filled with the background colour first.
    bool ExtTextOut(int x, int y, unsigned options, const CRect* clip, const std::string& text);
    CSize GetTextExtent(const std::string& text) const;

    // The clip rectangle in surface coordinates.
    CRect ClipBox() const { return clip; }

    // What this surface belongs to, for reports such as text that overflows.
    virtual std::string SurfaceName() const { return "a memory surface"; }

protected:
    // Where a screen surface lies and which screen pixels are its own: the
    // owner map holds a slot number per pixel, and `ownerRuns` how many pixels
    // from each one rightwards hold the same slot.
    struct ScreenBinding {
        CPoint origin;  // where (0, 0) of the surface lies on the screen
        const uint16_t* owners = nullptr;
        const uint8_t* ownerRuns = nullptr;
        uint16_t slot = 0;  // the pixels this surface may draw hold this slot
    };
    // Makes this a surface on the screen, clipped to `clipRect` (surface
    // coordinates). Before every operation BindScreen says where it lies now.
    void AttachToScreen(const CRect& clipRect);
    // Fills `binding`; false when the surface has nothing to draw on (its
    // window is gone).
    virtual bool BindScreen(ScreenBinding& binding)
    {
        (void)binding;
        return false;
    }

private:
    friend class TextRenderer;
    // Brings target and origin up to date: a window may have moved, a bitmap
    // been reloaded. Every drawing operation starts with it.
    void Prepare();
    bool PixelAllowed(int x, int y) const;
    Color* PixelAddress(int x, int y) const;
    void* CurrentFont() const;
    void Blend(int x, int y, Color color, unsigned alpha);
    // Blends `color` into a width x height block at (x, y), each pixel with
    // the alpha in the top byte of the matching ARGB mask pixel; `pitch`
    // counts mask pixels per row.
    void BlendMask(int x, int y, int width, int height, const uint32_t* mask, int pitch, Color color);
    // Calls visit(pixels, x, y, count) for every run of pixels in a row of
    // `area` (surface coordinates) that this surface may draw; (x, y) is
    // where the run starts.
    template <typename Visit>
    void ForEachRun(const CRect& area, Visit visit);

    Color* target = nullptr;
    int targetWidth = 0;
    int targetHeight = 0;
    CPoint origin;  // where (0, 0) of the surface lies in the target
    CRect clip;     // surface coordinates
    bool onScreen = false;
    ScreenBinding screenBinding;   // screen surfaces: draw only where the slot shows
    CBitmap* bitmap = nullptr;     // memory surfaces
    CFont* font = nullptr;
    Color textColor = Black;
    Color backColor = White;
};
