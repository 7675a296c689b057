// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// printf-style formatting into a string ("%d", "%s" and the like).
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Reads a decimal number the way the C library's wide text-to-long call does:
// optional leading blanks and sign, then digits up to the first other
// character; 0 when no digit leads. Values beyond the 32-bit range clamp to it.
int32_t WideToLong(const std::string& text);

// True for the ASCII digits '0' to '9'.
bool IsDecimalDigit(char32_t c);
