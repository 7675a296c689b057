// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Button.h"

#include "platform/controls/ControlOrder.h"
#include "platform/controls/ControlTheme.h"
#include "platform/gfx/Font.h"
#include "platform/window/WindowDC.h"

namespace {

// Turns stylus and Space input into clicks and draws the control, whose kind is read from the
// window style whenever it is needed, not stored. A press starts tracking, moves switch the
// pressed look on and off, and a release inside ends in Click, which updates the check state
// before telling the parent. State changes only invalidate; OnPaint then picks the drawing for the
// kind. Focus changes can repaint neighbouring push buttons too, because the thick default border
// depends on where the focus is.
constexpr int MarkSize = 13;  // the radio circle and the check box square
constexpr int MarkGap = 4;    // between the mark and the text

}  // namespace

void CButton::PreCreateWindow(CreateParams& params)
{
    params.className = "BUTTON";
    params.background = Theme::Window;
}

// Carries over just the check state. The kind needs no copying because it comes from the style,
// and a press in progress stays behind with the source. A source of another class changes nothing.
void CButton::AdoptState(CWnd& source)
{
    if (auto* button = dynamic_cast<CButton*>(&source))
        check = button->check;
}

uint32_t CButton::ButtonType() const { return GetStyle() & ButtonStyle::TypeMask; }

bool CButton::IsPushButton() const
{
    return ButtonType() == ButtonStyle::PushButton || ButtonType() == ButtonStyle::DefPushButton;
}

bool CButton::IsDefaultButton() const { return ButtonType() == ButtonStyle::DefPushButton; }

bool CButton::IsRadioButton() const { return ButtonType() == ButtonStyle::AutoRadioButton; }

bool CButton::IsCheckBox() const
{
    return ButtonType() == ButtonStyle::CheckBox || ButtonType() == ButtonStyle::AutoCheckBox;
}

bool CButton::IsGroupBox() const { return ButtonType() == ButtonStyle::GroupBox; }

// A group box is a frame with a caption, so it refuses the focus here, and the input handlers and
// Click ignore it as well.
bool CButton::WantsFocus() const { return !IsGroupBox(); }

const char* CButton::KindName() const
{
    if (IsDefaultButton())
        return "defbutton";
    if (IsRadioButton())
        return "radio";
    if (IsCheckBox())
        return "checkbox";
    if (IsGroupBox())
        return "groupbox";
    return "button";
}

// Sends nothing to the parent and leaves the rest of a radio group alone; both are Click's work.
// Setting the present value again costs no repaint.
void CButton::SetCheck(int newCheck)
{
    if (newCheck == check)
        return;
    check = newCheck;
    Invalidate(false);
}

// The check state is settled before the parent hears of the click, so a command handler that reads
// GetCheck sees the new value. A CheckBox without the automatic style keeps its state here: its
// parent gets the command and has to call SetCheck itself.
void CButton::Click()
{
    if (IsGroupBox())
        return;
    if (ButtonType() == ButtonStyle::AutoCheckBox)
        SetCheck(check == 1 ? 0 : 1);
    if (IsRadioButton()) {
        SetCheck(1);
        UncheckGroupSiblings();
    }
    if (CWnd* parent = GetParent()) {
        // The control id fills the low 16 bits and the notification code the bits above. The cast
        // to 16 bits keeps a negative id out of the code: -1 becomes 0xFFFF.
        const uintptr_t wParam = static_cast<uint16_t>(GetDlgCtrlID()) | (uintptr_t(Notify::Clicked) << 16);
        parent->SendMessage(Msg::Command, wParam, reinterpret_cast<intptr_t>(this));
    }
}

void CButton::UncheckGroupSiblings()
{
    // The group may hold other kinds of control, hence the cast and the radio test. SetCheck sends
    // no command, so the parent hears from the clicked button alone.
    for (CWnd* control : ControlGroup(*this)) {
        auto* other = dynamic_cast<CButton*>(control);
        if (other && other != this && other->IsRadioButton())
            other->SetCheck(0);
    }
}

void CButton::SetPressed(bool newPressed)
{
    if (pressed == newPressed)
        return;
    pressed = newPressed;
    Invalidate(false);
}

