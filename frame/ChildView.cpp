// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/ChildView.h"

#include "platform/controls/ControlTheme.h"
#include "platform/window/WindowDC.h"

namespace {

// Redraw on horizontal and vertical resizing, double-click notifications.
constexpr uint32_t ViewClassStyle = 0x000B;

}  // namespace

bool CChildView::CreateView(CWnd* frame)
{
    return Create("", "", CreationStyle, CRect{}, frame, PaneId);
}

// The view draws no border of its own and sits on the system window colour.
void CChildView::PreCreateWindow(CreateParams& params)
{
    CWnd::PreCreateWindow(params);
    params.style &= ~Style::Border;
    params.className = "SumbeeView";
    params.classStyle = ViewClassStyle;
    params.eraseBackground = true;
    params.background = Theme::Window;
}

void CChildView::OnPaint()
{
    CPaintDC dc(this);
}
