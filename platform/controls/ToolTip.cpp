// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/ToolTip.h"

#include <algorithm>

#include "platform/controls/ControlTheme.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Screen.h"
#include "platform/window/WindowDC.h"

void CToolTip::PreCreateWindow(CreateParams& params)
{
    params.className = "TOOLTIP";
    params.background = Theme::ToolTipFace;
}

void CToolTip::ShowAbove(const std::string& text, const CRect& anchor)
{
    CDC measure;
    measure.SelectObject(&Theme::ShellFont());
    const CSize extent = measure.GetTextExtent(text);
    const int width = std::min(Screen::Width, extent.cx + 12);
    const int height = extent.cy + 8;
    const int left = std::clamp(anchor.left + (anchor.Width() - width) / 2, 0, Screen::Width - width);
    const int top = std::max(Screen::NavigationBarHeight, anchor.top - height - 3);
    const CRect place = CRect::FromSize(left, top, width, height);
    if (!HasWindow()) {
        SetBand(WindowBand::Modal);
        Create("TOOLTIP", text, Style::Popup, place, nullptr, 0);
    } else {
        SetWindowText(text);
        MoveWindow(place);
        BringToTop();
    }
    ShowWindow(ShowCommand::Show);
    Invalidate(true);
}

void CToolTip::Hide()
{
    if (HasWindow())
        ShowWindow(ShowCommand::Hide);
}

void CToolTip::OnPaint()
{
    CPaintDC dc(this);
    const CRect client = GetClientRect();
    dc.FillSolidRect(client, Theme::ToolTipFace);
    dc.FrameRect(client, Theme::Frame);
    CFont* oldFont = dc.SelectObject(&Theme::ShellFont());
    dc.SetTextColor(Theme::Text);
    dc.DrawText(GetWindowText(), client, TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine);
    dc.SelectObject(oldFont);
}

void CToolTip::OnLButtonDown(CPoint point)
{
    (void)point;
    Hide();
}
