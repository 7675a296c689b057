// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend/SdlAudio.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

// The sounds are 11025 Hz, 8-bit mono; the device is asked for exactly that
// and SDL converts to what the hardware takes.
constexpr int DeviceFrequency = 11025;
constexpr SDL_AudioFormat DeviceFormat = AUDIO_U8;
constexpr uint8_t DeviceChannels = 1;
constexpr uint16_t DeviceSamples = 512;
// The device still holds its buffer when the queue runs dry.
constexpr uint32_t DrainMilliseconds = 150;

// Sound libraries report a missing sound card on standard error while SDL
// probes them (ALSA prints several lines); the program goes on silently
// either way, so the report is kept from the user's terminal.
class CQuietStandardError {
public:
    CQuietStandardError()
    {
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        if (saved >= 0 && null >= 0)
            dup2(null, STDERR_FILENO);
        if (null >= 0)
            close(null);
    }
    ~CQuietStandardError()
    {
        if (saved < 0)
            return;
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    CQuietStandardError(const CQuietStandardError&) = delete;
    CQuietStandardError& operator=(const CQuietStandardError&) = delete;

private:
    int saved = -1;
};

}  // namespace

CSdlAudio::~CSdlAudio() { Close(); }

bool CSdlAudio::Open()
{
    CQuietStandardError quiet;
    const bool opened = StartDevice();
    if (!opened) {
        // No usable sound card (ALSA initialises and then fails to open a
        // device): go on silently with the dummy driver.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        StartDevice();
    }
    // Play starts audio again when there is something to play.
    Close();
    return opened;
}

bool CSdlAudio::StartDevice()
{
    if (!audioStarted && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    audioStarted = true;
    if (OpenDevice())
        return true;
    Close();
    return false;
}

bool CSdlAudio::OpenDevice()
{
    SDL_AudioSpec wanted{};
    wanted.freq = DeviceFrequency;
    wanted.format = DeviceFormat;
    wanted.channels = DeviceChannels;
    wanted.samples = DeviceSamples;
    SDL_AudioSpec obtained{};
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0)
        return false;
    frequency = obtained.freq;
    format = obtained.format;
    channels = obtained.channels;
    bytesPerSecond = frequency * channels * int(SDL_AUDIO_BITSIZE(format) / 8);
    return true;
}

void CSdlAudio::Close()
{
    // Waits for the device's thread to end.
    if (device != 0)
        SDL_CloseAudioDevice(device);
    device = 0;
    if (audioStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted = false;
}

void CSdlAudio::Play(const uint8_t* data, size_t size)
{
    // Without a format no device ever opened, and none will.
    std::vector<Uint8> samples;
    if (frequency == 0 || !ConvertWave(data, size, samples))
        return;
    if (device == 0) {
        // The device may have gone since Open; then the sound is skipped.
        CQuietStandardError quiet;
        if (!StartDevice())
            return;
    }
    SDL_ClearQueuedAudio(device);
    SDL_QueueAudio(device, samples.data(), Uint32(samples.size()));
    SDL_PauseAudioDevice(device, 0);
    endTick = SDL_GetTicks() + PlayingTime(Uint32(samples.size()));
}

// Reads a RIFF WAVE and converts its samples to the device's format.
bool CSdlAudio::ConvertWave(const uint8_t* data, size_t size, std::vector<uint8_t>& samples) const
{
    if (!data)
        return false;
    SDL_AudioSpec waveFormat{};
    Uint8* wave = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(data, int(size)), 1, &waveFormat, &wave, &length))
        return false;
    SDL_AudioCVT cvt{};
    int conversion = SDL_BuildAudioCVT(&cvt, waveFormat.format, waveFormat.channels, waveFormat.freq, format, channels, frequency);
    if (conversion >= 0) {
        samples.assign(wave, wave + length);
        if (conversion > 0) {
            samples.resize(size_t(length) * cvt.len_mult);
            cvt.buf = samples.data();
            cvt.len = int(length);
            conversion = SDL_ConvertAudio(&cvt);
            samples.resize(size_t(cvt.len_cvt));
        }
    }
    SDL_FreeWAV(wave);
    return conversion >= 0 && !samples.empty();
}

void CSdlAudio::CloseIfDone()
{
    if (device == 0 || MillisecondsLeft() > 0)
        return;
    Uint32 queued = SDL_GetQueuedAudioSize(device);
    if (queued > 0) {
        // The device runs late: look again when what is left has played.
        endTick = SDL_GetTicks() + PlayingTime(queued);
        return;
    }
    Close();
}

uint32_t CSdlAudio::PlayingTime(uint32_t bytes) const
{
    return uint32_t(uint64_t(bytes) * 1000 / uint32_t(bytesPerSecond)) + DrainMilliseconds;
}

int CSdlAudio::MillisecondsLeft() const
{
    if (device == 0)
        return -1;
    int32_t left = int32_t(endTick - SDL_GetTicks());
    return left > 0 ? int(left) : 0;
}
