// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend/sdl/SdlKeyMap.h"

#include <SDL.h>

// Translates SDL key codes and modifier masks by value alone, keeping no state: runs of
// consecutive codes are shifted by arithmetic, and the rest go through a switch. The backend
// queues no key event for a result of 0.
int MapSdlKey(int32_t sdlKey)
{
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)
        return '0' + (sdlKey - SDLK_0);
    // SDL names letter keys by their lowercase codes, so the result is uppercase whether or not
    // Shift is held; Shift travels separately in the modifiers.
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z)
        return 'A' + (sdlKey - SDLK_a);
    // The keypad's digit codes are not contiguous in SDL: 1-9 run on, 0 follows 9.
    if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9)
        return '1' + (sdlKey - SDLK_KP_1);
    switch (sdlKey) {
    case SDLK_KP_0:
        return '0';
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_UP:
        return Key::Up;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_DOWN:
        return Key::Down;
    default:
        return 0;
    }
}

KeyModifiers MapSdlModifiers(uint16_t sdlModifiers)
{
    KeyModifiers modifiers;
    // The mask holds both the left and the right key's bit, so either one counts.
    modifiers.ctrl = (sdlModifiers & KMOD_CTRL) != 0;
    modifiers.shift = (sdlModifiers & KMOD_SHIFT) != 0;
    return modifiers;
}
