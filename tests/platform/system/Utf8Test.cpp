// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

TEST(Utf8, DecodesGoodTextAndReplacesEachBadRunOnce)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<char32_t> decoded;
    };
    const Case cases[] = {
        {"ASCII", "a1 ", {'a', '1', ' '}},
        {"two to four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\x9D", {0xE9, 0x20AC, 0x1F41D}},
        {"a stray continuation byte", "a\x80" "b", {'a', ReplacementCharacter, 'b'}},
        {"a byte that starts nothing", "\xFF" "a", {ReplacementCharacter, 'a'}},
        {"a character broken by ASCII", "\xE2\x82" "a", {ReplacementCharacter, 'a'}},
        {"a character broken by a new lead", "\xC3\xC3\xA9", {ReplacementCharacter, 0xE9}},
        {"a character cut by the end", "a\xF0\x9F\x90", {'a', ReplacementCharacter}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeUtf8(c.bytes), c.decoded) << c.name;
}

TEST(Utf8, EncodingRoundTripsEveryLength)
{
    for (char32_t ch : {char32_t('A'), char32_t(0x7FF), char32_t(0x800), char32_t(0xFFFD), char32_t(0x10FFFF)}) {
        const std::string bytes = EncodeUtf8(ch);
        EXPECT_EQ(DecodeUtf8(bytes), std::vector<char32_t>{ch}) << std::hex << uint32_t(ch);
    }
    EXPECT_EQ(EncodeUtf8(0x20AC), "\xE2\x82\xAC");
}

TEST(Utf8, CharacterStartStepsBackOverContinuations)
{
    const std::string text = "a\xE2\x82\xAC" "b";
    EXPECT_EQ(Utf8CharacterStart(text, 0), 0u);
    EXPECT_EQ(Utf8CharacterStart(text, 3), 1u);
    EXPECT_EQ(Utf8CharacterStart(text, 2), 1u);
    EXPECT_EQ(Utf8CharacterStart(text, 4), 4u);
    EXPECT_EQ(Utf8CharacterStart("\x80\x80", 1), 0u);
}
