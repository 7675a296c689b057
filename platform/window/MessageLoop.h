// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class CWnd;

// The one user-interface thread's message loop. It delivers, one at a time:
// posted messages, input, paint for windows with an invalid region (after other
// work, coalesced) and timer ticks (low priority). When nothing is left to do it
// presents the screen and waits for input or the next due timer.
class CMessageLoop {
public:
    // Runs until Quit, or until the application's main window is destroyed.
    static int Run();
    // Runs a nested loop for `window` until EndModal(window). While it runs,
    // input reaches only `window`, its children and windows above it in the
    // modal band (and the navigation bar); paints and timers of every window
    // go on. The owner is disabled meanwhile. Returns the EndModal result.
    static int RunModal(CWnd& window);
    // The same, with the result the run gives when it is cancelled (the host
    // ends the program while the window is up, or the window goes away).
    static int RunModal(CWnd& window, int cancelResult);
    static void EndModal(CWnd& window, int result);
    static bool IsModalRunning(const CWnd& window);
    static CWnd* TopModalWindow();
    static void Quit(int exitCode);
    // Handles all pending work (posted messages, input already queued, paints,
    // due timers) without waiting. For tests and the automation interface.
    static void PumpPending();

    // Called by the window tree when a window has been destroyed: ends its
    // modal run, and the outer loop when it was the main window.
    static void OnWindowDestroyed(CWnd& window);
};
