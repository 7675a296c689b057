// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend/headless/HeadlessBackend.h"

#include <utility>

#include "platform/gfx/PngWriter.h"
#include "platform/gfx/Screen.h"

// Replays a queued script as the program's input and records what the program puts out. The Push
// methods add actions at the back of one deque, or at the front for those that must run next.
// WaitForInput takes actions from the front, turns them into wait results and moves the virtual
// clock for waits. Presents, sounds, message boxes and transcript lines are only counted or
// stored, so a test can look at them after the run.
Backend::WaitResult CHeadlessBackend::WaitForInput(InputEvent& event, int timeoutMs)
{
    while (!actions.empty()) {
        Action& action = actions.front();
        switch (action.kind) {
        case Action::Kind::Input:
            event = action.event;
            actions.pop_front();
            return WaitResult::Input;
        case Action::Kind::Wait:
            // Time runs up to the next due timer, so its tick arrives when it
            // falls due, and the wait goes on at the next call.
            if (timeoutMs >= 0 && static_cast<uint32_t>(timeoutMs) < action.remaining) {
                now += static_cast<uint32_t>(timeoutMs);
                // With 100 ms queued and a timeout of 30, the clock moves 30 and a wait of 70
                // stays at the front. A timeout of 100 or more, or a negative one, uses up the
                // whole wait, so Timeout can come back before the caller's own time has passed.
                action.remaining -= static_cast<uint32_t>(timeoutMs);
                return WaitResult::Timeout;
            }
            now += action.remaining;
            actions.pop_front();
            return WaitResult::Timeout;
        case Action::Kind::CloseRequest:
            actions.pop_front();
            return WaitResult::CloseRequest;
        case Action::Kind::Step: {
            // Moved out and popped before it runs, because the step may push to the front or clear
            // the queue. Popping afterwards would then remove the wrong action.
            auto step = std::move(action.callback);
            actions.pop_front();
            step();
            // Leaves only the switch: the loop goes on with whatever is in front now, including
            // actions the step has just put there.
            break;
        }
        case Action::Kind::Callback: {
            auto callback = std::move(action.callback);
            actions.pop_front();
            callback();
            // The loop handles whatever the callback caused before the next action.
            return WaitResult::Timeout;
        }
        }
    }
    // Reached without moving the clock, whatever the timeout, also when a step was the last
    // action.
    return WaitResult::Quit;
}

void CHeadlessBackend::Present(const Screen& screen)
{
    (void)screen;
    ++presents;
}

bool CHeadlessBackend::SaveScreenshot(const std::string& path) const
{
    // Reads the shared screen, not what Present was given, so it works before the first Present
    // too.
    return WritePng(path, Screen::Instance().Pixels(), Screen::Width, Screen::Height);
}

void CHeadlessBackend::PlayWave(int id, const uint8_t* data, size_t size)
{
    (void)data;
    (void)size;
    // Recorded even while SoundAvailable reports false.
    sounds.push_back(id);
}

void CHeadlessBackend::Transcript(const std::string& line)
{
    transcript.push_back(line);
    if (echo) {
        std::fprintf(echo, "%s\n", line.c_str());
        std::fflush(echo);
    }
}

void CHeadlessBackend::MessageBoxShown(const std::string& caption, const std::string& text, unsigned type)
{
    messageBoxes.push_back({caption, text, type});
}

void CHeadlessBackend::PushInput(const InputEvent& event)
{
    Action action(Action::Kind::Input);
    action.event = event;
    actions.push_back(std::move(action));
}

void CHeadlessBackend::PushTap(CPoint point)
{
    InputEvent down;
    down.kind = InputEvent::Kind::StylusDown;
    down.point = point;
    InputEvent up = down;
    up.kind = InputEvent::Kind::StylusUp;
    // Two separate actions, so the program handles the press before a later wait delivers the
    // release.
    PushInput(down);
    PushInput(up);
}

void CHeadlessBackend::PushKey(int key, KeyModifiers modifiers)
{
    InputEvent event;
    event.kind = InputEvent::Kind::KeyDown;
    event.key = key;
    event.modifiers = modifiers;
    PushInput(event);
}

void CHeadlessBackend::PushChar(char32_t ch)
{
    InputEvent event;
    event.kind = InputEvent::Kind::Char;
    event.ch = ch;
    PushInput(event);
}

CHeadlessBackend::Action CHeadlessBackend::Action::Wait(uint32_t milliseconds)
{
    Action action(Kind::Wait);
    action.remaining = milliseconds;
    return action;
}

CHeadlessBackend::Action CHeadlessBackend::Action::Callback(std::function<void()> callback)
{
    Action action(Kind::Callback);
    action.callback = std::move(callback);
    return action;
}

void CHeadlessBackend::PushWait(uint32_t milliseconds) { actions.push_back(Action::Wait(milliseconds)); }

void CHeadlessBackend::PushCallback(std::function<void()> callback)
{
    actions.push_back(Action::Callback(std::move(callback)));
}

void CHeadlessBackend::PushCloseRequest() { actions.emplace_back(Action::Kind::CloseRequest); }

// Of several front pushes the last one runs first, so a sequence has to be pushed in reverse.
void CHeadlessBackend::PushWaitFront(uint32_t milliseconds) { actions.push_front(Action::Wait(milliseconds)); }

void CHeadlessBackend::PushCallbackFront(std::function<void()> callback)
{
    actions.push_front(Action::Callback(std::move(callback)));
}

void CHeadlessBackend::PushCloseRequestFront() { actions.emplace_front(Action::Kind::CloseRequest); }

void CHeadlessBackend::PushStep(std::function<void()> step)
{
    Action action(Action::Kind::Step);
    action.callback = std::move(step);
    actions.push_back(std::move(action));
}

void CHeadlessBackend::PushStepFront(std::function<void()> step)
{
    Action action(Action::Kind::Step);
    action.callback = std::move(step);
    actions.push_front(std::move(action));
}

void CHeadlessBackend::PushInputFront(const std::vector<InputEvent>& events)
{
    // Walks backwards to keep the order: for A, B, C it pushes C, B, A, which leaves A in front.
    for (auto at = events.rbegin(); at != events.rend(); ++at) {
        Action action(Action::Kind::Input);
        action.event = *at;
        actions.push_front(std::move(action));
    }
}
