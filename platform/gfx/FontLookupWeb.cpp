// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gfx/FontLookup.h"

// The site carries the packaged families' files at their packaged paths and
// nothing else, so a family not found there has no file.
std::string LookUpFontFile(const std::string& family, bool bold, bool italic)
{
    (void)family;
    (void)bold;
    (void)italic;
    return "";
}

void ReleaseFontLookup() {}
