// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace {

// The sounds are 11025 Hz, 8-bit mono; the device is asked for exactly that
// and SDL converts to what the hardware takes.
constexpr int DeviceFrequency = 11025;
constexpr SDL_AudioFormat DeviceFormat = AUDIO_U8;
constexpr uint8_t DeviceChannels = 1;
constexpr uint16_t DeviceSamples = 512;
// The device still holds its buffer when the queue runs dry.
constexpr uint32_t DrainMilliseconds = 150;
// Starting and shutting down audio costs processor time (ALSA parses its
// whole configuration each time); on a busy machine the event loop comes
// first.
constexpr int AudioThreadNice = 10;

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

// SDL raises the thread of an open device to the highest priority it may
// (nice -20 for root). A device that takes samples as fast as they come,
// such as ALSA's null device, then keeps a core busy at that priority and
// starves the event loop and the display server for as long as it is open.
// Feedback sounds are short: they run below the loop, as the audio thread
// does; at worst a busy machine makes one crackle, never a key stick.
void LowerDeviceThreadPriority()
{
    std::error_code failed;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", failed)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name.rfind("SDLAudio", 0) == 0)
            setpriority(PRIO_PROCESS, id_t(std::stoi(task.path().filename().string())), AudioThreadNice);
    }
}

}  // namespace

CSdlAudio::~CSdlAudio() { Close(); }

void CSdlAudio::StartProbe()
{
    std::lock_guard<std::mutex> guard(lock);
    if (worker.joinable() || quit)
        return;
    worker = std::thread([this] { Run(); });
}

bool CSdlAudio::Available()
{
    StartProbe();
    std::unique_lock<std::mutex> guard(lock);
    wake.wait(guard, [this] { return probed || quit; });
    return available && !quit;
}

bool CSdlAudio::Play(const uint8_t* data, size_t size)
{
    if (!Available())
        return false;
    std::vector<Uint8> samples;
    if (!ConvertWave(data, size, samples))
        return false;
    const uint32_t time = PlayingTime(Uint32(samples.size()));
    {
        std::lock_guard<std::mutex> guard(lock);
        if (!available || quit)
            return false;
        request = std::move(samples);
        playRequested = true;
        playing = true;
        // Until the audio thread has started it, the sound counts from now.
        endTick = SDL_GetTicks() + time;
    }
    wake.notify_all();
    return true;
}

void CSdlAudio::Close()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        quit = true;
    }
    wake.notify_all();
    if (worker.joinable())
        worker.join();
}

bool CSdlAudio::DeviceOpen()
{
    std::lock_guard<std::mutex> guard(lock);
    return deviceOpen;
}

int CSdlAudio::MillisecondsLeft()
{
    std::lock_guard<std::mutex> guard(lock);
    if (!playing)
        return -1;
    const int32_t left = int32_t(endTick - SDL_GetTicks());
    return left > 0 ? int(left) : 0;
}

void CSdlAudio::SetCloseHook(std::function<void()> hook)
{
    std::lock_guard<std::mutex> guard(lock);
    closeHook = std::move(hook);
}

// The audio thread: the probe, then one sound after another. It sleeps
// without a timeout whenever no device is open.
void CSdlAudio::Run()
{
    // Per thread on Linux; SDL's own audio threads set their priority themselves.
    setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), AudioThreadNice);
    const bool opened = Probe();
    std::unique_lock<std::mutex> guard(lock);
    probed = true;
    available = opened;
    wake.notify_all();
    while (!quit) {
        if (playRequested) {
            std::vector<uint8_t> samples = std::move(request);
            playRequested = false;
            const bool open = deviceOpen;
            guard.unlock();
            bool started = open;
            if (!open) {
                // The device may have gone since the probe; then this sound
                // and the ones after it are not played.
                CQuietStandardError quiet;
                started = StartDevice();
            }
            if (started) {
                SDL_ClearQueuedAudio(device);
                SDL_QueueAudio(device, samples.data(), Uint32(samples.size()));
                SDL_PauseAudioDevice(device, 0);
            }
            guard.lock();
            deviceOpen = started;
            if (!started) {
                available = false;
                playing = false;
                continue;
            }
            if (!playRequested)
                endTick = SDL_GetTicks() + PlayingTime(Uint32(samples.size()));
            continue;
        }
        if (deviceOpen) {
            const int32_t left = int32_t(endTick - SDL_GetTicks());
            if (left > 0) {
                wake.wait_for(guard, std::chrono::milliseconds(left));
                continue;
            }
            guard.unlock();
            const Uint32 queued = SDL_GetQueuedAudioSize(device);
            guard.lock();
            if (playRequested || quit)
                continue;
            if (queued > 0) {
                // The device runs late: look again when what is left has played.
                endTick = SDL_GetTicks() + PlayingTime(queued);
                continue;
            }
            // Closed from here on: a sound asked for meanwhile opens the
            // device again once this close has finished.
            deviceOpen = false;
            playing = false;
            std::function<void()> hook = closeHook;
            guard.unlock();
            if (hook)
                hook();
            StopDevice();
            guard.lock();
            continue;
        }
        wake.wait(guard);
    }
    deviceOpen = false;
    playing = false;
    guard.unlock();
    StopDevice();
    // SDL keeps per-thread data (its error text) for every thread that calls
    // it, and frees it by itself only for threads it started.
    SDL_TLSCleanup();
}

// Finds out whether a device opens, and the format it takes; shuts audio
// down again either way.
bool CSdlAudio::Probe()
{
    CQuietStandardError quiet;
    SDL_AudioSpec obtained{};
    const bool opened = StartDevice(&obtained);
    if (opened) {
        frequency = obtained.freq;
        format = obtained.format;
        channels = obtained.channels;
        bytesPerSecond = frequency * channels * int(SDL_AUDIO_BITSIZE(format) / 8);
    }
    StopDevice();
    return opened && bytesPerSecond > 0;
}

bool CSdlAudio::StartDevice(SDL_AudioSpec* obtained)
{
    if (!audioStarted) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        audioStarted = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = DeviceFrequency;
    wanted.format = DeviceFormat;
    wanted.channels = DeviceChannels;
    wanted.samples = DeviceSamples;
    SDL_AudioSpec taken{};
    // No changes allowed: SDL converts to what the hardware takes, so the
    // format found at the probe holds for every later opening.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &taken, 0);
    if (device == 0) {
        StopDevice();
        return false;
    }
    if (obtained)
        *obtained = taken;
    LowerDeviceThreadPriority();
    return true;
}

void CSdlAudio::StopDevice()
{
    // Both wait for SDL's audio threads to end.
    if (device != 0)
        SDL_CloseAudioDevice(device);
    device = 0;
    if (audioStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted = false;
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

uint32_t CSdlAudio::PlayingTime(uint32_t bytes) const
{
    return uint32_t(uint64_t(bytes) * 1000 / uint32_t(bytesPerSecond)) + DrainMilliseconds;
}
