// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/Text.h"

#include <gtest/gtest.h>

namespace {

// Checks the text helpers that read a leading integer, fill a format and recognise digits.
TEST(TextTest, WideToLongReadsLikeTheCLibrary)
{
    // Leading blanks are skipped, one sign is taken and reading stops at the first other
    // character, so "3 4" gives 3 and "+-5" gives 0. Values out of range stop at the nearest
    // limit.
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"", 0},           {"abc", 0},          {"12", 12},           {"  \t7", 7},
        {"+5", 5},         {"-5", -5},          {"0012", 12},         {"12abc", 12},
        {"3 4", 3},        {"- 5", 0},          {"+-5", 0},           {"x9", 0},
        {"2147483647", 2147483647},             {"2147483648", 2147483647},
        {"99999999999999999999", 2147483647},  {"-99999999999999999999", INT32_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WideToLong(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextTest, FormatTextFillsNumbersAndStrings)
{
    EXPECT_EQ(FormatText("%d of %d", 7, 10), "7 of 10");
    EXPECT_EQ(FormatText("Level%d %s", 3, "Add"), "Level3 Add");
    EXPECT_EQ(FormatText("%s", ""), "");
    // Long enough to show a result cut to a small fixed buffer.
    const std::string longText(500, 'x');
    EXPECT_EQ(FormatText("[%s]", longText.c_str()), "[" + longText + "]");
}

TEST(TextTest, DecimalDigitsAreTheAsciiOnes)
{
    for (char32_t c = U'0'; c <= U'9'; ++c)
        EXPECT_TRUE(IsDecimalDigit(c));
    // '/' and ':' are the ASCII neighbours of '0' and '9'; the last two are digits of other
    // Unicode ranges.
    for (char32_t c : {U'/', U':', U'a', U' ', U'\u0660', U'\uFF11'})
        EXPECT_FALSE(IsDecimalDigit(c)) << static_cast<uint32_t>(c);
}

}  // namespace
