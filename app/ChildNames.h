// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The rules for a child's first name: trimmed of blanks at both ends,
// non-empty, at most MaxChildNameLength code points, only characters every
// font Sumbee ships carries (the web's cut fonts keep the same set, see
// scripts/subset-fonts.py), and unique on the device without regard to case.

constexpr size_t MaxChildNameLength = 20;

// Whether a child's name may hold `ch`: printable ASCII, Latin-1 (without its
// no-break space and soft hyphen, which look like nothing), Latin
// Extended-A, Cyrillic (without its combining marks) and the typographic
// quotes, dashes and ellipsis.
bool IsNameCharacter(char32_t ch);

// The ranges of code points an edit field, and so a name, may take, as the
// web's font cutter keeps them; tests compare them with the script's.
struct CodePointRange {
    char32_t first;
    char32_t last;
};
const std::vector<CodePointRange>& TypedCharacterRanges();

// `ch` in lower case, for the scripts a name may be written in (ASCII,
// Latin-1, Latin Extended-A, Cyrillic); any other character is itself. The
// set of characters is closed and small, so this table-free mapping covers
// it exactly, without a Unicode library in the web build.
char32_t FoldCase(char32_t ch);

// Whether two names are the same without regard to case.
bool SameName(const std::string& a, const std::string& b);

struct NameCheck {
    enum class Problem { None, Empty, TooLong, Character, Taken };
    Problem problem = Problem::None;
    std::string name;        // the trimmed name, re-encoded as plain UTF-8
    char32_t character = 0;  // the refused character
};

// Checks `typed` against the rules; `others` are the names of the device's
// other children (a rename leaves the child's own name out).
NameCheck CheckChildName(const std::string& typed, const std::vector<std::string>& others);

// The sentence that says why a name was refused, in the program's language.
std::string NameProblemSentence(const NameCheck& check);
