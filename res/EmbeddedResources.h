// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// A binary resource built into the executable: a picture ("BITMAP"), a sound
// ("WAVE") or an icon group ("ICON"), found by kind and number.
struct EmbeddedResource {
    const char* kind;
    int32_t id;
    const unsigned char* data;
    size_t size;
};

// Terminated by an entry whose kind is null.
extern const EmbeddedResource embeddedResources[];

const EmbeddedResource* FindEmbeddedResource(std::string_view kind, int32_t id);
