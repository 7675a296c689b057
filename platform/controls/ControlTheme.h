// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/gfx/Color.h"

#include "platform/gfx/Geometry.h"

class CDC;
class CFont;
class CWnd;

// Colours and fonts of the controls and the shell bars, drawn the way the
// handheld draws its own: white dialogs, black text, dark blue accents.
namespace Theme {
constexpr Color Window = Rgb(255, 255, 255);
constexpr Color Text = Rgb(0, 0, 0);
constexpr Color DisabledText = Rgb(140, 140, 140);
constexpr Color Frame = Rgb(0, 0, 0);
constexpr Color Accent = Rgb(0, 60, 150);          // check marks, radio dots, focus
constexpr Color Highlight = Rgb(0, 60, 150);       // selected line, pressed menu item
constexpr Color HighlightText = Rgb(255, 255, 255);
constexpr Color ButtonFace = Rgb(236, 236, 236);
constexpr Color ButtonPressed = Rgb(0, 60, 150);
constexpr Color GroupLine = Rgb(110, 110, 110);
constexpr Color BarFace = Rgb(222, 222, 222);      // menu bar
constexpr Color ScrollTrack = Rgb(238, 238, 238);
constexpr Color ScrollThumb = Rgb(176, 180, 190);
constexpr Color BarLine = Rgb(120, 120, 120);
constexpr Color NavigationFace = Rgb(0, 32, 96);
constexpr Color NavigationText = Rgb(255, 255, 255);
constexpr Color ToolTipFace = Rgb(255, 255, 225);

// The font a control draws with: its own (the dialog's), else the layer's.
CFont& ControlFont(const CWnd& control);
// The font of dialogs ("System" at 10 points in the templates).
CFont& DialogFont();
// The fonts of the shell bars and menus.
CFont& ShellFont();
CFont& ShellBoldFont();

// Focus frames show only once the keyboard has been used, as on a handheld
// worked with a stylus a dotted frame on a tapped button is only noise.
bool KeyboardCues();
void ShowKeyboardCues();

// A dotted frame one pixel wide: the keyboard focus.
void DrawFocusFrame(CDC& dc, const CRect& rect, Color color = Accent);
// A frame whose corner pixels are left out, so that it looks rounded.
void DrawRoundedFrame(CDC& dc, const CRect& rect, Color color, int thickness);
}  // namespace Theme
