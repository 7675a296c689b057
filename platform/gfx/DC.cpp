// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gfx/DC.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Screen.h"
#include "platform/gfx/TextRenderer.h"

namespace {
Color Mix(Color under, Color over, unsigned alpha)
{
    auto mix = [alpha](unsigned a, unsigned b) { return (a * (255 - alpha) + b * alpha + 127) / 255; };
    return Rgb(static_cast<uint8_t>(mix((under >> 16) & 0xFF, (over >> 16) & 0xFF)),
               static_cast<uint8_t>(mix((under >> 8) & 0xFF, (over >> 8) & 0xFF)),
               static_cast<uint8_t>(mix(under & 0xFF, over & 0xFF)));
}

// Sub-samples per pixel side for anti-aliased edges.
constexpr int subSamples = 4;
}  // namespace

CDC::CDC() = default;

CDC::~CDC() = default;

bool CDC::CreateCompatibleDC(CDC* reference)
{
    (void)reference;
    DeleteDC();
    return true;
}

CBitmap* CDC::SelectObject(CBitmap* newBitmap)
{
    if (onScreen)
        return nullptr;
    CBitmap* previous = bitmap;
    bitmap = newBitmap;
    Prepare();
    return previous;
}

CFont* CDC::SelectObject(CFont* newFont)
{
    CFont* previous = font;
    font = newFont;
    return previous;
}

void CDC::DeleteDC()
{
    target = nullptr;
    targetWidth = 0;
    targetHeight = 0;
    origin = {};
    clip = {};
    onScreen = false;
    screenBinding = {};
    bitmap = nullptr;
}

Color CDC::SetTextColor(Color color)
{
    const Color previous = textColor;
    textColor = color;
    return previous;
}

Color CDC::SetBkColor(Color color)
{
    const Color previous = backColor;
    backColor = color;
    return previous;
}

void CDC::AttachToScreen(const CRect& clipRect)
{
    onScreen = true;
    bitmap = nullptr;
    clip = clipRect;
    Prepare();
}

void CDC::Prepare()
{
    if (onScreen) {
        if (!BindScreen(screenBinding)) {
            target = nullptr;
            return;
        }
        target = Screen::Instance().Pixels();
        targetWidth = Screen::Width;
        targetHeight = Screen::Height;
        origin = screenBinding.origin;
        return;
    }
    if (bitmap && bitmap->IsLoaded()) {
        target = bitmap->Pixels();
        targetWidth = bitmap->Width();
        targetHeight = bitmap->Height();
        origin = {};
        clip = {0, 0, targetWidth, targetHeight};
    } else {
        target = nullptr;
        clip = {};
    }
}

template <typename Visit>
void CDC::ForEachRun(const CRect& area, Visit visit)
{
    if (!target)
        return;
    const CRect targetArea = CRect{0, 0, targetWidth, targetHeight}.Offset(-origin.x, -origin.y);
    const CRect visible = area.Intersect(clip).Intersect(targetArea);
    const uint16_t slot = screenBinding.slot;
    for (int y = visible.top; y < visible.bottom; ++y) {
        const int ty = y + origin.y;
        Color* row = target + ty * targetWidth + origin.x;
        if (!onScreen) {
            visit(row + visible.left, visible.left, y, visible.Width());
            continue;
        }
        const uint16_t* owners = screenBinding.owners + ty * Screen::Width + origin.x;
        const uint8_t* runs = screenBinding.ownerRuns + ty * Screen::Width + origin.x;
        for (int x = visible.left; x < visible.right;) {
            const int run = std::min(int(runs[x]), visible.right - x);
            if (owners[x] == slot)
                visit(row + x, x, y, run);
            x += run;
        }
    }
}

bool CDC::PixelAllowed(int x, int y) const
{
    if (!target || !clip.Contains({x, y}))
        return false;
    const int tx = x + origin.x;
    const int ty = y + origin.y;
    if (tx < 0 || ty < 0 || tx >= targetWidth || ty >= targetHeight)
        return false;
    return !onScreen || screenBinding.owners[ty * Screen::Width + tx] == screenBinding.slot;
}

Color* CDC::PixelAddress(int x, int y) const { return target + (y + origin.y) * targetWidth + (x + origin.x); }

void* CDC::CurrentFont() const
{
    if (font && font->IsCreated())
        return font->Handle();
    return CFont::DefaultGuiFont().Handle();
}

void CDC::Blend(int x, int y, Color color, unsigned alpha)
{
    if (alpha == 0 || !PixelAllowed(x, y))
        return;
    Color* pixel = PixelAddress(x, y);
    *pixel = alpha >= 255 ? color : Mix(*pixel, color, alpha);
}

void CDC::BlendMask(int x, int y, int width, int height, const uint32_t* mask, int pitch, Color color)
{
    ForEachRun(CRect::FromSize(x, y, width, height), [&](Color* run, int rx, int ry, int count) {
        const uint32_t* alphas = mask + (ry - y) * pitch + (rx - x);
        for (int i = 0; i < count; ++i) {
            const unsigned alpha = alphas[i] >> 24;
            if (alpha != 0)
                run[i] = alpha >= 255 ? color : Mix(run[i], color, alpha);
        }
    });
}

