// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/backend/Input.h"

// The keyboard as the device sees it: SDL key codes (SDL_Keycode) turned into
// the platform's Key:: codes. Keys the device has no use for give 0.
int MapSdlKey(int32_t sdlKey);

// The Ctrl and Shift state of an SDL modifier mask (SDL_Keymod).
KeyModifiers MapSdlModifiers(uint16_t sdlModifiers);
