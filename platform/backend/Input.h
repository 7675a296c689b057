// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/gfx/Geometry.h"

// What a backend reads from the person at the device: stylus and keys. The
// window layer turns these events into messages.

// Key codes delivered with KeyDown. Letters and digits use their upper-case
// ASCII codes ('A', '0'); keypad digits arrive as the same digit codes.
namespace Key {
constexpr int Backspace = 0x08;
constexpr int Tab = 0x09;
constexpr int Enter = 0x0D;
constexpr int Escape = 0x1B;
constexpr int Space = 0x20;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
constexpr int Delete = 0x2E;
}  // namespace Key

struct KeyModifiers {
    bool ctrl = false;
    bool shift = false;
};

struct InputEvent {
    enum class Kind { StylusDown, StylusUp, StylusMove, KeyDown, Char };
    Kind kind = Kind::StylusDown;
    CPoint point;  // screen pixels, for stylus events
    int key = 0;   // Key:: codes, for KeyDown
    KeyModifiers modifiers;
    char32_t ch = 0;  // for Char
};