bool CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, unsigned long rop)
{
    (void)rop;  // every copy on this device is a plain source copy
    if (!source)
        return false;
    Prepare();
    source->Prepare();
    if (!source->target)
        return true;
    // Only pixels that lie inside the source's target are copied.
    const CPoint shift{sx - x + source->origin.x, sy - y + source->origin.y};
    const CRect readable =
        CRect::FromSize(x, y, width, height)
            .Intersect(CRect{0, 0, source->targetWidth, source->targetHeight}.Offset(-shift.x, -shift.y));
    ForEachRun(readable, [&](Color* run, int px, int py, int count) {
        const Color* from = source->target + (py + shift.y) * source->targetWidth + (px + shift.x);
        std::memmove(run, from, sizeof(Color) * size_t(count));
    });
    return true;
}

void CDC::FillSolidRect(const CRect& rect, Color color)
{
    Prepare();
    ForEachRun(rect, [color](Color* run, int, int, int count) { std::fill_n(run, count, color); });
}

void CDC::FrameRect(const CRect& rect, Color color, int thickness)
{
    const int t = std::min({thickness, (rect.Width() + 1) / 2, (rect.Height() + 1) / 2});
    FillSolidRect({rect.left, rect.top, rect.right, rect.top + t}, color);
    FillSolidRect({rect.left, rect.bottom - t, rect.right, rect.bottom}, color);
    FillSolidRect({rect.left, rect.top + t, rect.left + t, rect.bottom - t}, color);
    FillSolidRect({rect.right - t, rect.top + t, rect.right, rect.bottom - t}, color);
}

void CDC::DrawLine(CPoint from, CPoint to, Color color, int thickness)
{
    Prepare();
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    const int before = (thickness - 1) / 2;
    int error = dx + dy;
    for (CPoint p = from;;) {
        for (int oy = -before; oy < thickness - before; ++oy) {
            for (int ox = -before; ox < thickness - before; ++ox)
                Blend(p.x + ox, p.y + oy, color, 255);
        }
        if (p == to)
            break;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            p.x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            p.y += stepY;
        }
    }
}

void CDC::FillEllipse(const CRect& bounds, Color color)
{
    Prepare();
    if (bounds.IsEmpty())
        return;
    const double cx = (bounds.left + bounds.right) / 2.0;
    const double cy = (bounds.top + bounds.bottom) / 2.0;
    const double rx = bounds.Width() / 2.0;
    const double ry = bounds.Height() / 2.0;
    const CRect area = bounds.Intersect(clip);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            int inside = 0;
            for (int sy = 0; sy < subSamples; ++sy) {
                for (int sx = 0; sx < subSamples; ++sx) {
                    const double px = (x + (sx + 0.5) / subSamples - cx) / rx;
                    const double py = (y + (sy + 0.5) / subSamples - cy) / ry;
                    inside += px * px + py * py <= 1.0 ? 1 : 0;
                }
            }
            Blend(x, y, color, inside * 255 / (subSamples * subSamples));
        }
    }
}

// Even-odd fill sampled at pixel centres.
void CDC::FillPolygon(const CPoint* points, int count, Color color)
{
    Prepare();
    if (!points || count < 3)
        return;
    int top = points[0].y;
    int bottom = points[0].y;
    for (int i = 1; i < count; ++i) {
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    top = std::max(top, clip.top);
    bottom = std::min(bottom, clip.bottom);
    std::vector<double> crossings;
    for (int y = top; y < bottom; ++y) {
        const double sampleY = y + 0.5;
        crossings.clear();
        for (int i = 0; i < count; ++i) {
            const CPoint a = points[i];
            const CPoint b = points[(i + 1) % count];
            if ((a.y <= sampleY) != (b.y <= sampleY))
                crossings.push_back(a.x + (sampleY - a.y) * (b.x - a.x) / double(b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            auto column = [this](double at) {
                return static_cast<int>(std::clamp(std::ceil(at - 0.5), double(clip.left), double(clip.right)));
            };
            const int first = column(crossings[i]);
            const int last = column(crossings[i + 1]);
            for (int x = first; x < last; ++x)
                Blend(x, y, color, 255);
        }
    }
}

void CDC::SetPixel(int x, int y, Color color)
{
    Prepare();
    Blend(x, y, color, 255);
}

int CDC::DrawText(const std::string& text, const CRect& rect, unsigned format)
{
    Prepare();
    return TextRenderer::DrawText(*this, CurrentFont(), text, rect, format);
}

bool CDC::ExtTextOut(int x, int y, unsigned options, const CRect* clipRect, const std::string& text)
{
    Prepare();
    void* handle = CurrentFont();
    const CSize extent = TextRenderer::Measure(handle, text);
    if (options & TextOutOpaque)
        FillSolidRect(clipRect ? *clipRect : CRect::FromSize(x, y, extent.cx, extent.cy), backColor);
    const CRect savedClip = clip;
    if (clipRect && (options & TextOutClipped))
        clip = clip.Intersect(*clipRect);
    TextRenderer::DrawLine(*this, handle, x, y, text);
    clip = savedClip;
    return true;
}

CSize CDC::GetTextExtent(const std::string& text) const { return TextRenderer::Measure(CurrentFont(), text); }
