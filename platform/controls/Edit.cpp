// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Edit.h"

#include "platform/controls/ControlTheme.h"
#include "platform/window/WindowDC.h"

// A text field that keeps its text as the window text and its caret in the CEditField. Keys and
// characters edit a copy of the text, which is written back when it changed. That goes through
// CWnd::SetWindowText, since the override here would send the caret to the end after each edit.
void CEdit::PreCreateWindow(CreateParams& params)
{
    params.className = "EDIT";
    params.background = Theme::Window;
}

int CEdit::OnCreate()
{
    edit.CaretToEnd(GetWindowText());
    return 0;
}

void CEdit::SetWindowText(const std::string& text)
{
    CWnd::SetWindowText(text);
    edit.CaretToEnd(text);
    Invalidate(false);
}

void CEdit::OnLButtonDown(CPoint point)
{
    (void)point;
    SetFocus();
    // The tapped position is not used: a tap anywhere puts the caret after the last character.
    edit.CaretToEnd(GetWindowText());
    Invalidate(false);
}

bool CEdit::OnKeyDown(int key, KeyModifiers modifiers)
{
    std::string text = GetWindowText();
    const CEditField::KeyResult result = edit.HandleKey(text, key);
    // Only keys the field does not know go to the base class; Backspace at the start changes
    // nothing but still counts as handled.
    if (result == CEditField::KeyResult::Ignored)
        return CWnd::OnKeyDown(key, modifiers);
    if (result == CEditField::KeyResult::TextChanged)
        CWnd::SetWindowText(text);
    Invalidate(false);
    return true;
}

void CEdit::OnChar(char32_t ch)
{
    // Filters typing only; SetWindowText still accepts other text.
    if ((GetStyle() & EditStyle::Number) && (ch < U'0' || ch > U'9'))
        return;
    std::string text = GetWindowText();
    if (!edit.Insert(text, ch))
        return;
    CWnd::SetWindowText(text);
    Invalidate(false);
}

void CEdit::OnPaint()
{
    CPaintDC dc(this);
    const CRect client = GetClientRect();
    const bool focused = GetFocus() == this;
    dc.FillSolidRect(client, Theme::Window);
    CFont* oldFont = dc.SelectObject(&Theme::ControlFont(*this));
    edit.Paint(dc, {client.left + 4, client.top + 2, client.right - 4, client.bottom - 2}, GetWindowText(),
               focused && IsWindowEnabled());
    dc.SelectObject(oldFont);
    // Drawn last; even the two-pixel focus frame stays within the margin left around the text.
    Theme::DrawRoundedFrame(dc, client, focused ? Theme::Accent : Theme::Frame, focused ? 2 : 1);
}
