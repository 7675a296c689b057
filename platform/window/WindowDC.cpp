// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/WindowDC.h"

#include <type_traits>

#include "platform/window/WindowManager.h"
#include "platform/window/Wnd.h"

// Ties drawing surfaces to windows through the window manager's owner map. The constructors attach
// a window with a clip kept inside its client area; BindScreen then supplies the window's current
// screen origin, the owner rows and its slot, or refuses when the window is gone. CPaintDC also
// takes over the window's pending invalid area.
static_assert(std::is_same_v<WindowManager::Slot, uint16_t>, "screen surfaces read the owner map's slots as uint16_t");

void CWindowDC::AttachToWindow(CWnd* attached, const CRect& clipRect)
{
    window = attached;
    AttachToScreen(clipRect.Intersect(attached->GetClientRect()));
}

std::string CWindowDC::SurfaceName() const
{
    if (!window || !WindowManager::Instance().Exists(window))
        return "a window that is gone";
    const CWnd* top = window;
    while (top->GetParent())
        top = top->GetParent();
    std::string name = std::string(top->KindName()) + " \"" + top->GetWindowText() + "\" (" +
                       std::to_string(top->GetDlgCtrlID()) + ")";
    if (window != top)
        name += ", " + std::string(window->KindName()) + " " + std::to_string(window->GetDlgCtrlID());
    return name;
}

bool CWindowDC::BindScreen(ScreenBinding& binding)
{
    WindowManager& manager = WindowManager::Instance();
    // Exists must come first: the stored pointer can outlive its window, and the short circuit
    // keeps HasWindow from being called on a destroyed object.
    if (!manager.Exists(window) || !window->HasWindow())
        return false;
    // Drawing sees the window tree as it is now.
    manager.Sync();
    binding.origin = window->ClientRectOnScreen().TopLeft();
    binding.owners = manager.OwnerRow(0);
    binding.ownerRuns = manager.OwnerRunRow(0);
    binding.slot = manager.SlotOf(window);
    return true;
}

CPaintDC::CPaintDC(CWnd* paintedWindow)
{
    // Both values are copied and reset before the erase message is sent, so an invalidation made
    // by its handler stays recorded for a later paint.
    const CRect area = paintedWindow->invalidRect;
    const bool erase = paintedWindow->eraseNeeded;
    paintedWindow->invalidRect = {};
    paintedWindow->eraseNeeded = false;
    paintedWindow->paintBegun = true;
    AttachToWindow(paintedWindow, area);
    if (erase)
        paintedWindow->SendMessage(Msg::EraseBackground, reinterpret_cast<uintptr_t>(static_cast<CDC*>(this)));
}

CPaintDC::~CPaintDC() = default;

CClientDC::CClientDC(CWnd* drawnWindow) { AttachToWindow(drawnWindow, drawnWindow->GetClientRect()); }
