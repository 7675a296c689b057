// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/ControlTheme.h"

#include "platform/gfx/DC.h"
#include "platform/gfx/Font.h"
#include "platform/window/Wnd.h"

namespace {

// Supplies the fonts for controls and shell bars, the switch for keyboard focus cues, and two
// frame painters. The shared fonts are function-local statics that MakeFont creates on first use
// and afterwards returns as they are, so callers may hold the references but share the object. The
// cue switch starts off, and nothing here turns it off again.
CFont& MakeFont(CFont& font, int cellHeight, int weight, const char* face = "Arial")
{
    if (!font.IsCreated())
        font.CreateFont(cellHeight, 0, 0, 0, weight, false, false, false, 0, 0, 0, 0, PitchFamilySwiss, face);
    return font;
}

}  // namespace

namespace Theme {

CFont& ControlFont(const CWnd& control)
{
    CFont* font = control.GetFont();
    // A font object that is set but not yet created counts as no font.
    return font && font->IsCreated() ? *font : DialogFont();
}

// The templates' "System" at 10 points comes out as a sans-serif font 13
// pixels high: the largest at which every template text fits its control.
CFont& DialogFont()
{
    static CFont font;
    return MakeFont(font, 13, FontWeight::Normal, "System");
}

CFont& ShellFont()
{
    static CFont font;
    return MakeFont(font, 14, FontWeight::Normal);
}

CFont& ShellBoldFont()
{
    static CFont font;
    return MakeFont(font, 15, FontWeight::Bold);
}

}  // namespace Theme

namespace {
bool keyboardCues = false;
}

bool Theme::KeyboardCues() { return keyboardCues; }

void Theme::ShowKeyboardCues()
{
    if (keyboardCues)
        return;
    keyboardCues = true;
    // Repaints the focused control so that a focus frame can appear at once, not only after the
    // focus next moves.
    if (CWnd* focus = CWnd::GetFocus())
        focus->Invalidate(false);
}

void Theme::DrawFocusFrame(CDC& dc, const CRect& rect, Color color)
{
    // Every second pixel makes the dots. Right and bottom are exclusive, hence the - 1 for the far
    // edges.
    for (int x = rect.left; x < rect.right; x += 2) {
        dc.SetPixel(x, rect.top, color);
        dc.SetPixel(x, rect.bottom - 1, color);
    }
    for (int y = rect.top; y < rect.bottom; y += 2) {
        dc.SetPixel(rect.left, y, color);
        dc.SetPixel(rect.right - 1, y, color);
    }
}

void Theme::DrawRoundedFrame(CDC& dc, const CRect& rect, Color color, int thickness)
{
    for (int i = 0; i < thickness; ++i) {
        const CRect ring = rect.Inflate(-i, -i);
        // The outer lines stop two pixels short of each corner: on a frame 20 wide from x = 0, the
        // top line covers 2 to 17. The single pixels set below, at (1, 1) and its counterparts,
        // join the lines diagonally and also fill the corners of the second ring, which stops one
        // pixel short.
        const int corner = i == 0 ? 2 : 1;
        dc.FillSolidRect({ring.left + corner, ring.top, ring.right - corner, ring.top + 1}, color);
        dc.FillSolidRect({ring.left + corner, ring.bottom - 1, ring.right - corner, ring.bottom}, color);
        dc.FillSolidRect({ring.left, ring.top + corner, ring.left + 1, ring.bottom - corner}, color);
        dc.FillSolidRect({ring.right - 1, ring.top + corner, ring.right, ring.bottom - corner}, color);
        if (i == 0) {
            dc.SetPixel(ring.left + 1, ring.top + 1, color);
            dc.SetPixel(ring.right - 2, ring.top + 1, color);
            dc.SetPixel(ring.left + 1, ring.bottom - 2, color);
            dc.SetPixel(ring.right - 2, ring.bottom - 2, color);
        }
    }
}
