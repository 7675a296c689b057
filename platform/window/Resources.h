// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The resource script's tables: strings, dialog templates, menus, bars,
// accelerators and scripts. The platform keeps none of its own: the program
// installs its tables (ResourceTables, below) before it makes a window. Every
// resource is found by its number; a missing one, or any while no tables are
// installed, gives null (or an empty string).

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

// Where the look-ups above find their answers.
class ResourceTables {
public:
    virtual ~ResourceTables() = default;
    virtual std::string String(int id) const = 0;
    virtual const DialogTemplate* Dialog(int id) const = 0;
    virtual const MenuTemplate* Menu(int id) const = 0;
    virtual const MenuBarTemplate* MenuBar(int id) const = 0;
    virtual const ToolBarTemplate* ToolBar(int id) const = 0;
    virtual const std::vector<Accelerator>* Accelerators(int id) const = 0;
    virtual const char* Script(const char* name) const = 0;
};

// `tables` stay in use until others are installed; null removes them.
void InstallResourceTables(const ResourceTables* tables);
