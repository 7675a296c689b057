// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/WindowManager.h"

#include <algorithm>

#include "platform/gfx/Color.h"

WindowManager& WindowManager::Instance()
{
    static WindowManager instance;
    return instance;
}

namespace {
constexpr int PixelCount = Screen::Width * Screen::Height;
}

// Left uninitialised, as make_unique_for_overwrite leaves them (the web
// build's C++ library has no make_unique_for_overwrite).
WindowManager::WindowManager() : owners(new Slot[PixelCount]), sameOwnerRun(new uint8_t[PixelCount]) {}

void WindowManager::Unregister(CWnd* window)
{
    live.erase(window);
    for (CWnd* other : live) {
        if (other->owner == window)
            other->owner = nullptr;
    }
}

void WindowManager::InsertTopLevel(CWnd* window)
{
    auto above = std::find_if(topLevel.begin(), topLevel.end(),
                              [window](const CWnd* other) { return other->band > window->band; });
    topLevel.insert(above, window);
    layoutDirty = true;
}

void WindowManager::RemoveTopLevel(CWnd* window)
{
    topLevel.erase(std::remove(topLevel.begin(), topLevel.end(), window), topLevel.end());
    layoutDirty = true;
}

void WindowManager::ReplaceTopLevel(CWnd* from, CWnd* to) { std::replace(topLevel.begin(), topLevel.end(), from, to); }

void WindowManager::PlaceTopLevelBehind(CWnd* window, CWnd* sibling)
{
    topLevel.erase(std::remove(topLevel.begin(), topLevel.end(), window), topLevel.end());
    auto at = std::find(topLevel.begin(), topLevel.end(), sibling);
    if (!sibling || at == topLevel.end() || (*at)->band != window->band)
        at = std::find_if(topLevel.begin(), topLevel.end(),
                          [window](const CWnd* other) { return other->band >= window->band; });
    topLevel.insert(at, window);
    layoutDirty = true;
}

bool WindowManager::IsAbove(const CWnd* upper, const CWnd* lower) const
{
    auto upperAt = std::find(topLevel.begin(), topLevel.end(), upper);
    auto lowerAt = std::find(topLevel.begin(), topLevel.end(), lower);
    return upperAt != topLevel.end() && lowerAt != topLevel.end() && upperAt > lowerAt;
}

void WindowManager::Sync()
{
    if (!layoutDirty)
        return;
    layoutDirty = false;
    const CRect screen{0, 0, Screen::Width, Screen::Height};
    // A hide followed by a show, or a move back, leaves the layout as it was:
    // then the map stands and nothing was gained, so the pixel work is skipped.
    std::vector<LayoutEntry> layout;
    for (CWnd* window : topLevel)
        DescribeLayout(window, screen, layout);
    if (mapBuilt && layout == mappedLayout)
        return;
    mappedLayout = std::move(layout);
    MapLayout();
}

void WindowManager::DescribeLayout(CWnd* window, const CRect& clip, std::vector<LayoutEntry>& out) const
{
    if (!window->created || !window->IsShown())
        return;
    const CRect area = window->GetWindowRect().Intersect(clip);
    const CRect inner = window->ClientRectOnScreen().Intersect(clip);
    out.push_back({window, area, inner});
    if (inner.IsEmpty())
        return;
    for (CWnd* child : window->children)
        DescribeLayout(child, inner, out);
}

WindowManager::Slot WindowManager::SlotOf(const CWnd* window) const
{
    for (size_t slot = 1; slot < slots.size(); ++slot) {
        if (slots[slot] == window && window)
            return Slot(slot);
    }
    return Slot(slots.size());  // held by no pixel
}

