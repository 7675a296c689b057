// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend/WebBackend.h"

#include <SDL.h>
#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/backend/SdlKeyMap.h"

namespace {

constexpr size_t PixelCount = size_t(Screen::Width) * Screen::Height;

// The page's side of each call is in platform/host/web/pre.js.

// Resolves when an input event arrives or `ms` milliseconds pass (a negative
// `ms`: only on input).
EM_ASYNC_JS(void, sumbee_web_wait, (int ms), { await Module.sumbeeWeb.wait(ms); });

// Takes the oldest input event into fields[0..6]: kind, x, y, SDL key code,
// code point, ctrl, shift. 0 when there is none.
EM_JS(int, sumbee_web_next_event, (int* fields), { return Module.sumbeeWeb.nextEvent(fields); });

EM_JS(void, sumbee_web_present, (const uint8_t* rgba, int width, int height),
      { Module.sumbeeWeb.present(rgba, width, height); });

// Plays a sound once a gesture has unlocked audio.
EM_JS(void, sumbee_web_play, (int id, const uint8_t* data, int size), { Module.sumbeeWeb.play(id, data, size); });

// 1: sounds can play (now, or once the gesture that asked for them unlocks
// audio); 0: this browser has no working Web Audio.
EM_JS(int, sumbee_web_sound_available, (), { return Module.sumbeeWeb.soundAvailable(); });

EM_JS(void, sumbee_web_persist, (), { Module.sumbeeWeb.persist(); });

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return file ? std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()) : std::string();
}

}  // namespace

CWebBackend::CWebBackend(std::string settings)
    : settingsFile(std::move(settings)), shown(PixelCount, Black), rgba(PixelCount * 4, 0xFF),
      startTime(emscripten_get_now())
{
    if (!settingsFile.empty())
        persistedSettings = ReadFile(settingsFile);
}

uint32_t CWebBackend::TickCount() { return uint32_t(uint64_t(emscripten_get_now() - startTime)); }

void CWebBackend::Sleep(uint32_t milliseconds) { emscripten_sleep(milliseconds); }

Backend::WaitResult CWebBackend::WaitForInput(InputEvent& event, int timeoutMs)
{
    const uint32_t start = TickCount();
    for (;;) {
        if (NextEvent(event))
            return WaitResult::Input;
        int bound = -1;
        if (timeoutMs >= 0) {
            const uint32_t elapsed = TickCount() - start;
            if (elapsed >= uint32_t(timeoutMs))
                return WaitResult::Timeout;
            bound = int(uint32_t(timeoutMs) - elapsed);
        }
        // The program has handled everything before it waits: a good moment
        // to keep what it changed.
        PersistSettingsIfChanged();
        sumbee_web_wait(bound);
    }
}

bool CWebBackend::NextEvent(InputEvent& event)
{
    int fields[7] = {};
    if (!sumbee_web_next_event(fields))
        return false;
    event = InputEvent{};
    event.kind = InputEvent::Kind(fields[0]);
    event.point = CPoint{fields[1], fields[2]};
    event.ch = char32_t(fields[4]);
    event.modifiers = MapSdlModifiers(uint16_t((fields[5] ? KMOD_CTRL : 0) | (fields[6] ? KMOD_SHIFT : 0)));
    if (event.kind == InputEvent::Kind::KeyDown) {
        event.key = MapSdlKey(fields[3]);
        if (event.key == 0)
            return NextEvent(event);
    }
    return true;
}

void CWebBackend::Present(const Screen& screen)
{
    const Color* pixels = screen.Pixels();
    if (presented && std::equal(pixels, pixels + PixelCount, shown.begin()))
        return;
    presented = true;
    std::copy(pixels, pixels + PixelCount, shown.begin());
    for (size_t i = 0; i < PixelCount; ++i) {
        rgba[i * 4] = uint8_t(pixels[i] >> 16);
        rgba[i * 4 + 1] = uint8_t(pixels[i] >> 8);
        rgba[i * 4 + 2] = uint8_t(pixels[i]);
    }
    sumbee_web_present(rgba.data(), Screen::Width, Screen::Height);
}

void CWebBackend::PlayWave(int id, const uint8_t* data, size_t size) { sumbee_web_play(id, data, int(size)); }

bool CWebBackend::SoundAvailable() { return sumbee_web_sound_available() != 0; }

void CWebBackend::PersistSettingsIfChanged()
{
    bool changed = false;
    if (!settingsFile.empty()) {
        std::string now = ReadFile(settingsFile);
        if (now != persistedSettings) {
            persistedSettings = std::move(now);
            changed = true;
        }
    }
    struct stat status {};
    if (!watchedFile.empty() && ::stat(watchedFile.c_str(), &status) == 0) {
        std::string stamp = std::to_string(status.st_size) + ":" + std::to_string(status.st_mtim.tv_sec) + "." +
                            std::to_string(status.st_mtim.tv_nsec);
        if (stamp != watchedStamp) {
            watchedStamp = std::move(stamp);
            changed = true;
        }
    }
    if (changed)
        sumbee_web_persist();
}
