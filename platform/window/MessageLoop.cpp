// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/MessageLoop.h"

#include <algorithm>

#include "platform/backend/Backend.h"
#include "platform/gfx/Screen.h"
#include "platform/system/Clock.h"
#include "platform/window/WinApp.h"
#include "platform/window/WindowManager.h"
#include "platform/window/Wnd.h"

namespace {
// Delivers messages, paints, timers and input until a modal run ends or the program quits. Run is
// the outer loop and RunModal nests inside it; both repeat one step, in which ProcessOne delivers
// one piece of work, or else Idle shows the screen and waits. Each RunModal keeps its record on
// its own stack and lists it in `modalRuns`, innermost last. EndModal, a host's quit or the
// window's destruction only marks the record done; the loop ends when control returns to it.
struct ModalRun {
    CWnd* window;
    int cancelResult;
    bool done = false;
    int result = 0;
};

std::vector<ModalRun*> modalRuns;
bool quitRequested = false;
bool outerRunning = false;
int exitCode = 0;
// The host asked the program to end: modal runs end as cancelled, then the
// outer loop closes the main window as the Exit command does.
bool hostQuitting = false;
int hostQuits = 0;
// Past this many requests from the host the loops end whatever the program does.
constexpr int hostQuitLimit = 3;

WindowManager& Manager() { return WindowManager::Instance(); }

bool DeliverPosted()
{
    auto& posted = Manager().Posted();
    if (posted.empty())
        return false;
    // The message is copied and taken off the queue before it is sent, because its handler may
    // post more or run a nested loop on the same queue.
    const PostedMessage message = posted.front();
    posted.pop_front();
    message.window->SendMessage(message.message, message.wParam, message.lParam);
    return true;
}

bool DeliverPaint()
{
    CWnd* window = Manager().FindWindowToPaint();
    if (!window)
        return false;
    Manager().PaintWindow(window);
    return true;
}

bool DeliverTimer()
{
    auto& timers = Manager().Timers();
    if (timers.empty())
        return false;
    const uint32_t now = GetTickCount();
    for (WindowTimer& timer : timers) {
        // The signed difference survives the tick counter's wrap: due at 0xFFFFFFF0 and now at
        // 0x10 gives 32, so the timer is due.
        if (!timer.pending && static_cast<int32_t>(now - timer.due) >= 0) {
            timer.pending = true;
            timer.pendingOrder = Manager().NextPendingOrder();
            // The next time counts from now, and a pending timer is not marked again, so missed
            // periods merge. With a period of 100, a timer due at 1000 but seen at 1350 fires once
            // and is next due at 1450.
            timer.due = now + timer.period;
        }
    }
    // One timer fires per call, the one with the lowest order number. The others stay pending, and
    // posted messages and paints come before them.
    WindowTimer* next = nullptr;
    for (WindowTimer& timer : timers) {
        if (timer.pending && (!next || timer.pendingOrder < next->pendingOrder))
            next = &timer;
    }
    if (!next)
        return false;
    next->pending = false;
    // Window and id are copied first, since the handler may add or remove timers and leave `next`
    // dangling.
    CWnd* window = next->window;
    const int id = next->id;
    window->SendMessage(Msg::Timer, static_cast<uintptr_t>(id));
    return true;
}

// The order is the priority: painting waits until no posted message is left, and timers wait for
// both.
bool ProcessOne() { return DeliverPosted() || DeliverPaint() || DeliverTimer(); }

// Gives 0 for a pending or overdue timer and -1 when there are no timers.
int TimeToNextTimer()
{
    const auto& timers = Manager().Timers();
    if (timers.empty())
        return -1;
    const uint32_t now = GetTickCount();
    int shortest = -1;
    for (const WindowTimer& timer : timers) {
        const int wait = timer.pending ? 0 : std::max(0, static_cast<int32_t>(timer.due - now));
        if (shortest < 0 || wait < shortest)
            shortest = wait;
    }
    return shortest;
}

CWnd* MainWindow()
{
    CWinApp* app = CWinApp::Current();
    CWnd* main = app ? app->MainWindow() : nullptr;
    // The manager is asked first whether the window still exists, so that a stale pointer is not
    // followed.
    return main && Manager().Exists(main) && main->HasWindow() ? main : nullptr;
}

// During a modal run, input reaches only the modal window's own top-level window, the navigation
// band, and modal-band windows above it.
bool InputAllowed(CWnd* target)
{
    CWnd* modal = CMessageLoop::TopModalWindow();
    if (!modal)
        return true;
    CWnd* top = target->GetTopLevel();
    CWnd* modalTop = modal->GetTopLevel();
    if (top == modalTop || top->Band() == WindowBand::Navigation)
        return true;
    return top->Band() == WindowBand::Modal && Manager().IsAbove(top, modalTop);
}

// A disabled parent keeps keys from its children too. The walk ends at the first window that is
// not a child.
bool ChainEnabled(const CWnd* window)
{
    for (; window; window = window->IsChildWindow() ? window->GetParent() : nullptr) {
        if (!window->IsWindowEnabled())
            return false;
    }
    return true;
}

CWnd* ActiveWindow()
{
    if (CWnd* modal = CMessageLoop::TopModalWindow())
        return modal;
    const auto& topLevel = Manager().TopLevel();
    for (auto at = topLevel.rbegin(); at != topLevel.rend(); ++at) {
        CWnd* window = *at;
        if (window->Band() == WindowBand::Normal && window->IsWindowVisible() && window->IsWindowEnabled())
            return window;
    }
    return MainWindow();
}

CWnd* KeyTarget()
{
    CWnd* focus = Manager().Focus();
    if (focus && focus->IsWindowVisible() && ChainEnabled(focus) && InputAllowed(focus))
        return focus;
    return ActiveWindow();
}

void DispatchKey(const InputEvent& event)
{
    CWnd* main = MainWindow();
    // Accelerators come before the focus window, but are not tried at all during a modal run.
    if (main && !CMessageLoop::TopModalWindow() && main->TranslateAccelerator(event.key, event.modifiers))
        return;
    for (CWnd* window = KeyTarget(); window;) {
        if (window->SendMessage(Msg::KeyDown, static_cast<uintptr_t>(event.key), PackModifiers(event.modifiers)))
            return;
        // The handler may have destroyed the window, so this is checked before asking for its
        // parent. An unhandled key climbs no further than the top-level window.
        if (!Manager().Exists(window) || !window->HasWindow() || !window->IsChildWindow())
            return;
        window = window->GetParent();
    }
}

CWnd* StylusTarget(CPoint point)
{
    CWnd* target = Manager().HitTest(point);
    return target && InputAllowed(target) ? target : nullptr;
}

void SendStylus(CWnd* window, unsigned message, CPoint screenPoint)
{
    if (window)
        window->SendMessage(message, 0, PackPoint(window->ScreenToClient(screenPoint)));
}

void DispatchInput(const InputEvent& event)
{
    WindowManager& manager = Manager();
    switch (event.kind) {
    case InputEvent::Kind::StylusDown: {
        CWnd* target = StylusTarget(event.point);
        // While the capture lasts, moves and the release go to the pressed window even when the
        // stylus has left it. A null target clears any older capture.
        manager.SetCapture(target);
        SendStylus(target, Msg::LButtonDown, event.point);
        break;
    }
    case InputEvent::Kind::StylusMove:
        SendStylus(manager.Capture() ? manager.Capture() : StylusTarget(event.point), Msg::MouseMove, event.point);
        break;
    case InputEvent::Kind::StylusUp: {
        CWnd* target = manager.Capture() ? manager.Capture() : StylusTarget(event.point);
        // The capture is released before the message goes out, so a modal run started by the
        // handler does not begin with it still held.
        manager.SetCapture(nullptr);
        SendStylus(target, Msg::LButtonUp, event.point);
        break;
    }
    case InputEvent::Kind::KeyDown:
        DispatchKey(event);
        break;
    case InputEvent::Kind::Char:
        if (CWnd* target = KeyTarget())
            target->SendMessage(Msg::Char, static_cast<uintptr_t>(event.ch));
        break;
    }
}

void CancelModalRuns()
{
    for (ModalRun* run : modalRuns) {
        if (!run->done) {
            run->done = true;
            run->result = run->cancelResult;
        }
    }
}

void HandleHostQuit()
{
    ++hostQuits;
    // The first request ends the modal runs and leaves the closing to Run. A second one quits at
    // once if that close was already tried and no modal run is left; a fourth quits in any case.
    if (hostQuits > hostQuitLimit || (hostQuits > 1 && modalRuns.empty() && !hostQuitting)) {
        quitRequested = true;
        return;
    }
    hostQuitting = true;
    CancelModalRuns();
}

void CloseMainForHost()
{
    // Cleared before the message is sent, because RunModal refuses to start while it is set and
    // the close handler may want to ask something.
    hostQuitting = false;
    if (CWnd* main = MainWindow())
        main->SendMessage(Msg::Close);
    // A main window that is still there has turned the close down, and the program goes on.
    if (!MainWindow())
        quitRequested = true;
}

// A close the user asked of the window (kiosk mode): the main window gets
// the Exit command, which the program may turn down. While a modal window
// runs the request is dropped, as a tap outside it would be.
void HandleCloseRequest()
{
    if (!modalRuns.empty())
        return;
    if (CWnd* main = MainWindow())
        main->SendMessage(Msg::Command, CommandId::AppExit);
}

// Nothing is left to do: show the screen and wait for input or the next timer.
void Idle()
{
    Backend& backend = CurrentBackend();
    backend.Present(Screen::Instance());
    InputEvent event;
    switch (backend.WaitForInput(event, TimeToNextTimer())) {
    case Backend::WaitResult::Input:
        DispatchInput(event);
        break;
    case Backend::WaitResult::Timeout:
        break;
    case Backend::WaitResult::Quit:
        HandleHostQuit();
        break;
    case Backend::WaitResult::CloseRequest:
        HandleCloseRequest();
        break;
    }
}
}  // namespace

