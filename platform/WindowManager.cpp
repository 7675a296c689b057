// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowManager.h"

#include <algorithm>

#include "platform/Color.h"

WindowManager& WindowManager::Instance()
{
    static WindowManager instance;
    return instance;
}

WindowManager::WindowManager()
    : owners(Screen::Width * Screen::Height, nullptr), sameOwnerRun(Screen::Width * Screen::Height, 0)
{
    MeasureAllRuns();
}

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
    if (layout == mappedLayout)
        return;
    mappedLayout = std::move(layout);
    MapLayout();
    InvalidateGained();
    Screen::Instance().SetOwnerMap(owners.data());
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

// The layout lists windows bottom to top, each clipped to its parent, so
// filling their areas in turn leaves each pixel with the window shown there.
void WindowManager::MapLayout()
{
    fresh.assign(owners.size(), nullptr);
    for (const LayoutEntry& entry : mappedLayout) {
        for (int y = entry.area.top; y < entry.area.bottom; ++y)
            std::fill_n(fresh.data() + y * Screen::Width + entry.area.left, entry.area.Width(), entry.window);
    }
}

// Every pixel that now shows a different window than before must be drawn by
// its new owner, which repaints it from its own state.
void WindowManager::InvalidateGained()
{
    struct Gain {
        CWnd* window;
        CRect area;
    };
    std::vector<Gain> gains;
    CWnd* const* now = fresh.data();
    CWnd* const* before = owners.data();
    std::vector<int> changedRows;
    for (int y = 0; y < Screen::Height; ++y) {
        const int row = y * Screen::Width;
        if (std::equal(now + row, now + row + Screen::Width, before + row))
            continue;
        changedRows.push_back(y);
        for (int x = 0; x < Screen::Width;) {
            CWnd* gainer = now[row + x];
            if (!gainer || gainer == before[row + x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < Screen::Width && now[row + x] == gainer && before[row + x] != gainer)
                ++x;
            const CRect run{start, y, x, y + 1};
            auto gain = std::find_if(gains.begin(), gains.end(), [gainer](const Gain& g) { return g.window == gainer; });
            if (gain == gains.end())
                gains.push_back({gainer, run});
            else
                gain->area = gain->area.Union(run);
        }
    }
    owners.swap(fresh);
    for (int y : changedRows)
        MeasureRuns(y);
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
    // The map may still name the window until the next Sync; it is only
    // compared there, and the pixels it showed count as gained by their new
    // owners.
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
    ReplaceOwner(from, to);
    mappedLayout.clear();
    for (CWnd* other : live) {
        if (other->owner == from)
            other->owner = to;
    }
    ReplaceTopLevel(from, to);
    Screen::Instance().SetOwnerMap(owners.data());
}

void WindowManager::ReplaceOwner(const CWnd* from, CWnd* to)
{
    CWnd** pixel = owners.data();
    for (size_t i = 0, count = owners.size(); i < count; ++i) {
        if (pixel[i] == from)
            pixel[i] = to;
    }
    MeasureAllRuns();
}

void WindowManager::MeasureAllRuns()
{
    for (int y = 0; y < Screen::Height; ++y)
        MeasureRuns(y);
}

void WindowManager::MeasureRuns(int y)
{
    CWnd* const* row = owners.data() + y * Screen::Width;
    uint16_t* runs = sameOwnerRun.data() + y * Screen::Width;
    runs[Screen::Width - 1] = 1;
    for (int x = Screen::Width - 2; x >= 0; --x)
        runs[x] = row[x] == row[x + 1] ? uint16_t(runs[x + 1] + 1) : uint16_t(1);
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
