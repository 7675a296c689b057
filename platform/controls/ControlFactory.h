// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

class CWnd;

// A control object for a window class name of a template: "BUTTON",
// "STATIC", "COMBOBOX" or "LISTBOX"; a plain window for any other name.
std::unique_ptr<CWnd> CreateControlObject(const std::string& className);
