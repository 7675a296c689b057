// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend/web/WebKeyMap.h"

#include "platform/backend/Input.h"

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

// A code of `prefix` and one character that `accept` takes: that character, or 0.
template <typename Accept>
char CodeSuffix(std::string_view code, std::string_view prefix, Accept accept)
{
    if (code.size() != prefix.size() + 1 || code.substr(0, prefix.size()) != prefix || !accept(code.back()))
        return 0;
    return code.back();
}

struct NamedKey {
    std::string_view name;
    int key;
};

constexpr NamedKey NamedKeys[] = {
    {"Enter", Key::Enter},         {"Escape", Key::Escape},   {"Tab", Key::Tab},
    {"Backspace", Key::Backspace}, {"Delete", Key::Delete},   {" ", Key::Space},
    {"ArrowLeft", Key::Left},      {"ArrowUp", Key::Up},      {"ArrowRight", Key::Right},
    {"ArrowDown", Key::Down},
};
}  // namespace

int MapBrowserKey(std::string_view key, std::string_view code)
{
    // A keypad digit with Num Lock on types its digit; with it off, the key
    // means an arrow or the like and is named below.
    if (CodeSuffix(code, "Numpad", IsDigit) && key.size() == 1 && IsDigit(key[0]))
        return key[0];
    if (code == "NumpadEnter")
        return Key::Enter;
    if (key.size() == 1 && (IsDigit(key[0]) || IsUpper(key[0]) || IsLower(key[0])))
        return IsLower(key[0]) ? key[0] - 'a' + 'A' : key[0];
    // A shifted digit or letter still names its key.
    if (const char digit = CodeSuffix(code, "Digit", IsDigit))
        return digit;
    if (const char letter = CodeSuffix(code, "Key", IsUpper))
        return letter;
    for (const NamedKey& named : NamedKeys) {
        if (named.name == key)
            return named.key;
    }
    return 0;
}

std::string BrowserKeyNames()
{
    std::string names;
    for (const NamedKey& named : NamedKeys) {
        names += named.name;
        names += '\n';
    }
    return names;
}
