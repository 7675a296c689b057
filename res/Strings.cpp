// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "platform/system/Translation.h"
#include "platform/window/Resources.h"
#include "res/ProgramResources.h"

namespace {

struct StringEntry {
    int id;
    const char* text;
};

// The string table. String 128 is the frame's resource set: its first field is
// the title. Strings 65000-65004 are the toolbar tooltips; 32790-32795 name the
// same toolbar commands. Strings 1310-1312 and 1320-1329 are the grown-ups'
// check: its question (four digits as words), the notes after a wrong answer
// (the wait, then the new question) and the words for the digits 0 to 9.
// Texts are given in the user's language; the frame's resource set and the
// question's list format are not translated.
const StringEntry stringTable[] = {
    {128, "Sumbee\n\nSumbee\n\n\nSumbee.Document\nSumbee Document"},
    {32773, N_("Option")},
    {32776, N_("Action")},
    {32790, N_("Count")},
    {32791, N_("Add")},
    {32792, N_("Sub")},
    {32794, N_("Quiz")},
    {32795, N_("Setting")},
    {1310, "%s, %s, %s, %s"},
    {1311, N_("That is not it.\nHere is a new one.")},
    {1312, N_("That is not it. The next\none comes in %d s.")},
    {1320, N_("zero")},
    {1321, N_("one")},
    {1322, N_("two")},
    {1323, N_("three")},
    {1324, N_("four")},
    {1325, N_("five")},
    {1326, N_("six")},
    {1327, N_("seven")},
    {1328, N_("eight")},
    {1329, N_("nine")},
    {65000, N_("Count")},
    {65001, N_("Add")},
    {65002, N_("Sub")},
    {65003, N_("Quiz")},
    {65004, N_("Setting")},
};

}  // namespace

std::string ProgramResources::String(int id)
{
    for (const StringEntry& entry : stringTable) {
        if (entry.id == id)
            return Tr(entry.text);
    }
    return {};
}
