// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend/web/WebKeyMap.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/backend/Input.h"

TEST(WebKeyMap, MapsBrowserKeysAsTheDesktopDoes)
{
    struct Case {
        const char* key;
        const char* code;
        int mapped;
    };
    const Case cases[] = {
        {"a", "KeyA", 'A'},
        {"A", "KeyA", 'A'},               // Shift or Caps Lock
        {"z", "KeyZ", 'Z'},
        {"0", "Digit0", '0'},
        {"%", "Digit5", '5'},             // a shifted digit names its key
        {"Q", "KeyQ", 'Q'},
        {"@", "KeyQ", 'Q'},               // a layout's AltGr letter still names its key
        {"q", "KeyA", 'Q'},               // another layout: the key's meaning wins
        {"7", "Numpad7", '7'},
        {"Home", "Numpad7", 0},           // Num Lock off: the key means Home
        {"Enter", "Enter", Key::Enter},
        {"Enter", "NumpadEnter", Key::Enter},
        {"Escape", "Escape", Key::Escape},
        {"Tab", "Tab", Key::Tab},
        {"Backspace", "Backspace", Key::Backspace},
        {"Delete", "Delete", Key::Delete},
        {" ", "Space", Key::Space},
        {"ArrowLeft", "ArrowLeft", Key::Left},
        {"ArrowUp", "ArrowUp", Key::Up},
        {"ArrowRight", "ArrowRight", Key::Right},
        {"ArrowDown", "ArrowDown", Key::Down},
        {"F1", "F1", 0},
        {"Shift", "ShiftLeft", 0},
        {"+", "NumpadAdd", 0},
        {"é", "Digit2", '2'},
        {"", "", 0},
        {"Unidentified", "KeyAB", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapBrowserKey(c.key, c.code), c.mapped) << c.key << " " << c.code;
}

TEST(WebKeyMap, NamesEveryNamedKeyItMaps)
{
    std::istringstream names(BrowserKeyNames());
    int count = 0;
    for (std::string name; std::getline(names, name); ++count)
        EXPECT_NE(MapBrowserKey(name, ""), 0) << name;
    EXPECT_EQ(count, 10);
}
