// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <mutex>
#include <unistd.h>

#include "platform/backend/sdl/SdlIcon.h"
#include "platform/backend/sdl/SdlKeyMap.h"
#include "platform/backend/sdl/SdlViewport.h"
#include "platform/gfx/ResourceData.h"
#include "platform/system/Utf8.h"

namespace {

constexpr const char* WindowTitle = "Sumbee";
constexpr int IconResource = 128;
constexpr int IconSize = 32;
// Room left for the title bar and frame that a window manager adds around
// the window, when choosing the zoom that fits the display.
constexpr int DecorationWidth = 16;
constexpr int DecorationHeight = 48;
constexpr size_t PixelCount = size_t(Screen::Width) * Screen::Height;

// Drivers SDL falls back to when it finds no display; their windows show nowhere.
bool IsInvisibleDriver(const char* driver)
{
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

const char* KindName(InputEvent::Kind kind)
{
    switch (kind) {
    case InputEvent::Kind::StylusDown:
        return "stylus down";
    case InputEvent::Kind::StylusUp:
        return "stylus up";
    case InputEvent::Kind::StylusMove:
        return "stylus move";
    case InputEvent::Kind::KeyDown:
        return "key";
    case InputEvent::Kind::Char:
        return "char";
    }
    return "";
}

// With SUMBEE_BENCH_FIRST_FRAME set, the first frame on the display and the
// first input taken print the monotonic clock's time, so a benchmark can
// measure start-up from outside the process; set to "all", every frame
// shown and every input taken print it too, for measuring the time from a
// key to its frame.
void ReportTime(const char* what)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%s %lld.%09ld\n", what, static_cast<long long>(now.tv_sec), now.tv_nsec);
    std::fflush(stdout);
}

void ReportFrame()
{
    static const char* bench = std::getenv("SUMBEE_BENCH_FIRST_FRAME");
    static bool reported = false;
    if (!bench)
        return;
    if (!reported)
        ReportTime("first frame");
    else if (std::strcmp(bench, "all") == 0)
        ReportTime("frame");
    reported = true;
}

void ReportInput()
{
    static const char* bench = std::getenv("SUMBEE_BENCH_FIRST_FRAME");
    static bool reported = false;
    if (!bench)
        return;
    if (!reported)
        ReportTime("first input");
    else if (std::strcmp(bench, "all") == 0)
        ReportTime("input");
    reported = true;
}

// A quit asked from another thread: the flag is seen at the loop's next
// turn, and the event pushed under the lock wakes a loop waiting for SDL.
std::atomic<bool> quitFromHost{false};
std::mutex eventsLock;
bool eventsStarted = false;

void (*displayLostHandler)() = nullptr;

// Xlib calls this when the connection to the X server breaks, and ends the
// process itself if it returns, so it never returns.
struct XDisplay;
using XIOErrorHandler = int (*)(XDisplay*);
using XSetIOErrorHandlerFunction = XIOErrorHandler (*)(XIOErrorHandler);

int OnXConnectionLost(XDisplay*)
{
    static bool ending = false;
    if (!ending) {
        ending = true;
        WriteErrorLine("Sumbee lost its display and ends.");
        if (displayLostHandler)
            displayLostHandler();
    }
    std::fflush(nullptr);
    ::_exit(1);
}

}  // namespace

void CSdlBackend::SetDisplayLostHandler(void (*handler)()) { displayLostHandler = handler; }

// SDL loads Xlib itself; its handler for a lost connection is set through the
// library SDL loaded, so the program does not link Xlib.
void CSdlBackend::WatchDisplayConnection()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0)
        return;
    void* xlib = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib)
        return;
    auto setHandler = reinterpret_cast<XSetIOErrorHandlerFunction>(::dlsym(xlib, "XSetIOErrorHandler"));
    if (setHandler)
        setHandler(&OnXConnectionLost);
    ::dlclose(xlib);
}

