// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The resource script's tables, defined in res/. Every resource is found by
// its number; a missing one gives null (or an empty string).

std::string LoadStringResource(int id);

// One control of a dialog template, in template order (which is also the tab
// order). Position and size are in dialog units.
struct DialogControlTemplate {
    const char* className;  // "BUTTON", "STATIC", "COMBOBOX", "LISTBOX"
    int id;                 // -1: none
    const char* text;
    int x, y, width, height;
    uint32_t style;  // Style:: bits with the class's own low bits
    int imageId = 0;  // static picture controls: the bitmap shown
    const char* context = nullptr;  // the text's translation context, if any
};

struct DialogTemplate {
    int id;
    const char* caption;
    int x, y, width, height;  // dialog units
    uint32_t style;
    const char* fontFace;
    int fontPoints;
    std::vector<DialogControlTemplate> controls;
};

const DialogTemplate* FindDialogTemplate(int id);

struct MenuItemTemplate {
    const char* text;  // null: a separator
    int command;
};

struct PopupMenuTemplate {
    const char* title;
    std::vector<MenuItemTemplate> items;
};

struct MenuTemplate {
    int id;
    std::vector<PopupMenuTemplate> popups;
};

const MenuTemplate* FindMenuTemplate(int id);

// The shell menu-bar description: the menu it names and its buttons.
struct MenuBarButtonTemplate {
    int imageIndex;   // 0xFFFE: no image
    int command;
    uint8_t state;    // 4: enabled
    uint8_t style;    // 0x18: drop-down, auto-size
    int textStringId;
    int popupIndex;   // pop-up of the menu opened by the button
};

struct MenuBarTemplate {
    int id;
    int menuId;
    std::vector<MenuBarButtonTemplate> buttons;
};

const MenuBarTemplate* FindMenuBarTemplate(int id);

struct ToolBarTemplate {
    int id;
    int bitmapId;
    int buttonWidth;
    int buttonHeight;
    std::vector<int> commands;  // in order; 0 would be a separator
};

const ToolBarTemplate* FindToolBarTemplate(int id);

// One entry of an accelerator table: a key with modifiers gives a command.
struct Accelerator {
    int key;
    bool ctrl;
    bool shift;
    int command;
};

const std::vector<Accelerator>* FindAcceleratorTable(int id);

// A script for the headless runtime that comes with the program, by name
// ("tour"); null when there is none of that name.
const char* FindScriptResource(const char* name);
