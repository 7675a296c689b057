// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend/Backend.h"

#include "platform/gfx/Screen.h"

namespace {
// Stands in when no backend is installed: no input, no display, no sound.
class NullBackend : public Backend {
public:
    uint32_t TickCount() override { return 0; }
    void Sleep(uint32_t milliseconds) override { (void)milliseconds; }
    WaitResult WaitForInput(InputEvent& event, int timeoutMs) override
    {
        (void)event;
        (void)timeoutMs;
        return WaitResult::Quit;
    }
    void Present(const Screen& screen) override { (void)screen; }
    void PlayWave(int id, const uint8_t* data, size_t size) override
    {
        (void)id;
        (void)data;
        (void)size;
    }
    bool SoundAvailable() override { return false; }
};

// The tick source the system sees: the backend's clock, with the screen
// presented before every sleep so that a picture held by a sleep is seen.
class PresentingTickSource : public TickSource {
public:
    uint32_t TickCount() override { return CurrentBackend().TickCount(); }
    void Sleep(uint32_t milliseconds) override
    {
        Backend& backend = CurrentBackend();
        backend.Present(Screen::Instance());
        backend.Sleep(milliseconds);
    }
};

Backend* current = nullptr;
}  // namespace

void SetBackend(Backend* backend)
{
    static PresentingTickSource tickSource;
    current = backend;
    SetTickSource(backend ? &tickSource : nullptr);
}

Backend& CurrentBackend()
{
    static NullBackend none;
    return current ? *current : none;
}

bool HasBackend() { return current != nullptr; }

std::string TranscriptQuote(const std::string& text)
{
    std::string quoted = "\"";
    for (char ch : text) {
        if (ch == '\n')
            quoted += "\\n";
        else if (ch == '"' || ch == '\\')
            quoted += std::string("\\") + ch;
        else
            quoted += ch;
    }
    return quoted + "\"";
}
