// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PracticeModes.h"
#include "platform/system/Translation.h"
#include "platform/window/Messages.h"
#include "platform/window/Resources.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"

namespace {

// The Action pop-up: Exit, Quiz, then the practice modes that have an item,
// the table's last row first.
PopupMenuTemplate ActionMenu()
{
    PopupMenuTemplate action{N_("Action"),
                             {
                                 {N_("Exit"), 57665},
                                 {nullptr, 0},
                                 {N_("Quiz"), Command::Quiz},
                             }};
    const auto modes = PracticeModes();
    for (auto mode = modes.rbegin(); mode != modes.rend(); ++mode) {
        if (mode->menuText != nullptr)
            action.items.push_back({mode->menuText, mode->menuCommand});
    }
    return action;
}

// Menu 128: the Action and Option pop-ups, items top to bottom. The pop-up
// menu translates the texts when it is made.
const std::vector<MenuTemplate>& Menus()
{
    static const std::vector<MenuTemplate> menus = {
        {128,
         {
             ActionMenu(),
             {N_("Option"),
              {
                  {N_("About Sumbee..."), 57664},
                  {N_("Info"), Command::Info},
                  {N_("Setting..."), Command::Setting},
              }},
         }},
    };
    return menus;
}

constexpr int NoImage = 0xFFFE;
constexpr uint8_t Enabled = 0x04;
constexpr uint8_t DropDownAutoSize = 0x18;

// Menu bar 128: two text buttons that open the pop-ups of menu 128.
const MenuBarTemplate menuBars[] = {
    {128,
     128,
     {
         {NoImage, 32774, Enabled, DropDownAutoSize, 32776, 0},
         {NoImage, 32771, Enabled, DropDownAutoSize, 32773, 1},
     }},
};

// Toolbar 128: five 16 x 15 images of bitmap 128, left to right.
const ToolBarTemplate toolBars[] = {
    {128, 128, 16, 15, {32790, 32791, 32792, 32794, 32795}},
};

template <typename Table>
auto FindById(const Table& table, int id) -> decltype(&table[0])
{
    for (const auto& entry : table) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

}  // namespace

const MenuTemplate* ProgramResources::Menu(int id) { return FindById(Menus(), id); }

const MenuBarTemplate* ProgramResources::MenuBar(int id) { return FindById(menuBars, id); }

const ToolBarTemplate* ProgramResources::ToolBar(int id) { return FindById(toolBars, id); }
