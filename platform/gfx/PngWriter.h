// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/gfx/Color.h"

// Writes width x height pixels (top row first) as an RGB PNG file.
bool WritePng(const std::string& path, const Color* pixels, int width, int height);
