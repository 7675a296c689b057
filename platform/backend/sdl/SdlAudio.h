// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

struct SDL_AudioSpec;

// Sound output of the desktop backend: one WAVE at a time, a new one
// replacing one still playing.
//
// Every SDL audio call runs on a thread of this class's own, never on the
// event loop: opening a device, and above all closing it and shutting audio
// down, wait for SDL's audio threads (100-250 ms), and a loop held that long
// after every answer would make the keys feel stuck. The thread first probes
// whether a device opens at all, then sleeps until a sound is asked for. It
// opens the device for the sound, and once the sound has drained it closes
// the device and shuts audio down again, so no SDL audio thread runs while
// the program is idle and this thread sleeps without a timeout. It runs at
// a lower priority than the event loop: starting and stopping audio take
// processor time that a busy machine should give to the keys first.
//
// Without a device that opens, sounds are not played at all, and Play and
// Available say so, so that the caller can give its feedback another way.
class CSdlAudio {
public:
    CSdlAudio() = default;
    ~CSdlAudio();
    CSdlAudio(const CSdlAudio&) = delete;
    CSdlAudio& operator=(const CSdlAudio&) = delete;

    // Starts the audio thread, which finds out whether a device opens;
    // returns at once. Later calls do nothing.
    void StartProbe();
    // Whether sounds can be heard: waits for the probe the first time
    // (starting it if needed). False once a device has failed to open.
    bool Available();
    // Plays a RIFF WAVE file held in memory; returns at once, true when the
    // sound will play (false: not a WAVE, or no device).
    bool Play(const uint8_t* data, size_t size);
    // Ends a sound still playing, shuts audio down and ends the thread.
    // Waits for all of it: for the end of the program.
    void Close();

    // For tests: whether the device is open now, and how long the current
    // sound still plays (-1 when none plays).
    bool DeviceOpen();
    int MillisecondsLeft();
    // For tests: runs on the audio thread just before the device is closed.
    void SetCloseHook(std::function<void()> hook);

private:
    void Run();
    bool Probe();
    // Starts audio and opens the device, telling the format it took.
    bool StartDevice(SDL_AudioSpec* obtained = nullptr);
    void StopDevice();   // closes the device and shuts audio down
    bool ConvertWave(const uint8_t* data, size_t size, std::vector<uint8_t>& samples) const;
    uint32_t PlayingTime(uint32_t bytes) const;  // with the device's own buffer

    std::mutex lock;
    std::condition_variable wake;
    std::thread worker;
    // Shared with the audio thread, under `lock`.
    bool probed = false;
    bool available = false;
    bool quit = false;
    bool playRequested = false;
    std::vector<uint8_t> request;  // samples of the sound asked for
    bool playing = false;          // a sound asked for has not drained yet
    bool deviceOpen = false;
    uint32_t endTick = 0;          // when the sound playing has drained
    std::function<void()> closeHook;
    // The format the device took at the probe, set before `probed`.
    int frequency = 0;
    int bytesPerSecond = 0;
    uint16_t format = 0;
    uint8_t channels = 0;
    // The audio thread's own.
    uint32_t device = 0;  // SDL_AudioDeviceID; 0: none
    bool audioStarted = false;
};
