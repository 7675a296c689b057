// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/sdl/SdlAudio.h"
#include "platform/gfx/Screen.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

// The desktop backend: one SDL window showing the screen.
//
// Implements: the screen scaled by an integer zoom (nearest neighbour) or
// filling the display letterboxed; presenting through the window surface,
// with no SDL_Renderer and no GPU, so no OpenGL stack is loaded; mouse and
// the first finger on a touch screen as the stylus; the keys the device
// knows, as key codes and typed characters; sound through SDL on a thread
// of its own, telling when no device opens; the millisecond tick counter;
// waiting without polling
// until input arrives or the next timer is due; a window the user can resize
// and maximise, the screen drawn at the largest integer zoom that fits it;
// kiosk mode: fullscreen kept, the keyboard grabbed where the window system
// allows, and a close from the window manager given as a request the program
// may turn down.
// Does not: track more than one finger.
class CSdlBackend : public Backend {
public:
    struct Options {
        int zoom = 0;  // 0: the largest that fits the display
        bool fullscreen = false;
        bool kiosk = false;       // implies fullscreen
        bool traceInput = false;  // print each input event delivered, one line each
    };
    enum class OpenResult { Opened, NoDisplay, Failed };

    explicit CSdlBackend(const Options& options);
    ~CSdlBackend() override;
    CSdlBackend(const CSdlBackend&) = delete;
    CSdlBackend& operator=(const CSdlBackend&) = delete;

    // Opens the window; the sound device is probed on the audio thread once
    // the first frame is shown, so it delays neither the window nor the
    // first input. NoDisplay: there is nothing
    // to show a window on; Failed: the window could not be made. Error()
    // tells SDL's reason.
    OpenResult Open();
    const std::string& Error() const { return error; }
    int Zoom() const { return zoom; }
    // Asks the running program to end as the window's close does; safe from
    // any thread (the host calls it when a quit signal arrives), also before
    // a backend exists or after it is gone.
    static void RequestQuitFromAnyThread();
    // Called when the connection to the display breaks (the X server went
    // away): the program cannot go on, so this is its last chance to keep
    // what it must; the process ends with exit code 1 when it returns.
    static void SetDisplayLostHandler(void (*handler)());

    uint32_t TickCount() override;
    void Sleep(uint32_t milliseconds) override;
    WaitResult WaitForInput(InputEvent& event, int timeoutMs) override;
    void Present(const Screen& screen) override;
    void PlayWave(int id, const uint8_t* data, size_t size) override;
    bool SoundAvailable() override;
    // With traceInput, transcript lines (dialogs, message boxes) are printed
    // among the input events.
    void Transcript(const std::string& line) override;

private:
    bool CreateWindow();
    void DestroyWindow();
    void SetIcon();
    int WaitBound(uint32_t start, int timeoutMs) const;
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void KeepFullscreen();
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleText(const char* utf8);
    void QueueStylus(InputEvent::Kind kind, int windowX, int windowY);
    void Queue(const InputEvent& event);
    void Trace(const InputEvent& event) const;
    void Show();
    void WatchDisplayConnection();

    Options options;
    std::string error;
    int zoom = 1;
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    std::vector<Color> shown;         // the pixels last presented
    SDL_Surface* picture = nullptr;   // a view of `shown`
    bool needsFullRedraw = true;
    CSdlAudio audio;
    std::deque<InputEvent> pending;   // one SDL event can give several
    bool quitRequested = false;
    bool closeRequested = false;  // kiosk mode: the window manager's close
    bool mouseDown = false;
    bool fingerDown = false;
    int64_t finger = 0;
};
