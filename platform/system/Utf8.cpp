// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/Utf8.h"

#include <cstdint>

// Turns UTF-8 bytes into code points and back, and finds where characters start. DecodeUtf8At does
// the decoding and moves its index by at least one byte even on bad input, which is what lets
// DecodeUtf8 loop to the end of any text.
char32_t DecodeUtf8At(std::string_view text, size_t& at)
{
    const uint8_t lead = static_cast<uint8_t>(text[at]);
    // The leading one bits of the byte give the length; a stray continuation byte or 0xF8 and
    // above gets 0.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0) {
        ++at;
        return ReplacementCharacter;
    }
    // The mask keeps the lead byte's payload: for length 3, 0x7F >> 3 is 0x0F.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (at + size_t(i) >= text.size() || !IsUtf8Continuation(text[at + size_t(i)])) {
            // For E2 82 41 the break comes at i = 2, so two bytes are skipped and 'A' is decoded
            // next.
            at += size_t(i);
            return ReplacementCharacter;
        }
        code = (code << 6) | (static_cast<uint8_t>(text[at + size_t(i)]) & 0x3F);
    }
    at += size_t(length);
    return code;
}

std::vector<char32_t> DecodeUtf8(std::string_view text)
{
    std::vector<char32_t> out;
    for (size_t at = 0; at < text.size();)
        out.push_back(DecodeUtf8At(text, at));
    return out;
}

std::string EncodeUtf8(char32_t ch)
{
    std::string out;
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return out;
}

size_t Utf8CharacterStart(std::string_view text, size_t at)
{
    // An index at or past the end comes back unchanged.
    while (at > 0 && at < text.size() && IsUtf8Continuation(text[at]))
        --at;
    return at;
}
