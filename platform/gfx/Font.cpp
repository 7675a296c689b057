// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gfx/Font.h"

#include "platform/gfx/FontCatalog.h"

namespace {
// Screen resolution for point sizes.
constexpr int pixelsPerInch = 96;
constexpr int pointsPerInch = 72;
// Weights from this value up select the bold face and lower ones the regular: 700 opens bold, 400
// does not.
constexpr int boldWeight = 600;
constexpr int defaultGuiEmHeight = 12;
}  // namespace

CFont::~CFont() { DeleteObject(); }

bool CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, bool italic,
                       bool underline, bool strikeOut, int charSet, int outPrecision, int clipPrecision,
                       int quality, int pitchAndFamily, const std::string& face)
{
    // Width, angles, decorations, character set and precisions are not
    // needed by anything drawn on this device.
    (void)width;
    (void)escapement;
    (void)orientation;
    (void)underline;
    (void)strikeOut;
    (void)charSet;
    (void)outPrecision;
    (void)clipPrecision;
    (void)quality;
    // The catalog owns the font it returns, so creating again over an existing handle just
    // replaces the pointer.
    handle = CFontCatalog::Instance().Open(face, pitchAndFamily, weight >= boldWeight, italic, height, cellHeight);
    return handle != nullptr;
}

bool CFont::CreatePointFont(int points, const std::string& face, int weight)
{
    // Adding half the divisor rounds to the nearest pixel: 8 points give (768 + 36) / 72 = 11,
    // where plain division would give 10. The result is negated below because a negative height
    // means em height.
    const int emHeight = (points * pixelsPerInch + pointsPerInch / 2) / pointsPerInch;
    return CreateFont(-emHeight, 0, 0, 0, weight, false, false, false, 0, 0, 0, 0, 0, face);
}

void CFont::DeleteObject()
{
    // Nothing is closed here: the catalog may have handed the same font to other CFont objects,
    // and a surface may still draw with it.
    handle = nullptr;
    cellHeight = 0;
}

CFont& CFont::DefaultGuiFont()
{
    static CFont font;
    // A failed creation leaves the handle null, so the next call tries again.
    if (!font.IsCreated())
        font.CreateFont(-defaultGuiEmHeight, 0, 0, 0, FontWeight::Normal, false, false, false, 0, 0, 0, 0,
                        PitchFamilySwiss, "Tahoma");
    return font;
}