int CMessageLoop::Run()
{
    quitRequested = false;
    hostQuitting = false;
    hostQuits = 0;
    exitCode = 0;
    outerRunning = true;
    while (!quitRequested) {
        if (hostQuitting && modalRuns.empty()) {
            CloseMainForHost();
            continue;
        }
        if (!ProcessOne())
            Idle();
    }
    outerRunning = false;
    quitRequested = false;
    hostQuitting = false;
    return exitCode;
}

int CMessageLoop::RunModal(CWnd& window) { return RunModal(window, DialogResult::Cancel); }

int CMessageLoop::RunModal(CWnd& window, int cancelResult)
{
    // A run that cannot start answers as cancelled, so a dialog opened while the program is ending
    // does not hold it up.
    if (quitRequested || hostQuitting || !window.HasWindow())
        return cancelResult;
    ModalRun run{&window, cancelResult};
    WindowManager& manager = Manager();
    CWnd* owner = window.GetOwner() ? window.GetOwner()->GetTopLevel() : nullptr;
    // Only an owner that was enabled is disabled and later enabled again; a nested run thus leaves
    // alone an owner that an outer run has disabled.
    const bool disableOwner = owner && owner != &window && owner->IsWindowEnabled();
    if (disableOwner)
        owner->EnableWindow(false);
    const WindowBand oldBand = window.Band();
    if (!window.IsChildWindow())
        window.SetBand(WindowBand::Modal);
    CWnd* previousFocus = manager.Focus();
    modalRuns.push_back(&run);
    while (!run.done && !quitRequested) {
        if (!ProcessOne())
            Idle();
    }
    // The loop was left by a quit, so nobody has set a result.
    if (!run.done)
        run.result = cancelResult;
    // The record lives on this stack frame and must leave the list before the return.
    modalRuns.erase(std::find(modalRuns.begin(), modalRuns.end(), &run));
    if (modalRuns.empty() && !outerRunning) {
        // A modal run without an outer loop (tests): an ending asked for
        // inside it ends with it.
        quitRequested = false;
        hostQuitting = false;
        hostQuits = 0;
    }
    // Handlers may have destroyed these windows during the run, so each is looked up before it is
    // used.
    if (disableOwner && manager.Exists(owner))
        owner->EnableWindow(true);
    if (manager.Exists(&window) && window.HasWindow() && !window.IsChildWindow())
        window.SetBand(oldBand);
    // The focus goes back to where it was, unless the run moved it elsewhere
    // on purpose.
    CWnd* focus = manager.Focus();
    // Focus counts as lost when there is none, when it is hidden, or when it is still inside the
    // window that ran.
    const bool focusLost = !focus || !focus->IsWindowVisible() ||
                           (manager.Exists(&window) && focus->GetTopLevel() == window.GetTopLevel());
    if (focusLost && previousFocus && manager.Exists(previousFocus) && previousFocus->HasWindow())
        previousFocus->SetFocus();
    return run.result;
}