// A window of the layout keeps the slot it has; a new one takes a slot that
// no pixel of the map holds, so that comparing the old map with the new one
// slot by slot tells which pixels changed hands.
std::vector<WindowManager::Slot> WindowManager::AssignSlots()
{
    std::vector<Slot> assigned;
    std::vector<bool> taken(slots.size(), false);
    assigned.reserve(mappedLayout.size());
    for (const LayoutEntry& entry : mappedLayout) {
        Slot slot = SlotOf(entry.window);
        if (slot >= slots.size()) {
            slot = 1;
            while (slot < slots.size() && (slotMapped[slot] || taken[slot] || slots[slot]))
                ++slot;
            if (slot == slots.size()) {
                slots.push_back(nullptr);
                slotMapped.push_back(false);
                taken.push_back(false);
            }
            slots[slot] = entry.window;
        }
        taken[slot] = true;
        assigned.push_back(slot);
    }
    // Slots of windows that left the map are free once it is rebuilt.
    for (size_t slot = 1; slot < slots.size(); ++slot) {
        slotMapped[slot] = taken[slot];
        if (!taken[slot])
            slots[slot] = nullptr;
    }
    return assigned;
}

// Builds the map a row at a time. The layout lists windows bottom to top,
// each clipped to its parent, so filling their areas in turn leaves each
// pixel with the window shown there. Every pixel that now shows a different
// window than before must be drawn by its new owner, which repaints it from
// its own state.
void WindowManager::MapLayout()
{
    const std::vector<Slot> assigned = AssignSlots();
    struct Gain {
        CWnd* window;
        CRect area;
    };
    std::vector<Gain> gains;
    Slot fresh[Screen::Width];
    static const Slot none[Screen::Width] = {};
    for (int y = 0; y < Screen::Height; ++y) {
        std::fill(std::begin(fresh), std::end(fresh), Slot(0));
        for (size_t i = 0; i < mappedLayout.size(); ++i) {
            const CRect& area = mappedLayout[i].area;
            if (y >= area.top && y < area.bottom)
                std::fill(fresh + area.left, fresh + area.right, assigned[i]);
        }
        Slot* row = owners.get() + y * Screen::Width;
        const Slot* before = mapBuilt ? row : none;
        if (mapBuilt && std::equal(fresh, fresh + Screen::Width, before))
            continue;
        for (int x = 0; x < Screen::Width;) {
            const Slot gainer = fresh[x];
            if (gainer == 0 || gainer == before[x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < Screen::Width && fresh[x] == gainer && before[x] != gainer)
                ++x;
            CWnd* window = slots[gainer];
            const CRect run{start, y, x, y + 1};
            auto gain = std::find_if(gains.begin(), gains.end(), [window](const Gain& g) { return g.window == window; });
            if (gain == gains.end())
                gains.push_back({window, run});
            else
                gain->area = gain->area.Union(run);
        }
        std::copy(fresh, fresh + Screen::Width, row);
        MeasureRuns(y);
    }
    mapBuilt = true;
    for (const Gain& gain : gains) {
        const CRect client = gain.window->GetClientRect();
        if (client.IsEmpty())
            continue;
        // Pixels of the one-pixel frame map to the nearest client pixels, so
        // that the paint that follows also redraws the frame.
        CRect area = gain.window->ScreenToClient(gain.area);
        area.left = std::clamp(area.left, 0, client.right - 1);
        area.top = std::clamp(area.top, 0, client.bottom - 1);
        area.right = std::clamp(area.right, area.left + 1, client.right);
        area.bottom = std::clamp(area.bottom, area.top + 1, client.bottom);
        gain.window->InvalidateRect(area, true);
    }
}

CWnd* WindowManager::HitTest(CPoint point)
{
    Sync();
    if (!CRect{0, 0, Screen::Width, Screen::Height}.Contains(point))
        return nullptr;
    CWnd* target = const_cast<CWnd*>(OwnerAt(point.x, point.y));
    // A tap on a disabled control reaches the enabled window around it.
    while (target && !target->IsWindowEnabled() && target->IsChildWindow())
        target = target->parent;
    for (CWnd* link = target; link; link = link->IsChildWindow() ? link->parent : nullptr) {
        if (!link->IsWindowEnabled())
            return nullptr;
    }
    return target;
}

CWnd* WindowManager::FindWindowToPaint()
{
    Sync();
    for (CWnd* window : topLevel) {
        if (CWnd* found = FindPaintIn(window))
            return found;
    }
    return nullptr;
}

CWnd* WindowManager::FindPaintIn(CWnd* window)
{
    if (!window->IsShown())
        return nullptr;
    if (window->NeedsPaint())
        return window;
    for (CWnd* child : window->children) {
        if (CWnd* found = FindPaintIn(child))
            return found;
    }
    return nullptr;
}

void WindowManager::PaintWindow(CWnd* window)
{
    Sync();
    if (window->GetStyle() & Style::Border)
        DrawFrame(window);
    window->paintBegun = false;
    window->SendMessage(Msg::Paint);
    // A paint handler that never began painting leaves the window valid all
    // the same, or it would be asked to paint forever.
    if (Exists(window) && window->created && !window->paintBegun) {
        window->invalidRect = {};
        window->eraseNeeded = false;
    }
}

void WindowManager::DrawFrame(CWnd* window)
{
    const CRect frame = window->GetWindowRect();
    Color* pixels = Screen::Instance().Pixels();
    auto plot = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < Screen::Width && y < Screen::Height && OwnerAt(x, y) == window)
            pixels[y * Screen::Width + x] = Black;
    };
    for (int x = frame.left; x < frame.right; ++x) {
        plot(x, frame.top);
        plot(x, frame.bottom - 1);
    }
    for (int y = frame.top; y < frame.bottom; ++y) {
        plot(frame.left, y);
        plot(frame.right - 1, y);
    }
}

