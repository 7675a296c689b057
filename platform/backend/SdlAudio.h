// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Sound output of the desktop backend: one WAVE at a time, a new one
// replacing one still playing. Without a usable sound device it plays
// silently through SDL's dummy driver and the program goes on.
//
// Audio is started only while a sound plays: SDL runs a thread for an open
// device, paused or not, and some drivers run one of their own while audio
// is initialised. So Play starts audio and opens the device, and both are
// shut down again once the sound has ended; no audio thread runs while the
// program is idle. The event loop bounds its waits by MillisecondsLeft so
// that it can close the device when a sound ends.
class CSdlAudio {
public:
    CSdlAudio() = default;
    ~CSdlAudio();
    CSdlAudio(const CSdlAudio&) = delete;
    CSdlAudio& operator=(const CSdlAudio&) = delete;

    // Finds out whether a device opens, falling back to the silent dummy
    // driver, then shuts audio down again; returns false when it fell back
    // (or none opened at all).
    bool Open();
    // Closes the device and shuts audio down, ending a sound still playing.
    void Close();
    // Plays a RIFF WAVE file held in memory, opening the device for it; a
    // file SDL cannot read, or a device that no longer opens, is skipped.
    void Play(const uint8_t* data, size_t size);
    // Closes the device once the sound playing has ended.
    void CloseIfDone();
    // How long the current sound still plays, or -1 when none plays.
    int MillisecondsLeft() const;

private:
    bool StartDevice();  // starts audio and opens the device
    bool OpenDevice();
    bool ConvertWave(const uint8_t* data, size_t size, std::vector<uint8_t>& samples) const;
    uint32_t PlayingTime(uint32_t bytes) const;  // with the device's own buffer

    uint32_t device = 0;  // SDL_AudioDeviceID, open while a sound plays; 0: none
    bool audioStarted = false;
    uint32_t endTick = 0;
    // The format the device took when it last opened; 0: never opened.
    int frequency = 0;
    int bytesPerSecond = 0;
    uint16_t format = 0;
    uint8_t channels = 0;
};
