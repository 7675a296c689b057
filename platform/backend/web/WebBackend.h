// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/gfx/Screen.h"

// The browser backend: the screen drawn into the page's 240 x 320 canvas.
//
// Implements: pointer events on the canvas (mouse, touch, pen; the first
// pointer down) as the stylus, mapped from the canvas's shown size to screen
// pixels; the keyboard by the browser's key names (WebKeyMap.h); sound
// through Web Audio, started once a gesture has unlocked it; the millisecond
// tick counter; waiting (through Asyncify) for the next input event or the
// caller's timeout without polling; the stored folder kept in the browser's
// storage, written back as a whole when the program goes idle after the file
// layer reported writes.
// The page's side lives in platform/host/web/pre.js.
// Does not: track more than one pointer, or ask the program to end.
class CWebBackend : public Backend {
public:
    // `keepStoredFolder`: write the stored folder back to the browser's
    // storage after files were written (a scripted run keeps nothing).
    explicit CWebBackend(bool keepStoredFolder);
    ~CWebBackend() override;
    CWebBackend(const CWebBackend&) = delete;
    CWebBackend& operator=(const CWebBackend&) = delete;

    uint32_t TickCount() override;
    void Sleep(uint32_t milliseconds) override;
    WaitResult WaitForInput(InputEvent& event, int timeoutMs) override;
    void Present(const Screen& screen) override;
    void PlayWave(int id, const uint8_t* data, size_t size) override;
    // False when the browser has no Web Audio, or it failed.
    bool SoundAvailable() override;

    // Writes the stored folder back to storage if files were written since
    // the last time.
    void PersistIfWritten();

private:
    bool NextEvent(InputEvent& event);

    bool keepStoredFolder;
    std::vector<Color> shown;
    std::vector<uint8_t> rgba;  // the canvas's pixels, red-green-blue-alpha
    bool presented = false;
    double startTime = 0;
};
