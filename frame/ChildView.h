// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/window/Wnd.h"
#include "res/ResourceIds.h"

// The frame's client child window. The exercise board covers it, so it is a
// plain blank area that paints nothing and handles no commands.
class CChildView : public CWnd {
public:
    static constexpr uint32_t CreationStyle = 0x50800000;  // child, visible, border
    static constexpr int PaneId = Control::FrameView;     // the first pane of a frame

    // Creates the view as a child of `frame`; the frame sizes it afterwards.
    bool CreateView(CWnd* frame);

protected:
    void PreCreateWindow(CreateParams& params) override;
    void OnPaint() override;
};
