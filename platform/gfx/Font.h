// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Weights, pitch-and-family values and the dialog font.
namespace FontWeight {
constexpr int Normal = 400;
constexpr int Bold = 700;
}  // namespace FontWeight
constexpr int PitchFamilySwiss = 0x20;

// A font chosen by height, weight, pitch-and-family and face. A positive height
// is the character cell height in pixels; a negative one the em height. Faces
// resolve through fontconfig ("Arial" to its metric-compatible family); text is
// rendered with SDL_ttf.
class CFont {
public:
    CFont() = default;
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    bool CreateFont(int height, int width, int escapement, int orientation, int weight, bool italic, bool underline,
                    bool strikeOut, int charSet, int outPrecision, int clipPrecision, int quality, int pitchAndFamily,
                    const std::string& face);
    // A font in points at the screen's resolution (dialog fonts: "System", 10).
    bool CreatePointFont(int points, const std::string& face, int weight = FontWeight::Normal);
    void DeleteObject();
    bool IsCreated() const { return handle != nullptr; }

    // The renderer's font object; only the platform's drawing code uses it.
    void* Handle() const { return handle; }
    int CellHeight() const { return cellHeight; }

    // The platform's default font for controls and message boxes.
    static CFont& DefaultGuiFont();

private:
    void* handle = nullptr;
    int cellHeight = 0;
};