void CSdlBackend::RequestQuitFromAnyThread()
{
    quitFromHost = true;
    std::lock_guard<std::mutex> guard(eventsLock);
    if (eventsStarted) {
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }
}

CSdlBackend::CSdlBackend(const Options& options) : options(options), shown(PixelCount, Black) {}

CSdlBackend::~CSdlBackend()
{
    {
        std::lock_guard<std::mutex> guard(eventsLock);
        eventsStarted = false;
    }
    const bool audioEnded = audio->Close();
    if (!audioEnded)
        static_cast<void>(audio.release());
    DestroyWindow();
    // With a thread still inside SDL's audio, SDL is not shut down under it.
    if (videoStarted && audioEnded)
        SDL_Quit();
}

CSdlBackend::OpenResult CSdlBackend::Open()
{
    // Present through a plain window surface: going through a renderer would
    // load an OpenGL stack for a 240 x 320 picture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Without a Wayland session, probing for one only prints complaints;
    // the console's KMSDRM stays for handhelds without a window system. The
    // SDL_VIDEODRIVER variable, when set, still decides.
    if (!std::getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    // The host watches the quit signals itself (SDL's handlers would only
    // cover two of them).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // In kiosk mode a close from the window manager is only a request: it
    // arrives as the window's close event, and SDL_QUIT stays for signals.
    if (options.kiosk)
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return OpenResult::NoDisplay;
    }
    videoStarted = true;
    {
        std::lock_guard<std::mutex> guard(eventsLock);
        eventsStarted = true;
    }
    if (IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
        error = "no display";
        return OpenResult::NoDisplay;
    }
    if (!CreateWindow()) {
        // Some video drivers (KMSDRM on a text console) have no software
        // framebuffer; SDL then shows the window surface through a texture.
        DestroyWindow();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !CreateWindow()) {
            error = SDL_GetError();
            return OpenResult::Failed;
        }
    }
    WatchDisplayConnection();
    return OpenResult::Opened;
}

bool CSdlBackend::CreateWindow()
{
    zoom = options.zoom;
    if (zoom <= 0) {
        SDL_Rect usable{0, 0, Screen::Width, Screen::Height};
        SDL_GetDisplayUsableBounds(0, &usable);
        zoom = CSdlViewport::FitZoom(usable.w - DecorationWidth, usable.h - DecorationHeight);
    }
    if (options.fullscreen || options.kiosk) {
        // Made the display's size from the start, so that it fills the
        // display also where no window manager carries out the request.
        SDL_Rect display{0, 0, Screen::Width, Screen::Height};
        SDL_GetDisplayBounds(0, &display);
        window = SDL_CreateWindow(WindowTitle, display.x, display.y, display.w, display.h,
                                  SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
    } else {
        window = SDL_CreateWindow(WindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width * zoom,
                                  Screen::Height * zoom, SDL_WINDOW_RESIZABLE);
    }
    if (!window)
        return false;
    SDL_SetWindowMinimumSize(window, Screen::Width, Screen::Height);
    // Keys the window system would act on (switching windows) come to the
    // program instead, where the window system lets it have them.
    if (options.kiosk)
        SDL_SetWindowKeyboardGrab(window, SDL_TRUE);
    picture = SDL_CreateRGBSurfaceWithFormatFrom(shown.data(), Screen::Width, Screen::Height, 32,
                                                 Screen::Width * int(sizeof(Color)), SDL_PIXELFORMAT_RGB888);
    if (!picture || !SDL_GetWindowSurface(window))
        return false;
    SetIcon();
    needsFullRedraw = true;
    return true;
}

void CSdlBackend::DestroyWindow()
{
    if (picture)
        SDL_FreeSurface(picture);
    if (window)
        SDL_DestroyWindow(window);
    picture = nullptr;
    window = nullptr;
}

void CSdlBackend::SetIcon()
{
    const ResourceBytes resource = FindResourceBytes("ICON", IconResource);
    if (!resource.data)
        return;
    IconPixels icon = DecodeIcon(resource.data, resource.size, IconSize);
    if (icon.IsEmpty())
        return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.argb.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface) {
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    }
}

