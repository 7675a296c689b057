// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <string>

#include "app/history/HistoryRecords.h"

// Rebuilds what stood in the answer slots when they were left, from the number, the count of typed
// slots and the side where entry starts.
HistoryEntry EntryAsLeft(int32_t value, int32_t typedCount, int32_t slots, bool backward)
{
    HistoryEntry entry;
    if (slots <= 0) {
        entry.given = value;
        entry.typed = typedCount > 0 ? std::to_string(value) : "";
        entry.missingDigits = 0;
        return entry;
    }
    typedCount = std::clamp(typedCount, 0, slots);
    std::string digits = std::to_string(value < 0 ? 0 : value);
    if (int32_t(digits.size()) < slots)
        digits.insert(0, size_t(slots) - digits.size(), '0');
    // Value 42 in 3 slots is "042". With 2 typed, forward entry gives "04_" and 4, backward "_42"
    // and 42.
    digits = digits.substr(digits.size() - size_t(slots));
    // Forward entry fills the slots from the left, backward from the right.
    const std::string typedDigits =
        backward ? digits.substr(size_t(slots - typedCount)) : digits.substr(0, size_t(typedCount));
    const std::string empty(size_t(slots - typedCount), '_');
    entry.typed = backward ? empty + typedDigits : typedDigits + empty;
    entry.missingDigits = slots - typedCount;
    // A full entry returns `value` itself, since the digits drop a sign and whatever exceeds the
    // slots.
    entry.given = entry.missingDigits == 0 ? value : typedDigits.empty() ? 0 : std::stoi(typedDigits);
    return entry;
}
