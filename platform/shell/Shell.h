// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Readies the shell before the application opens its first window: dialogs
// get their controls, the application its message boxes, and the navigation
// bar listens to the window manager.
// Safe to call more than once.
void SetUpShell();