uint32_t CSdlBackend::TickCount() { return BootTickCount(); }

void CSdlBackend::Sleep(uint32_t milliseconds) { SDL_Delay(milliseconds); }

Backend::WaitResult CSdlBackend::WaitForInput(InputEvent& event, int timeoutMs)
{
    const uint32_t start = SDL_GetTicks();
    for (;;) {
        if (!pending.empty()) {
            event = pending.front();
            pending.pop_front();
            Trace(event);
            ReportInput();
            return WaitResult::Input;
        }
        if (closeRequested) {
            closeRequested = false;
            return WaitResult::CloseRequest;
        }
        if (quitRequested) {
            // Once per request: the program may decline to close.
            quitRequested = false;
            return WaitResult::Quit;
        }
        // A quit signal asks on every turn until the loops end, which they
        // do after a few unanswered requests.
        if (quitFromHost)
            return WaitResult::Quit;
        // The loop waits only after it has shown the screen; the probe runs
        // on the audio thread and holds nothing up here.
        audio->StartProbe();
        int bound = WaitBound(start, timeoutMs);
        SDL_Event sdlEvent;
        if (SDL_WaitEventTimeout(&sdlEvent, bound)) {
            HandleEvent(sdlEvent);
            continue;
        }
        if (timeoutMs >= 0 && SDL_GetTicks() - start >= uint32_t(timeoutMs))
            return WaitResult::Timeout;
    }
}

// How long the next wait for an SDL event may block: until the caller's
// timeout. -1: without limit.
int CSdlBackend::WaitBound(uint32_t start, int timeoutMs) const
{
    int bound = -1;
    if (timeoutMs >= 0) {
        uint32_t elapsed = SDL_GetTicks() - start;
        bound = elapsed >= uint32_t(timeoutMs) ? 0 : int(uint32_t(timeoutMs) - elapsed);
    }
    return bound;
}

void CSdlBackend::HandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        quitRequested = true;
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        HandleMouse(event);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        HandleFinger(event);
        break;
    case SDL_KEYDOWN:
        if (int key = MapSdlKey(event.key.keysym.sym)) {
            InputEvent input;
            input.kind = InputEvent::Kind::KeyDown;
            input.key = key;
            input.modifiers = MapSdlModifiers(event.key.keysym.mod);
            Queue(input);
        }
        break;
    case SDL_TEXTINPUT:
        HandleText(event.text.text);
        break;
    default:
        break;
    }
}

void CSdlBackend::HandleWindowEvent(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // A new size gets a new window surface; the picture is fitted to it.
        needsFullRedraw = true;
        Show();
        break;
    case SDL_WINDOWEVENT_CLOSE:
        if (options.kiosk)
            closeRequested = true;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        if (options.kiosk)
            KeepFullscreen();
        break;
    default:
        break;
    }
}

// Kiosk mode: a window manager that minimised or restored the window is
// answered by filling the display again.
void CSdlBackend::KeepFullscreen()
{
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(window);
    if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN))
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void CSdlBackend::HandleMouse(const SDL_Event& event)
{
    // Touches arrive as finger events; SDL's mouse copies of them are dropped.
    if (event.type == SDL_MOUSEMOTION) {
        if (mouseDown && event.motion.which != SDL_TOUCH_MOUSEID)
            QueueStylus(InputEvent::Kind::StylusMove, event.motion.x, event.motion.y);
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID)
        return;
    if (event.type == SDL_MOUSEBUTTONDOWN && !mouseDown && !fingerDown) {
        mouseDown = true;
        QueueStylus(InputEvent::Kind::StylusDown, event.button.x, event.button.y);
    } else if (event.type == SDL_MOUSEBUTTONUP && mouseDown) {
        mouseDown = false;
        QueueStylus(InputEvent::Kind::StylusUp, event.button.x, event.button.y);
    }
}

