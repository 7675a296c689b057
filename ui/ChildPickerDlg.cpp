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
constexpr int NameFontHeights[] = {20, 16, 13, 11};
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

// The name as it is drawn: the largest font whose lines all fit the room,
// broken at blanks, or else cut in two at its middle letter.
struct NameLayout {
    int fontHeight = NameFontHeights[0];
    std::string text;
    int height = 0;
};

int WidestWord(const CDC& dc, const std::string& text)
{
    int widest = 0;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find_first_of(" \n", start), text.size());
        widest = std::max(widest, int(dc.GetTextExtent(text.substr(start, end - start)).cx));
        start = end + 1;
    }
    return widest;
}

// `name` with a line break at the code point nearest its middle.
std::string CutInTwo(const std::string& name)
{
    size_t middle = name.size() / 2;
    while (middle > 0 && (uint8_t(name[middle]) & 0xC0) == 0x80)
        --middle;
    return name.substr(0, middle) + "\n" + name.substr(middle);
}

NameLayout LayOutName(CDC& dc, const std::string& name, const CRect& room)
{
    NameLayout layout;
    for (const std::string& text : {name, CutInTwo(name)}) {
        for (int height : NameFontHeights) {
            CFont font;
            CreateNameFont(font, height);
            CFont* previous = dc.SelectObject(&font);
            layout = {height, text, dc.DrawText(text, room, NameFormat | TextFormat::CalcRect)};
            const bool fits = WidestWord(dc, text) <= room.Width() && layout.height <= room.Height();
            dc.SelectObject(previous);
            font.DeleteObject();
            if (fits)
                return layout;
        }
    }
    return layout;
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
    const int inset = 4;
    const CRect room{button.left + inset, button.top, button.right - inset,
                     button.top + button.Height() - PictureSide - NameGap - 2 * inset};
    const NameLayout name = LayOutName(dc, choices[place].name, room);
    const int top = button.top + std::max(inset, (button.Height() - PictureSide - NameGap - name.height) / 2);
    CDcPictureSurface::CopyPicture(dc, choices[place].pictureId, button.left + (button.Width() - PictureSide) / 2,
                                   top);
    CFont font;
    CreateNameFont(font, name.fontHeight);
    CFont* previous = dc.SelectObject(&font);
    dc.SetTextColor(NameColor);
    const int nameTop = top + PictureSide + NameGap;
    dc.DrawText(name.text, {room.left, nameTop, room.right, nameTop + name.height}, NameFormat);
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
    std::string text = KindName();
    for (const ChildChoice& choice : choices) {
        text += ' ';
        text += TranscriptQuote(choice.name);
    }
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
