// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The millisecond tick counter (32-bit, wraps) and blocking sleep. The running
// backend is the tick source; tests may install one of their own.
class TickSource {
public:
    virtual ~TickSource() = default;
    virtual uint32_t TickCount() = 0;
    virtual void Sleep(uint32_t milliseconds) = 0;
};

void SetTickSource(TickSource* source);
TickSource* CurrentTickSource();

uint32_t GetTickCount();
// Milliseconds since the machine started, suspended time included, cut to 32
// bits: what a device's tick counter shows, and what the desktop backend gives.
uint32_t BootTickCount();
void Sleep(uint32_t milliseconds);