void CSdlBackend::HandleFinger(const SDL_Event& event)
{
    const SDL_TouchFingerEvent& touch = event.tfinger;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    int x = int(touch.x * float(width));
    int y = int(touch.y * float(height));
    if (event.type == SDL_FINGERDOWN && !fingerDown && !mouseDown) {
        fingerDown = true;
        finger = touch.fingerId;
        QueueStylus(InputEvent::Kind::StylusDown, x, y);
    } else if (fingerDown && touch.fingerId == finger && event.type != SDL_FINGERDOWN) {
        bool up = event.type == SDL_FINGERUP;
        fingerDown = !up;
        QueueStylus(up ? InputEvent::Kind::StylusUp : InputEvent::Kind::StylusMove, x, y);
    }
}

void CSdlBackend::HandleText(const char* utf8)
{
    KeyModifiers modifiers = MapSdlModifiers(uint16_t(SDL_GetModState()));
    for (char32_t ch : DecodeUtf8(utf8)) {
        InputEvent input;
        input.kind = InputEvent::Kind::Char;
        input.ch = ch;
        input.modifiers = modifiers;
        Queue(input);
    }
}

// A press outside the picture (on the letterbox bars) is no tap; moves and
// the release of a press that began on the picture keep to its border.
void CSdlBackend::QueueStylus(InputEvent::Kind kind, int windowX, int windowY)
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    CSdlViewport viewport = CSdlViewport::Filling(width, height);
    CPoint windowPoint{windowX, windowY};
    if (kind == InputEvent::Kind::StylusDown && !viewport.Contains(windowPoint)) {
        mouseDown = false;
        fingerDown = false;
        return;
    }
    InputEvent input;
    input.kind = kind;
    input.point = viewport.ToScreen(windowPoint);
    input.modifiers = MapSdlModifiers(uint16_t(SDL_GetModState()));
    // Only the latest of several moves waiting matters.
    if (kind == InputEvent::Kind::StylusMove && !pending.empty() && pending.back().kind == kind)
        pending.back() = input;
    else
        Queue(input);
}

void CSdlBackend::Queue(const InputEvent& event) { pending.push_back(event); }

void CSdlBackend::Trace(const InputEvent& event) const
{
    if (!options.traceInput)
        return;
    switch (event.kind) {
    case InputEvent::Kind::KeyDown:
        std::printf("%s %d%s%s\n", KindName(event.kind), event.key, event.modifiers.ctrl ? " ctrl" : "",
                    event.modifiers.shift ? " shift" : "");
        break;
    case InputEvent::Kind::Char:
        std::printf("%s %u\n", KindName(event.kind), unsigned(event.ch));
        break;
    default:
        std::printf("%s %d %d\n", KindName(event.kind), event.point.x, event.point.y);
        break;
    }
    std::fflush(stdout);
}

void CSdlBackend::Transcript(const std::string& line)
{
    if (!options.traceInput)
        return;
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void CSdlBackend::Present(const Screen& screen)
{
    if (!window)
        return;
    const Color* pixels = screen.Pixels();
    if (!needsFullRedraw && std::equal(pixels, pixels + PixelCount, shown.begin()))
        return;
    std::copy(pixels, pixels + PixelCount, shown.begin());
    Show();
}

void CSdlBackend::Show()
{
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface || !picture)
        return;
    const CRect target = CSdlViewport::Filling(surface->w, surface->h).Target();
    // The bars beside a letterboxed picture.
    if (needsFullRedraw && target != CRect{0, 0, surface->w, surface->h})
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_Rect rect{target.left, target.top, target.Width(), target.Height()};
    SDL_BlitScaled(picture, nullptr, surface, &rect);
    SDL_UpdateWindowSurface(window);
    ReportFrame();
    needsFullRedraw = false;
}

void CSdlBackend::PlayWave(int id, const uint8_t* data, size_t size)
{
    (void)id;
    audio->Play(data, size);
}

bool CSdlBackend::SoundAvailable() { return audio->Available(); }
