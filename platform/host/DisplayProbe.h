// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Whether the X display a desktop run is about to open answers at all.
//
// Opening a display waits without limit for the server's first reply: a
// server that accepts connections and never answers (a stopped one, or a
// socket left behind by something else) would hold the program there,
// deaf to quit signals. The probe opens a connection of its own, sends the
// opening request of the X protocol and waits a bounded time for any reply,
// which a server sends whether or not it lets the program in.
enum class DisplayAnswer {
    Answers,     // it replied, or the probe does not apply (no DISPLAY, Wayland)
    NotThere,    // nothing listens where DISPLAY points; opening will say so
    Silent,      // it accepted the connection and did not reply in time
};

// Probes the display named `display` (as in $DISPLAY: ":0", "unix:1.0",
// "host:2"), waiting at most `timeoutMs`.
DisplayAnswer ProbeXDisplay(const std::string& display, int timeoutMs);
