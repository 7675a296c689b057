// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/ProgramResources.h"

#include "platform/gfx/ResourceData.h"
#include "res/EmbeddedResources.h"

namespace {

class ProgramTables : public ResourceTables {
public:
    std::string String(int id) const override { return ProgramResources::String(id); }
    const DialogTemplate* Dialog(int id) const override { return ProgramResources::Dialog(id); }
    const MenuTemplate* Menu(int id) const override { return ProgramResources::Menu(id); }
    const MenuBarTemplate* MenuBar(int id) const override { return ProgramResources::MenuBar(id); }
    const ToolBarTemplate* ToolBar(int id) const override { return ProgramResources::ToolBar(id); }
    const std::vector<Accelerator>* Accelerators(int id) const override { return ProgramResources::Accelerators(id); }
    const char* Script(const char* name) const override { return ProgramResources::Script(name); }
};

class ProgramData : public ResourceData {
public:
    ResourceBytes Find(std::string_view kind, int32_t id) const override
    {
        const EmbeddedResource* resource = FindEmbeddedResource(kind, id);
        return resource ? ResourceBytes{resource->data, resource->size} : ResourceBytes{};
    }
};

}  // namespace

void ProgramResources::Install()
{
    static const ProgramTables tables;
    static const ProgramData data;
    InstallResourceTables(&tables);
    InstallResourceData(&data);
}
