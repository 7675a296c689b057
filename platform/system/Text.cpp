// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/Text.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

// Formats printf-style text into strings and reads decimal numbers out of them, keeping no state
// between calls. Formatting measures first and writes second. Parsing skips blanks, takes at most
// one sign and gathers digits until another character stops it.
std::string FormatText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // The measuring pass uses up its argument list, so it gets the copy and `args` stays fresh for
    // the writing pass.
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(args);
    return text;
}

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

int32_t WideToLong(const std::string& text)
{
    size_t at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // Accumulate as a magnitude and stop growing once past the 32-bit range.
    const int64_t limit = negative ? -static_cast<int64_t>(INT32_MIN) : INT32_MAX;
    int64_t magnitude = 0;
    for (; at < text.size() && IsDecimalDigit(static_cast<unsigned char>(text[at])); ++at) {
        magnitude = magnitude * 10 + (text[at] - '0');
        // Clamping after each digit keeps the next multiplication by ten far inside 64 bits,
        // however many digits follow.
        if (magnitude > limit)
            magnitude = limit;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

bool IsDecimalDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
