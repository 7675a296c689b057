// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/shell/MenuBar.h"
#include "platform/window/Wnd.h"

// Bar-style bits of the command bar.
namespace BarStyle {
constexpr uint32_t FixedSize = 0x02;
constexpr uint32_t ToolTips = 0x10;
constexpr uint32_t FlyBy = 0x20;
}  // namespace BarStyle

// The frame's command bar. Its window is a child of the frame that takes no
// room: on this device the bar's buttons live in the shell's menu bar at the
// bottom of the screen, which the command bar creates, owned by the frame's
// top-level window, and fills with menu and toolbar buttons. Commands go to
// the frame.
class CCommandBar : public CWnd {
public:
    bool CreateBar(CWnd* parent, uint32_t style, int id);
    // Adds the menu buttons of menu-bar description `menuId` (or, without
    // one, of menu `menuId`'s pop-ups) at `position` (0xFFFF: at the end).
    bool InsertMenuBar(int menuId, int position = 0xFFFF);
    bool AddAdornments(unsigned flags);
    // Adds the buttons of toolbar `toolbarId`, cut from its bitmap strip.
    bool LoadToolBar(int toolbarId);
    uint32_t GetBarStyle() const { return barStyle; }
    void SetBarStyle(uint32_t style);

    CMenuBar& MenuBar() { return menuBar; }

    // Msg::CommandBarSetToolTips: wParam the count, lParam a table of texts
    // (null entries for buttons without one); non-zero on success.
    intptr_t WindowProc(unsigned message, uintptr_t wParam, intptr_t lParam) override;
    const char* KindName() const override { return "commandbar"; }

protected:
    void OnDestroy() override;

private:
    CMenuBar menuBar;
    uint32_t barStyle = 0;
    unsigned adornments = 0;
};
