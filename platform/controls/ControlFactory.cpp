// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/ControlFactory.h"

#include "platform/controls/Button.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Static.h"

// Maps a window class name to a new control object owned by the caller. The match is exact and
// case-sensitive, so "button" gets the plain window just as an empty name does; the result is
// never null.
std::unique_ptr<CWnd> CreateControlObject(const std::string& className)
{
    if (className == "BUTTON")
        return std::make_unique<CButton>();
    if (className == "STATIC")
        return std::make_unique<CStatic>();
    if (className == "COMBOBOX")
        return std::make_unique<CComboBox>();
    if (className == "EDIT")
        return std::make_unique<CEdit>();
    if (className == "LISTBOX")
        return std::make_unique<CListBox>();
    return std::make_unique<CWnd>();
}
