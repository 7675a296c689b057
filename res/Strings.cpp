// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "platform/system/Translation.h"
#include "platform/window/Resources.h"

namespace {

struct StringEntry {
    int id;
    const char* text;
};

// The string table. String 128 is the frame's resource set: its first field is
// the title. Strings 65000-65004 are the toolbar tooltips; 32790-32795 name the
// same toolbar commands. Strings 1310-1311 are the grown-ups' check: its
// question (two numbers to multiply) and what a wrong answer shows. Texts are
// given in the user's language; the frame's resource set is not translated.
const StringEntry stringTable[] = {
    {128, "Sumbee\n\nSumbee\n\n\nSumbee.Document\nSumbee Document"},
    {32773, N_("Option")},
    {32776, N_("Action")},
    {32790, N_("Count")},
    {32791, N_("Add")},
    {32792, N_("Sub")},
    {32794, N_("Quiz")},
    {32795, N_("Setting")},
    {1310, N_("What is %d x %d ?")},
    {1311, N_("That is not it.\nHere is a new one.")},
    {65000, N_("Count")},
    {65001, N_("Add")},
    {65002, N_("Sub")},
    {65003, N_("Quiz")},
    {65004, N_("Setting")},
};

}  // namespace

std::string LoadStringResource(int id)
{
    for (const StringEntry& entry : stringTable) {
        if (entry.id == id)
            return Tr(entry.text);
    }
    return {};
}
