// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/EmbeddedResources.h"

// Scans the table up to its null-kind terminator, comparing kinds by their characters, and returns
// null when nothing matches.
const EmbeddedResource* FindEmbeddedResource(std::string_view kind, int32_t id)
{
    for (const EmbeddedResource* entry = embeddedResources; entry->kind; ++entry) {
        if (entry->id == id && kind == entry->kind)
            return entry;
    }
    return nullptr;
}
