// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "platform/window/Resources.h"

namespace {

struct StringEntry {
    int id;
    const char* text;
};

// The string table. String 128 is the frame's resource set: its first field is
// the title. Strings 65000-65004 are the toolbar tooltips; 32790-32795 name the
// same toolbar commands. Strings 1310-1311 are the grown-ups' check: its
// question (two numbers to multiply) and what a wrong answer shows.
const StringEntry stringTable[] = {
    {128, "Sumbee\n\nSumbee\n\n\nSumbee.Document\nSumbee Document"},
    {32773, "Option"},
    {32776, "Action"},
    {32790, "Count"},
    {32791, "Add"},
    {32792, "Sub"},
    {32794, "Quiz"},
    {32795, "Setting"},
    {1310, "What is %d x %d ?"},
    {1311, "That is not it.\nHere is a new one."},
    {65000, "Count"},
    {65001, "Add"},
    {65002, "Sub"},
    {65003, "Quiz"},
    {65004, "Setting"},
};

}  // namespace

std::string LoadStringResource(int id)
{
    for (const StringEntry& entry : stringTable) {
        if (entry.id == id)
            return entry.text;
    }
    return {};
}
