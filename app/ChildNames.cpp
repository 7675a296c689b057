// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ChildNames.h"

#include "platform/system/Text.h"
#include "platform/system/Translation.h"
#include "platform/system/Utf8.h"

namespace {

constexpr char32_t NoBreakSpace = 0xA0;
constexpr char32_t SoftHyphen = 0xAD;
constexpr char32_t FirstCyrillicMark = 0x483;
constexpr char32_t LastCyrillicMark = 0x489;

bool IsBlank(char32_t ch) { return ch == ' ' || ch == '\t' || ch == NoBreakSpace; }

}  // namespace

const std::vector<CodePointRange>& TypedCharacterRanges()
{
    // The same as TYPED_RANGES and TYPOGRAPHY in scripts/subset-fonts.py
    // (ChildNamesTest compares them).
    static const std::vector<CodePointRange> ranges = {
        {0x20, 0x7E},      // printable ASCII
        {0xA0, 0xFF},      // Latin-1
        {0x100, 0x17F},    // Latin Extended-A
        {0x400, 0x4FF},    // Cyrillic
        {0x2013, 0x2014},  // en and em dash
        {0x2018, 0x2019},  // single quotes
        {0x201C, 0x201E},  // double quotes, and the low one
        {0x2026, 0x2026},  // ellipsis
        {0xAB, 0xAB},      // guillemets, inside Latin-1 already
        {0xBB, 0xBB},
    };
    return ranges;
}

bool IsNameCharacter(char32_t ch)
{
    if (ch == NoBreakSpace || ch == SoftHyphen || (ch >= FirstCyrillicMark && ch <= LastCyrillicMark))
        return false;
    for (const CodePointRange& range : TypedCharacterRanges()) {
        if (ch >= range.first && ch <= range.last)
            return true;
    }
    return false;
}

char32_t FoldCase(char32_t ch)
{
    if (ch >= 'A' && ch <= 'Z')
        return ch + 0x20;
    // Latin-1: À..Þ except the multiplication sign.
    if (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7)
        return ch + 0x20;
    if (ch >= 0x100 && ch <= 0x17F) {
        if (ch == 0x130)  // İ
            return 'i';
        if (ch == 0x178)  // Ÿ
            return 0xFF;
        if (ch == 0x17F)  // long s
            return 's';
        // Pairs of capital and small letter, the capital first: on even code
        // points up to U+0137 and from U+014A to U+0177, on odd ones from
        // U+0139 to U+0148 and from U+0179 to U+017E.
        const bool evenPairs = (ch <= 0x137 && ch != 0x131) || (ch >= 0x14A && ch <= 0x177);
        const bool oddPairs = (ch >= 0x139 && ch <= 0x148) || (ch >= 0x179 && ch <= 0x17E);
        if (evenPairs && ch % 2 == 0)
            return ch + 1;
        if (oddPairs && ch % 2 == 1)
            return ch + 1;
        return ch;
    }
    if (ch >= 0x400 && ch <= 0x40F)  // Ѐ..Џ
        return ch + 0x50;
    if (ch >= 0x410 && ch <= 0x42F)  // А..Я
        return ch + 0x20;
    if (ch == 0x4C0)  // palochka
        return 0x4CF;
    const bool evenPairs = (ch >= 0x460 && ch <= 0x481) || (ch >= 0x48A && ch <= 0x4BF) || (ch >= 0x4D0 && ch <= 0x4FF);
    const bool oddPairs = ch >= 0x4C1 && ch <= 0x4CE;
    if ((evenPairs && ch % 2 == 0) || (oddPairs && ch % 2 == 1))
        return ch + 1;
    return ch;
}

bool SameName(const std::string& a, const std::string& b)
{
    const std::vector<char32_t> left = DecodeUtf8(a);
    const std::vector<char32_t> right = DecodeUtf8(b);
    if (left.size() != right.size())
        return false;
    for (size_t i = 0; i < left.size(); ++i) {
        if (FoldCase(left[i]) != FoldCase(right[i]))
            return false;
    }
    return true;
}

NameCheck CheckChildName(const std::string& typed, const std::vector<std::string>& others)
{
    NameCheck check;
    const std::vector<char32_t> all = DecodeUtf8(typed);
    size_t first = 0;
    size_t end = all.size();
    while (first < end && IsBlank(all[first]))
        ++first;
    while (end > first && IsBlank(all[end - 1]))
        --end;
    for (size_t i = first; i < end; ++i)
        check.name += EncodeUtf8(all[i]);
    if (first == end) {
        check.problem = NameCheck::Problem::Empty;
        return check;
    }
    for (size_t i = first; i < end; ++i) {
        if (!IsNameCharacter(all[i])) {
            check.problem = NameCheck::Problem::Character;
            check.character = all[i];
            return check;
        }
    }
    if (end - first > MaxChildNameLength) {
        check.problem = NameCheck::Problem::TooLong;
        return check;
    }
    for (const std::string& other : others) {
        if (SameName(check.name, other)) {
            check.problem = NameCheck::Problem::Taken;
            return check;
        }
    }
    return check;
}

std::string NameProblemSentence(const NameCheck& check)
{
    switch (check.problem) {
    case NameCheck::Problem::None:
        break;
    case NameCheck::Problem::Empty:
        return Tr("The name is empty: type at least one letter.");
    case NameCheck::Problem::TooLong:
        return FormatText(Tr("A name has at most %d letters."), int(MaxChildNameLength));
    case NameCheck::Problem::Character: {
        // An invisible or broken character is named only by its number.
        const char32_t ch = check.character;
        const bool visible = ch > 0x20 && ch != 0x7F && ch != 0xFFFD && !(ch >= 0x80 && ch <= 0xA0);
        const std::string code = FormatText("U+%04X", unsigned(ch));
        const std::string shown = visible ? EncodeUtf8(ch) + " (" + code + ")" : code;
        // TRANSLATORS: %s is the character and its number, as "€ (U+20AC)".
        return FormatText(Tr("Sumbee cannot show the character %s, so a name cannot hold it."), shown.c_str());
    }
    case NameCheck::Problem::Taken:
        return FormatText(Tr("Another child is already called %s."), check.name.c_str());
    }
    return std::string();
}
