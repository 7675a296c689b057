// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/gfx/Geometry.h"
#include "platform/gfx/Screen.h"
#include "platform/window/Wnd.h"

// A message waiting in the posted queue.
struct PostedMessage {
    CWnd* window;
    unsigned message;
    uintptr_t wParam;
    intptr_t lParam;
};

// A window timer: repeating, keyed by window and id, with at most one tick
// pending at a time.
struct WindowTimer {
    CWnd* window;
    int id;
    unsigned period;
    uint32_t due;
    bool pending = false;
    uint64_t pendingOrder = 0;
};

// The state behind the window tree that no single window owns: the stacking
// of top-level windows, which window shows at each screen pixel, focus,
// stylus capture, the posted queue and the timers. One instance per process.
class WindowManager {
public:
    static WindowManager& Instance();

    // Live window objects, so that code holding a pointer across a call that
    // may destroy windows can check it.
    void Register(CWnd* window) { live.insert(window); }
    void Unregister(CWnd* window);
    bool Exists(const CWnd* window) const { return live.count(const_cast<CWnd*>(window)) != 0; }

    // Top-level windows, bottom to top across bands.
    const std::vector<CWnd*>& TopLevel() const { return topLevel; }
    void InsertTopLevel(CWnd* window);  // on top of its band
    void RemoveTopLevel(CWnd* window);
    void ReplaceTopLevel(CWnd* from, CWnd* to);
    // Directly below `sibling`, or at the bottom of the window's band when
    // `sibling` is null or in another band.
    void PlaceTopLevelBehind(CWnd* window, CWnd* sibling);
    bool IsAbove(const CWnd* upper, const CWnd* lower) const;

    // Which window shows at each pixel. Geometry and visibility changes mark
    // the map stale; Sync rebuilds it and invalidates, with erase, the pixels
    // each window gained (the parts uncovered by a hide, move or destroy).
    // The map holds a small slot number per pixel; each window shown keeps
    // its slot for as long as it stays in the map.
    void LayoutChanged() { layoutDirty = true; }
    void Sync();
    const CWnd* OwnerAt(int x, int y) const { return slots[owners[y * Screen::Width + x]]; }
    // The window that shows at a screen pixel (the top-most visible window,
    // child windows over their parents), with the map brought up to date first.
    const CWnd* WindowAt(int x, int y)
    {
        Sync();
        return OwnerAt(x, y);
    }
    using Slot = uint16_t;
    const Slot* OwnerRow(int y) const { return owners.get() + y * Screen::Width; }
    // The slot of a window in the map; one that no pixel holds when the
    // window is not in the map.
    Slot SlotOf(const CWnd* window) const;
    // How many pixels from (x, y) rightwards show the window shown at (x, y),
    // so that drawing can step over whole runs of the map.
    int SameOwnerRun(int x, int y) const { return sameOwnerRun[y * Screen::Width + x]; }
    const uint8_t* OwnerRunRow(int y) const { return sameOwnerRun.get() + y * Screen::Width; }
    // The deepest visible window at a screen point whose chain is enabled, or null.
    CWnd* HitTest(CPoint point);

    // Painting: the next visible window with an invalid region, parents
    // before children, bottom to top; PaintWindow delivers one paint.
    CWnd* FindWindowToPaint();
    void PaintWindow(CWnd* window);

    CWnd* Focus() const { return focus; }
    void SetFocusWindow(CWnd* window);
    CWnd* Capture() const { return capture; }
    void SetCapture(CWnd* window) { capture = window; }

    std::deque<PostedMessage>& Posted() { return posted; }
    std::vector<WindowTimer>& Timers() { return timers; }
    uint64_t NextPendingOrder() { return ++pendingCounter; }

    // Drops everything that refers to a window being destroyed.
    void ForgetWindow(CWnd* window);
    // Points everything that referred to `from` at `to` (window adoption).
    void MoveReferences(CWnd* from, CWnd* to);

    // Called whenever a top-level window appears, disappears, changes its
    // visibility, stacking or title (the navigation bar shows the title of the
    // active window).
    void AddTopLevelListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }
    void NotifyTopLevelChanged();

private:
    // Where one visible window lies, as the owner map sees it.
    struct LayoutEntry {
        CWnd* window;
        CRect area;
        CRect inner;
        bool operator==(const LayoutEntry&) const = default;
    };

    WindowManager();
    void DescribeLayout(CWnd* window, const CRect& clip, std::vector<LayoutEntry>& out) const;
    std::vector<Slot> AssignSlots();  // one for each entry of mappedLayout
    void MapLayout();  // rebuilds the map from mappedLayout, invalidating what was gained
    void MeasureRuns(int y);  // of one row of the map
    void DrawFrame(CWnd* window);
    CWnd* FindPaintIn(CWnd* window);

    std::unordered_set<CWnd*> live;
    std::vector<CWnd*> topLevel;
    // Neither map is filled before the first Sync writes every pixel of it.
    std::unique_ptr<Slot[]> owners;
    std::unique_ptr<uint8_t[]> sameOwnerRun;  // a run never exceeds the width, 240
    bool mapBuilt = false;
    // Slot -> window; slot 0 is no window. A slot stays taken while any
    // pixel of the map holds it, even after its window has gone.
    std::vector<CWnd*> slots{nullptr};
    std::vector<bool> slotMapped{false};
    std::vector<LayoutEntry> mappedLayout;  // the layout the owner map was built from
    bool layoutDirty = true;
    CWnd* focus = nullptr;
    CWnd* capture = nullptr;
    std::deque<PostedMessage> posted;
    std::vector<WindowTimer> timers;
    uint64_t pendingCounter = 0;
    std::vector<std::function<void()>> listeners;
};
