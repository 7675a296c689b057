// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend/web/WebBackend.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/backend/web/WebKeyMap.h"
#include "platform/system/File.h"

namespace {

constexpr size_t PixelCount = size_t(Screen::Width) * Screen::Height;

// The page's side of each call is in platform/host/web/pre.js.

// Resolves when an input event arrives or `ms` milliseconds pass (a negative
// `ms`: only on input).
EM_ASYNC_JS(void, sumbee_web_wait, (int ms), { await Module.sumbeeWeb.wait(ms); });
// Whether the page changed what the program shows (through a call of its
// own while the program waited) and wants it drawn without an input event.
EM_JS(int, sumbee_web_take_redraw, (), {
    const wanted = Module.sumbeeWeb.redrawWanted;
    Module.sumbeeWeb.redrawWanted = false;
    return wanted ? 1 : 0;
});

// Tells the page the numbers of the input event kinds, which it hands back
// with each event, and the names of the keys the program uses (one a line).
EM_JS(void, sumbee_web_describe_input,
      (int stylusDown, int stylusUp, int stylusMove, int keyDown, int character, const char* keyNames), {
          Module.sumbeeWeb.kinds = {
              stylusDown: stylusDown, stylusUp: stylusUp, stylusMove: stylusMove, keyDown: keyDown,
              character: character
          };
          Module.sumbeeWeb.keyNames = UTF8ToString(keyNames).split('\n').filter(function(name) { return name; });
      });

// Takes the oldest input event into fields[0..5]: kind, x, y, code point,
// ctrl, shift; and a key's `key` and `code` into the two buffers of
// `nameSize` bytes. 0 when there is none.
EM_JS(int, sumbee_web_next_event, (int* fields, char* key, char* code, int nameSize),
      { return Module.sumbeeWeb.nextEvent(fields, key, code, nameSize); });

EM_JS(void, sumbee_web_present, (const uint8_t* rgba, int width, int height),
      { Module.sumbeeWeb.present(rgba, width, height); });

// Plays a sound once a gesture has unlocked audio.
EM_JS(void, sumbee_web_play, (int id, const uint8_t* data, int size), { Module.sumbeeWeb.play(id, data, size); });

// 1: sounds can play (now, or once the gesture that asked for them unlocks
// audio); 0: this browser has no working Web Audio.
EM_JS(int, sumbee_web_sound_available, (), { return Module.sumbeeWeb.soundAvailable(); });

// Writes the stored folder back to the browser's storage.
EM_JS(void, sumbee_web_persist, (), { Module.sumbeeWeb.persist(); });

// Set by the file layer after a write; read when the program goes idle.
bool filesWritten = false;

void NoteFileWritten() { filesWritten = true; }

}  // namespace

CWebBackend::CWebBackend(bool keepStored)
    : keepStoredFolder(keepStored), shown(PixelCount, Black), rgba(PixelCount * 4, 0xFF),
      startTime(emscripten_get_now())
{
    using Kind = InputEvent::Kind;
    sumbee_web_describe_input(int(Kind::StylusDown), int(Kind::StylusUp), int(Kind::StylusMove), int(Kind::KeyDown),
                              int(Kind::Char), BrowserKeyNames().c_str());
    if (keepStoredFolder) {
        filesWritten = false;
        SetFileWriteObserver(NoteFileWritten);
    }
}

CWebBackend::~CWebBackend()
{
    if (keepStoredFolder)
        SetFileWriteObserver(nullptr);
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
        // to keep what it wrote, all of it in one go.
        PersistIfWritten();
        sumbee_web_wait(bound);
        if (sumbee_web_take_redraw())
            return WaitResult::Timeout;
    }
}

bool CWebBackend::NextEvent(InputEvent& event)
{
    constexpr int NameSize = 32;
    int fields[6] = {};
    char key[NameSize] = {};
    char code[NameSize] = {};
    if (!sumbee_web_next_event(fields, key, code, NameSize))
        return false;
    event = InputEvent{};
    event.kind = InputEvent::Kind(fields[0]);
    event.point = CPoint{fields[1], fields[2]};
    event.ch = char32_t(fields[3]);
    event.modifiers = KeyModifiers{fields[4] != 0, fields[5] != 0};
    if (event.kind == InputEvent::Kind::KeyDown) {
        event.key = MapBrowserKey(key, code);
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

void CWebBackend::PersistIfWritten()
{
    if (!keepStoredFolder || !filesWritten)
        return;
    filesWritten = false;
    sumbee_web_persist();
}
