// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// UTF-8, with one rule for bad bytes wherever text is decoded: a byte that
// cannot start a character, or a character cut short (by the end of the text
// or by a byte that does not continue it), decodes as U+FFFD, and decoding
// goes on at the first byte it did not take (the one that broke it).

constexpr char32_t ReplacementCharacter = 0xFFFD;

constexpr bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The character starting at `at`, moving `at` past it. `at` must lie inside
// the text.
char32_t DecodeUtf8At(std::string_view text, size_t& at);

std::vector<char32_t> DecodeUtf8(std::string_view text);

std::string EncodeUtf8(char32_t ch);

// Where the character holding byte `at` starts: `at` moved back over
// continuation bytes (never before 0).
size_t Utf8CharacterStart(std::string_view text, size_t at);
