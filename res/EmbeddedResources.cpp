#include "res/EmbeddedResources.h"

const EmbeddedResource* FindEmbeddedResource(std::string_view kind, int32_t id)
{
    for (const EmbeddedResource* entry = embeddedResources; entry->kind; ++entry) {
        if (entry->id == id && kind == entry->kind)
            return entry;
    }
    return nullptr;
}
