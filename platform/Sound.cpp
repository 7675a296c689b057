#include "platform/Sound.h"

#include <string>

#include "platform/backend/Backend.h"
#include "res/EmbeddedResources.h"

bool PlaySoundResource(int id)
{
    const EmbeddedResource* resource = FindEmbeddedResource("WAVE", id);
    if (!resource)
        return false;
    Backend& backend = CurrentBackend();
    backend.Transcript("sound " + std::to_string(id));
    backend.PlayWave(id, resource->data, resource->size);
    return true;
}
