// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/Clock.h"

#include <ctime>

namespace {
TickSource* current = nullptr;
}

void SetTickSource(TickSource* source) { current = source; }
TickSource* CurrentTickSource() { return current; }

uint32_t GetTickCount() { return current ? current->TickCount() : 0; }

void Sleep(uint32_t milliseconds)
{
    if (current)
        current->Sleep(milliseconds);
}

uint32_t BootTickCount()
{
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        clock_gettime(CLOCK_MONOTONIC, &now);
    const uint64_t milliseconds = uint64_t(now.tv_sec) * 1000u + uint64_t(now.tv_nsec) / 1000000u;
    return uint32_t(milliseconds);
}