void CButton::OnLButtonDown(CPoint point)
{
    (void)point;
    if (IsGroupBox())
        return;
    // Tracking records that the press began on this button; pressed is just the look, which may go
    // off and on again before the release.
    tracking = true;
    SetPressed(true);
    SetFocus();
}

void CButton::OnMouseMove(CPoint point)
{
    // Sliding off the button releases its look and sliding back presses it again. SetPressed
    // ignores repeats, so it is redrawn only when the edge is crossed.
    if (tracking)
        SetPressed(GetClientRect().Contains(point));
}

void CButton::OnLButtonUp(CPoint point)
{
    if (!tracking)
        return;
    // The press is ended before Click runs, so the parent's handler finds the button at rest. A
    // release outside the client area cancels the press without a command.
    tracking = false;
    SetPressed(false);
    if (GetClientRect().Contains(point))
        Click();
}

bool CButton::OnKeyDown(int key, KeyModifiers modifiers)
{
    // Any key that reaches the button turns the keyboard cues on, which the paint code needs
    // before it draws a focus frame.
    Theme::ShowKeyboardCues();
    if (key == Key::Space && !IsGroupBox()) {
        Click();
        return true;
    }
    return CWnd::OnKeyDown(key, modifiers);
}

// The thick border marks what Enter presses: in a dialog that has a default
// button, the push button with the focus, or the default button while the
// focus is on anything else. Dialogs without one keep their plain borders.
bool CButton::ShowsDefaultFrame() const
{
    if (!IsPushButton())
        return false;
    const auto* focused = dynamic_cast<const CButton*>(GetFocus());
    // The focus counts only if it is on a push button with the same parent; otherwise the default
    // button keeps the thick border. The parent test also protects HasDefaultSibling below, which
    // uses the parent unchecked.
    if (!focused || !focused->IsPushButton() || focused->GetParent() != GetParent() || !GetParent())
        return IsDefaultButton();
    if (focused == this)
        return IsDefaultButton() || HasDefaultSibling();
    return false;
}

// Needs a parent. The search includes this button itself, so it is also true for the default
// button.
bool CButton::HasDefaultSibling() const
{
    for (const CWnd* child : GetParent()->Children()) {
        const auto* button = dynamic_cast<const CButton*>(child);
        if (button && button->IsDefaultButton())
            return true;
    }
    return false;
}

// The border moves with the focus, so the push buttons beside this one are
// drawn again (where there is a default button for it to move from).
void CButton::RepaintPushButtons()
{
    if (!GetParent() || !IsPushButton() || !HasDefaultSibling()) {
        Invalidate(false);
        return;
    }
    for (CWnd* child : GetParent()->Children()) {
        auto* button = dynamic_cast<CButton*>(child);
        if (button && button->IsPushButton())
            button->Invalidate(false);
    }
}

void CButton::OnSetFocus() { RepaintPushButtons(); }

void CButton::OnKillFocus()
{
    // Losing the focus in mid-press cancels it: the later release finds tracking off and does not
    // click. Pressed is cleared directly because the repaint below covers this button in either
    // case.
    tracking = false;
    pressed = false;
    RepaintPushButtons();
}

void CButton::OnPaint()
{
    CPaintDC dc(this);
    const CRect client = GetClientRect();
    // The previous font is put back before the device context goes away.
    CFont* oldFont = dc.SelectObject(&Theme::ControlFont(*this));
    if (IsGroupBox())
        PaintGroupBox(dc, client);
    else if (IsPushButton())
        PaintPushButton(dc, client);
    else
        PaintMark(dc, client);
    dc.SelectObject(oldFont);
}

void CButton::PaintPushButton(CDC& dc, const CRect& client)
{
    const bool down = pressed;
    dc.FillSolidRect(client, Theme::Window);
    // The face stops one pixel short of the edge, leaving a ring in the window colour under the
    // rounded frame, which is drawn last.
    dc.FillSolidRect(client.Inflate(-1, -1), down ? Theme::ButtonPressed : Theme::ButtonFace);
    Theme::DrawRoundedFrame(dc, client, Theme::Frame, ShowsDefaultFrame() ? 2 : 1);
    dc.SetTextColor(down ? Theme::HighlightText : (IsWindowEnabled() ? Theme::Text : Theme::DisabledText));
    dc.DrawText(GetWindowText(), client, TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine);
    if (GetFocus() == this && Theme::KeyboardCues() && !down)
        Theme::DrawFocusFrame(dc, client.Inflate(-4, -4));
}