void WindowManager::SetFocusWindow(CWnd* window)
{
    if (window == focus)
        return;
    CWnd* previous = focus;
    focus = window;
    if (previous && Exists(previous) && previous->created)
        previous->SendMessage(Msg::KillFocus, reinterpret_cast<uintptr_t>(window));
    if (focus == window && window && window->created)
        window->SendMessage(Msg::SetFocus, reinterpret_cast<uintptr_t>(previous));
}

void WindowManager::ForgetWindow(CWnd* window)
{
    if (focus == window)
        focus = nullptr;
    if (capture == window)
        capture = nullptr;
    posted.erase(std::remove_if(posted.begin(), posted.end(),
                                [window](const PostedMessage& m) { return m.window == window; }),
                 posted.end());
    timers.erase(std::remove_if(timers.begin(), timers.end(),
                                [window](const WindowTimer& t) { return t.window == window; }),
                 timers.end());
    // The map keeps the window's slot until the next Sync, naming no window:
    // the pixels it showed count as gained by their new owners, and a new
    // window made at the same address takes another slot.
    for (CWnd*& slot : slots) {
        if (slot == window)
            slot = nullptr;
    }
    layoutDirty = true;
    mappedLayout.clear();
}

void WindowManager::MoveReferences(CWnd* from, CWnd* to)
{
    if (focus == from)
        focus = to;
    if (capture == from)
        capture = to;
    for (PostedMessage& message : posted) {
        if (message.window == from)
            message.window = to;
    }
    for (WindowTimer& timer : timers) {
        if (timer.window == from)
            timer.window = to;
    }
    // The window's slot now stands for `to`.
    for (CWnd*& slot : slots) {
        if (slot == from)
            slot = to;
    }
    mappedLayout.clear();
    for (CWnd* other : live) {
        if (other->owner == from)
            other->owner = to;
    }
    ReplaceTopLevel(from, to);
}

void WindowManager::MeasureRuns(int y)
{
    const Slot* row = owners.get() + y * Screen::Width;
    uint8_t* runs = sameOwnerRun.get() + y * Screen::Width;
    runs[Screen::Width - 1] = 1;
    for (int x = Screen::Width - 2; x >= 0; --x)
        runs[x] = row[x] == row[x + 1] ? uint8_t(runs[x + 1] + 1) : uint8_t(1);
}

void WindowManager::NotifyTopLevelChanged()
{
    static bool notifying = false;
    if (notifying)
        return;
    notifying = true;
    const auto current = listeners;
    for (const auto& listener : current)
        listener();
    notifying = false;
}
