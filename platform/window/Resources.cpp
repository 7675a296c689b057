// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/Resources.h"

namespace {
const ResourceTables* installed = nullptr;
}

void InstallResourceTables(const ResourceTables* tables) { installed = tables; }

std::string LoadStringResource(int id) { return installed ? installed->String(id) : std::string(); }

const DialogTemplate* FindDialogTemplate(int id) { return installed ? installed->Dialog(id) : nullptr; }

const MenuTemplate* FindMenuTemplate(int id) { return installed ? installed->Menu(id) : nullptr; }

const MenuBarTemplate* FindMenuBarTemplate(int id) { return installed ? installed->MenuBar(id) : nullptr; }

const ToolBarTemplate* FindToolBarTemplate(int id) { return installed ? installed->ToolBar(id) : nullptr; }

const std::vector<Accelerator>* FindAcceleratorTable(int id)
{
    return installed ? installed->Accelerators(id) : nullptr;
}

const char* FindScriptResource(const char* name) { return installed ? installed->Script(name) : nullptr; }
