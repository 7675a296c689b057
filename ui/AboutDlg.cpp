// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AboutDlg.h"

#include "platform/gfx/Font.h"
#include "platform/window/WindowDC.h"

namespace {

constexpr int NameFontHeight = 24;
constexpr CPoint NameOrigin{62, 135};

}  // namespace

CAboutDlg::CAboutDlg() : CDialog(TemplateId) {}

bool CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    return true;
}

// Drawn at every paint, so the name comes back after anything covered it.
void CAboutDlg::OnPaint()
{
    CPaintDC dc(this);
    CFont font;
    font.CreateFont(NameFontHeight, 0, 0, 0, FontWeight::Normal, false, false, false, 0, 0, 0, 0, PitchFamilySwiss,
                    "Arial");
    CFont* previous = dc.SelectObject(&font);
    dc.ExtTextOut(NameOrigin.x, NameOrigin.y, TextOutOpaque, nullptr, "Sumbee 1.0");
    dc.SelectObject(previous);
    font.DeleteObject();
}
