// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/window/Resources.h"

// The program's resource script: its tables, found by number (or a script by
// name), and Install, which hands them and the embedded pictures, sounds and
// icons to the platform. Whatever runs the program's windows installs them
// first.
namespace ProgramResources {

std::string String(int id);
const DialogTemplate* Dialog(int id);
const MenuTemplate* Menu(int id);
const MenuBarTemplate* MenuBar(int id);
const ToolBarTemplate* ToolBar(int id);
const std::vector<Accelerator>* Accelerators(int id);
const char* Script(const char* name);

void Install();

}  // namespace ProgramResources
