// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string_view>

#include "CDecodedBitmap.h"
#include "res/EmbeddedResources.h"

// The embedded bitmap `id`, decoded; a missing resource fails the test and
// gives an empty bitmap with an error.
inline CDecodedBitmap LoadBitmap(int32_t id)
{
    const EmbeddedResource* resource = FindEmbeddedResource("BITMAP", id);
    EXPECT_NE(resource, nullptr) << "bitmap " << id << " is not embedded";
    if (!resource)
        return CDecodedBitmap(nullptr, 0);
    return CDecodedBitmap(resource->data, resource->size);
}

inline std::set<int32_t> EmbeddedIds(std::string_view kind)
{
    std::set<int32_t> ids;
    for (const EmbeddedResource* entry = embeddedResources; entry->kind; ++entry) {
        if (kind == entry->kind)
            ids.insert(entry->id);
    }
    return ids;
}
