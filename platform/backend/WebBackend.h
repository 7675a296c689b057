// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Screen.h"
#include "platform/backend/Backend.h"

// The browser backend: the screen drawn into the page's 240 x 320 canvas.
//
// Implements: pointer events on the canvas (mouse, touch, pen; the first
// pointer down) as the stylus, mapped from the canvas's shown size to screen
// pixels; the keyboard with the desktop's key mapping; sound through Web
// Audio, started once a gesture has unlocked it; the millisecond tick counter;
// waiting (through Asyncify) for the next input event or the caller's timeout
// without polling; the settings folder kept in the browser's storage, written
// back whenever the settings file changed by the time the program goes idle.
// The page's side lives in platform/host/web/pre.js.
// Does not: track more than one pointer, or ask the program to end.
class CWebBackend : public Backend {
public:
    // `settingsFile`: the file whose changes are written back to storage
    // ("" for none).
    explicit CWebBackend(std::string settingsFile);

    uint32_t TickCount() override;
    void Sleep(uint32_t milliseconds) override;
    WaitResult WaitForInput(InputEvent& event, int timeoutMs) override;
    void Present(const Screen& screen) override;
    void PlayWave(int id, const uint8_t* data, size_t size) override;
    // False when the browser has no Web Audio, or it failed.
    bool SoundAvailable() override;

    // Writes the settings back to storage if the file changed since the last time.
    void PersistSettingsIfChanged();
    // Another stored file (the history) written back when its size or time
    // of change moved; compared by those alone, as it may be large.
    void WatchStoredFile(std::string path) { watchedFile = std::move(path); }

private:
    bool NextEvent(InputEvent& event);

    std::string settingsFile;
    std::string persistedSettings;
    std::string watchedFile;
    std::string watchedStamp;
    std::vector<Color> shown;
    std::vector<uint8_t> rgba;  // the canvas's pixels, red-green-blue-alpha
    bool presented = false;
    double startTime = 0;
};
