// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The bytes of a picture ("BITMAP"), a sound ("WAVE") or an icon group
// ("ICON") the program carries, found by kind and number. The platform keeps
// none of its own: the program installs where its resources are with
// InstallResourceData before it loads any.
struct ResourceBytes {
    const unsigned char* data = nullptr;  // null: no such resource
    size_t size = 0;
};

class ResourceData {
public:
    virtual ~ResourceData() = default;
    virtual ResourceBytes Find(std::string_view kind, int32_t id) const = 0;
};

// `data` stays in use until another is installed; null removes it.
void InstallResourceData(const ResourceData* data);

// The installed resource's bytes; none when nothing is installed or it has
// no such resource.
ResourceBytes FindResourceBytes(std::string_view kind, int32_t id);