void CMessageLoop::EndModal(CWnd& window, int result)
{
    // The search starts with the innermost run, and a run already done keeps its first result.
    for (auto at = modalRuns.rbegin(); at != modalRuns.rend(); ++at) {
        if ((*at)->window == &window && !(*at)->done) {
            (*at)->done = true;
            (*at)->result = result;
            return;
        }
    }
}

bool CMessageLoop::IsModalRunning(const CWnd& window)
{
    return std::any_of(modalRuns.begin(), modalRuns.end(),
                       [&window](const ModalRun* run) { return run->window == &window && !run->done; });
}

// A run marked done no longer blocks input, even before its RunModal has returned.
CWnd* CMessageLoop::TopModalWindow()
{
    for (auto at = modalRuns.rbegin(); at != modalRuns.rend(); ++at) {
        if (!(*at)->done)
            return (*at)->window;
    }
    return nullptr;
}

// Sets flags only. The running loops see them once the current handler returns, and a modal run
// without a result then ends as cancelled.
void CMessageLoop::Quit(int code)
{
    quitRequested = true;
    exitCode = code;
}

// Returns when no work is left, without waiting for input; a handler that posts again each time
// would keep it going.
void CMessageLoop::PumpPending()
{
    while (ProcessOne()) {
    }
}

void CMessageLoop::OnWindowDestroyed(CWnd& window)
{
    // Destroying a window cancels each unfinished run on it, so that RunModal does not wait for a
    // window that is gone.
    for (ModalRun* run : modalRuns) {
        if (run->window == &window && !run->done) {
            run->done = true;
            run->result = run->cancelResult;
        }
    }
    CWinApp* app = CWinApp::Current();
    if (app && app->MainWindow() == &window) {
        app->SetMainWindow(nullptr);
        // Losing the main window ends the program only while Run is active; otherwise the flag
        // would make the next RunModal refuse to start.
        quitRequested = quitRequested || outerRunning;
    }
}
