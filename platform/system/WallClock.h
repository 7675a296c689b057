// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// The calendar time: what a diary or a report shows, never what the program
// measures intervals or seeds problems with (that is the tick counter).
struct WallClockReading {
    int64_t utcMs = 0;          // milliseconds since 1970-01-01 00:00 UTC
    int32_t offsetMinutes = 0;  // local time minus UTC, as the system's time zone says now
};

WallClockReading ReadWallClock();

// "YYYY-MM-DD" of the local day at `reading`.
std::string LocalDate(const WallClockReading& reading);
