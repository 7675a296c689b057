// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/WallClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

// Reads the system clock together with the local offset, and turns such a reading into a date.
// LocalDate works from the stored values alone, so a reading keeps its day when the time zone
// changes later.
WallClockReading ReadWallClock()
{
    WallClockReading reading;
    const auto now = std::chrono::system_clock::now();
    reading.utcMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const time_t seconds = time_t(reading.utcMs / 1000);
    tm local{};
    if (localtime_r(&seconds, &local) != nullptr)
        reading.offsetMinutes = int32_t(local.tm_gmtoff / 60);
    return reading;
}

std::string LocalDate(const WallClockReading& reading)
{
    // The offset is added before splitting the time as UTC: 23:30 UTC with 60 minutes falls on the
    // next day.
    const time_t seconds = time_t(reading.utcMs / 1000 + int64_t(reading.offsetMinutes) * 60);
    tm day{};
    gmtime_r(&seconds, &day);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
    return text;
}
