// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gfx/ResourceData.h"

namespace {
const ResourceData* installed = nullptr;
}

void InstallResourceData(const ResourceData* data) { installed = data; }

ResourceBytes FindResourceBytes(std::string_view kind, int32_t id)
{
    return installed ? installed->Find(kind, id) : ResourceBytes{};
}
