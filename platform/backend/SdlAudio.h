#pragma once

#include <cstddef>
#include <cstdint>

// Sound output of the desktop backend: one WAVE at a time, a new one
// replacing one still playing. Without a usable sound device it plays
// silently through SDL's dummy driver and the program goes on.
//
// The device is paused whenever nothing plays, so no audio thread works
// while the program is idle; the event loop bounds its waits by
// MillisecondsLeft so that it can pause the device when a sound ends.
class CSdlAudio {
public:
    CSdlAudio() = default;
    ~CSdlAudio();
    CSdlAudio(const CSdlAudio&) = delete;
    CSdlAudio& operator=(const CSdlAudio&) = delete;

    // Initialises SDL's audio and opens the device; returns false when it
    // fell back to the silent dummy driver (or none opened at all).
    bool Open();
    void Close();
    // Plays a RIFF WAVE file held in memory; a file SDL cannot read is skipped.
    void Play(const uint8_t* data, size_t size);
    // Pauses the device once the sound playing has ended.
    void PauseIfDone();
    // How long the current sound still plays, or -1 when none plays.
    int MillisecondsLeft() const;

private:
    bool OpenDevice();
    uint32_t PlayingTime(uint32_t bytes) const;  // with the device's own buffer

    uint32_t device = 0;  // SDL_AudioDeviceID; 0: none
    bool playing = false;
    uint32_t endTick = 0;
    int frequency = 0;
    int bytesPerSecond = 0;
    uint16_t format = 0;
    uint8_t channels = 0;
};