void CButton::PaintMark(CDC& dc, const CRect& client)
{
    dc.FillSolidRect(client, Theme::Window);
    // Centres the mark on the height: in a client area 25 high, (25 - 13) / 2 puts it 6 pixels
    // down, with 6 left below.
    const int top = client.top + (client.Height() - MarkSize) / 2;
    const CRect mark = CRect::FromSize(client.left, top, MarkSize, MarkSize);
    const Color inside = pressed ? Theme::ButtonFace : Theme::Window;
    const Color frame = IsWindowEnabled() ? Theme::Frame : Theme::DisabledText;
    if (IsRadioButton()) {
        dc.FillEllipse(mark, frame);
        // The ring is what stays visible of the larger disc: 13 pixels across, covered by one of
        // 11. The dot of a checked button is 13 - 8 = 5 across.
        dc.FillEllipse(mark.Inflate(-1, -1), inside);
        if (check == 1)
            dc.FillEllipse(mark.Inflate(-4, -4), Theme::Accent);
    } else {
        dc.FillSolidRect(mark, frame);
        dc.FillSolidRect(mark.Inflate(-1, -1), inside);
        if (check != 0) {
            const CPoint tick[] = {{mark.left + 3, mark.top + 6}, {mark.left + 5, mark.top + 9},
                                   {mark.left + 10, mark.top + 3}};
            dc.DrawLine(tick[0], tick[1], Theme::Accent, 2);
            dc.DrawLine(tick[1], tick[2], Theme::Accent, 2);
        }
    }
    CRect textRect{mark.right + MarkGap, client.top, client.right, client.bottom};
    dc.SetTextColor(IsWindowEnabled() ? Theme::Text : Theme::DisabledText);
    dc.DrawText(GetWindowText(), textRect, TextFormat::Left | TextFormat::VCenter | TextFormat::SingleLine);
    if (GetFocus() == this && Theme::KeyboardCues()) {
        const CSize extent = dc.GetTextExtent(GetWindowText());
        const int textTop = client.top + (client.Height() - extent.cy) / 2;
        // One pixel is left free before, above and below the text and two after it: text 40 wide
        // gives a frame 43 wide. Clipping to the client area keeps a long caption's frame inside
        // the control.
        CRect focus = CRect::FromSize(textRect.left - 1, textTop - 1, extent.cx + 3, extent.cy + 2);
        Theme::DrawFocusFrame(dc, focus.Intersect(client));
    }
}

void CButton::PaintGroupBox(CDC& dc, const CRect& client)
{
    const CSize extent = dc.GetTextExtent(GetWindowText());
    // The top line runs through the middle of the caption: with text 12 high it lies 6 pixels
    // down.
    const int lineY = client.top + extent.cy / 2;
    const CRect frame{client.left, lineY, client.right, client.bottom};
    dc.FillSolidRect(client, Theme::Window);
    dc.FrameRect(frame, Theme::GroupLine);
    if (GetWindowText().empty())
        return;
    // This patch hides the line behind the caption, so it must be filled after the frame. It is 6
    // wider than the text, which starts 3 in, leaving a gap of 3 on both sides.
    const CRect label = CRect::FromSize(client.left + 6, client.top, extent.cx + 6, extent.cy);
    dc.FillSolidRect(label.Intersect(client), Theme::Window);
    dc.SetTextColor(IsWindowEnabled() ? Theme::Text : Theme::DisabledText);
    dc.DrawText(GetWindowText(), label.Offset(3, 0), TextFormat::Left | TextFormat::SingleLine);
}

std::string CButton::AutomationDescription() const
{
    std::string line = CWnd::AutomationDescription();
    if (IsRadioButton() || IsCheckBox())
        line += check == 1 ? " checked" : " unchecked";
    if (GetFocus() == this)
        line += " focused";
    return line;
}

// A group box offers no item of its own, as there is nothing on it to tap.
void CButton::CollectAutomationItems(std::vector<AutomationItem>& out) const
{
    if (!IsGroupBox())
        CWnd::CollectAutomationItems(out);
}
