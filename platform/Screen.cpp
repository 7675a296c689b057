// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Screen.h"

#include <algorithm>

#include "platform/WindowManager.h"

Screen& Screen::Instance()
{
    static Screen screen;
    static const bool cleared = [] {
        std::fill(std::begin(screen.pixels), std::end(screen.pixels), White);
        return true;
    }();
    (void)cleared;
    // Readers of the owner map see the window tree as it is now.
    WindowManager::Instance().Sync();
    return screen;
}

const CWnd* Screen::OwnerAt(int x, int y) const
{
    WindowManager& manager = WindowManager::Instance();
    manager.Sync();
    return manager.OwnerAt(x, y);
}
