// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/Sound.h"

#include <string>

#include "platform/backend/Backend.h"
#include "platform/gfx/ResourceData.h"

// Looks up the WAVE bytes before asking about the device, so a missing resource fails without a
// transcript line, while a missing device is recorded there; PlayWave is reached only when both
// are present.
bool PlaySoundResource(int id)
{
    const ResourceBytes resource = FindResourceBytes("WAVE", id);
    if (!resource.data)
        return false;
    Backend& backend = CurrentBackend();
    if (!backend.SoundAvailable()) {
        backend.Transcript("sound " + std::to_string(id) + " not played: no sound device");
        return false;
    }
    backend.Transcript("sound " + std::to_string(id));
    backend.PlayWave(id, resource.data, resource.size);
    return true;
}
