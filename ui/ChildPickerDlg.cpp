// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ChildPickerDlg.h"

#include <algorithm>

#include "platform/backend/Backend.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"
#include "platform/window/WindowDC.h"
#include "ui/DcPictureSurface.h"

namespace {

constexpr int Margin = 5;
constexpr int NameGap = 6;  // between the picture and the name
constexpr int PictureSide = 60;
// The name's font, from the largest down to one that fits the button.
constexpr int NameFontHeights[] = {20, 16, 13};
constexpr Color ButtonFace = Rgb(255, 250, 232);
constexpr Color PressedFace = Rgb(255, 214, 102);
constexpr Color ButtonEdge = Rgb(0, 51, 128);
constexpr Color NameColor = Rgb(0, 32, 80);
constexpr Color Background = Rgb(214, 230, 255);
constexpr unsigned NameFormat = TextFormat::Center | TextFormat::WordBreak;

void CreateNameFont(CFont& font, int height)
{
    font.CreateFont(height, 0, 0, 0, FontWeight::Bold, false, false, false, 0, 0, 0, 0, PitchFamilySwiss, "Arial");
}

}  // namespace

CChildPickerDlg::CChildPickerDlg(std::vector<ChildChoice> choices, std::function<void(size_t)> onChosen)
    : CDialog(TemplateId), choices(std::move(choices)), onChosen(std::move(onChosen))
{
}

bool CChildPickerDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetFocus();
    return false;
}

// Up to two children stand one above the other, more in two columns.
CRect CChildPickerDlg::ButtonRect(size_t place) const
{
    const CRect client = GetClientRect();
    const int columns = choices.size() <= 2 ? 1 : 2;
    const int rows = int((choices.size() + size_t(columns) - 1) / size_t(columns));
    const int width = (client.Width() - Margin) / columns;
    const int height = (client.Height() - Margin) / std::max(rows, 1);
    const int column = int(place) % columns;
    const int row = int(place) / columns;
    const int left = client.left + Margin + column * width;
    const int top = client.top + Margin + row * height;
    return {left, top, left + width - Margin, top + height - Margin};
}

int CChildPickerDlg::ButtonAt(CPoint point) const
{
    for (size_t place = 0; place < choices.size(); ++place) {
        if (ButtonRect(place).Contains(point))
            return int(place);
    }
    return -1;
}

void CChildPickerDlg::OnPaint()
{
    CPaintDC dc(this);
    dc.FillSolidRect(GetClientRect(), Background);
    for (size_t place = 0; place < choices.size(); ++place)
        DrawButton(dc, place);
}

// The picture and the name together stand in the button's middle.
void CChildPickerDlg::DrawButton(CDC& dc, size_t place)
{
    const CRect button = ButtonRect(place);
    dc.FillSolidRect(button, int(place) == pressed ? PressedFace : ButtonFace);
    dc.FrameRect(button, ButtonEdge, 2);
    const CRect nameRoom{button.left + 4, button.top, button.right - 4, button.bottom - 4};
    CFont font;
    int nameHeight = 0;
    for (int height : NameFontHeights) {
        font.DeleteObject();
        CreateNameFont(font, height);
        CFont* previous = dc.SelectObject(&font);
        nameHeight = dc.DrawText(choices[place].name, nameRoom, NameFormat | TextFormat::CalcRect);
        const bool fits = dc.GetTextExtent(choices[place].name).cx <= nameRoom.Width() || height == NameFontHeights[2];
        dc.SelectObject(previous);
        if (fits && nameHeight <= 2 * height + 4)
            break;
    }
    const int total = PictureSide + NameGap + nameHeight;
    const int top = button.top + std::max(4, (button.Height() - total) / 2);
    CDcPictureSurface::CopyPicture(dc, choices[place].pictureId, button.left + (button.Width() - PictureSide) / 2,
                                   top);
    CFont* previous = dc.SelectObject(&font);
    dc.SetTextColor(NameColor);
    dc.DrawText(choices[place].name,
                {nameRoom.left, top + PictureSide + NameGap, nameRoom.right, top + PictureSide + NameGap + nameHeight},
                NameFormat);
    dc.SelectObject(previous);
    font.DeleteObject();
}

void CChildPickerDlg::OnLButtonDown(CPoint point)
{
    pressed = ButtonAt(point);
    Invalidate(false);
}

// The choice is told once the finger lifts on the button it went down on,
// so a child who slides off changes their mind.
void CChildPickerDlg::OnLButtonUp(CPoint point)
{
    const int chosen = pressed;
    pressed = -1;
    if (chosen < 0)
        return;
    Invalidate(false);
    if (ButtonAt(point) == chosen && onChosen) {
        WriteTranscriptLine("child chosen " + TranscriptQuote(choices[size_t(chosen)].name));
        onChosen(size_t(chosen));
    }
}

std::string CChildPickerDlg::AutomationDescription() const
{
    std::string text = std::string(KindName());
    for (const ChildChoice& choice : choices)
        text += " " + TranscriptQuote(choice.name);
    return text;
}

void CChildPickerDlg::CollectAutomationItems(std::vector<AutomationItem>& out) const
{
    if (!IsWindowVisible())
        return;
    for (size_t place = 0; place < choices.size(); ++place) {
        const CPoint origin = ClientToScreen(CPoint{0, 0});
        const CRect rect = ButtonRect(place).Offset(origin.x, origin.y);
        out.push_back({choices[place].name, rect, rect.Center(), true});
    }
}
