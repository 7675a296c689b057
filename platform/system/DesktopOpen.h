// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Hands the file at `path` to the desktop's opener (xdg-open), which shows
// it in the user's chosen program, without waiting for it. False when the
// opener could not be started.
bool OpenWithDesktop(const std::string& path);
