// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Whether the session has a display the desktop's opener could show a file
// on (DISPLAY or WAYLAND_DISPLAY is set).
bool DesktopHasDisplay();

// Hands the file at `path` to the desktop's opener (xdg-open), which shows
// it in the user's chosen program. The opener's own messages are not shown:
// the caller says in its own words what to do when this fails. False without
// a display, or when the opener could not be started or found no program.
bool OpenWithDesktop(const std::string& path);
