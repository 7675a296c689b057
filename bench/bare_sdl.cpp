// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the desktop window: a bare SDL program that opens a
// 480 x 640 window and presents one white frame through its window surface,
// without a renderer or acceleration, then waits for events until closed.
// It prints the monotonic clock when the frame has been presented, and when
// the first key press has been taken from the event queue.

#include <SDL.h>

#include <cstdio>
#include <ctime>

namespace {

void Present(SDL_Window* window)
{
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr)
        return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 255, 255));
    SDL_UpdateWindowSurface(window);
}

void ReportTime(const char* what)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%s %lld.%09ld\n", what, static_cast<long long>(now.tv_sec), now.tv_nsec);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 480, 640, SDL_WINDOW_SHOWN);
    if (window == nullptr) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    Present(window);
    ReportTime("first frame");

    SDL_Event event;
    bool keyed = false;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT)
            break;
        if (event.type == SDL_KEYDOWN && !keyed) {
            keyed = true;
            ReportTime("first input");
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            Present(window);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
