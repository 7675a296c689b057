// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/Dialog.h"

#include "platform/backend/Backend.h"
#include "platform/controls/Button.h"
#include "platform/controls/ControlFactory.h"
#include "platform/controls/ControlOrder.h"
#include "platform/controls/ControlTheme.h"
#include "platform/controls/Static.h"
#include "platform/gfx/Screen.h"
#include "platform/shell/NavigationBar.h"
#include "platform/system/Translation.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Resources.h"
#include "platform/window/WinApp.h"

namespace {

// Runs dialogs described by templates, either modally through DoModal or alongside other windows
// through CreateModeless. Both go through CreateFromTemplate, which creates the window, collects
// the bindings, makes the controls and then sends InitDialog. Keys and button clicks lead to OnOK
// or OnCancel, and these to EndDialog, which records the result and stops the modal loop or hides
// a modeless dialog. The order matters: bindings must be known before the controls are made, and
// the end state must be reset before InitDialog can set it.
void WriteTranscript(const std::string& line)
{
    if (HasBackend())
        CurrentBackend().Transcript(line);
}

// Compares with the whole mask, so a style holding just some of the bits of Style::Caption does
// not count as captioned.
bool IsCaptioned(uint32_t style) { return (style & Style::Caption) == Style::Caption; }

}  // namespace

CDialog::CDialog(int templateId, CWnd* parent) : templateId(templateId), parentWindow(parent) {}

CDialog::~CDialog()
{
    // Overrides in derived classes no longer run at this point. Members such as ownControls still
    // exist, as they are destroyed after this body.
    if (HasWindow())
        DestroyWindow();
}

CRect CDialog::UnitsToPixels(int x, int y, int width, int height)
{
    // Converts the edges, not the size, so rounding leaves no gap between neighbours: a control at
    // x 10 with width 5 ends at UnitsToPixelsX(15), exactly where one at x 15 begins.
    return {UnitsToPixelsX(x), UnitsToPixelsY(y), UnitsToPixelsX(x + width), UnitsToPixelsY(y + height)};
}

CRect CDialog::CaptionedDialogRect()
{
    return {0, Screen::NavigationBarHeight, Screen::Width, Screen::Height};
}

bool CDialog::HasCaption() const { return captioned; }

void CDialog::WriteTranscriptLine(const std::string& line) { WriteTranscript(line); }

// Returns the value given to EndDialog, or -1 when the dialog could not be created. Without a
// parent, the application's main window becomes the owner.
int CDialog::DoModal()
{
    CWnd* owner = parentWindow;
    if (!owner && CWinApp::Current())
        owner = CWinApp::Current()->MainWindow();
    if (!CreateFromTemplate(owner, true))
        return -1;
    // Kept from before the run, so the open and closed lines name the same caption even if the
    // title changes in between.
    const std::string caption = GetWindowText();
    WriteTranscript("dialog " + TranscriptQuote(caption) + " open");
    int result = endResult;
    // EndDialog may already have been called while InitDialog was handled. The loop is then
    // skipped, the dialog is never shown, and the recorded result is returned.
    if (!endRequested) {
        ShowWindow(ShowCommand::Show);
        result = CMessageLoop::RunModal(*this);
    }
    WriteTranscript("dialog " + TranscriptQuote(caption) + " closed " + std::to_string(result));
    DestroyWindow();
    modal = false;
    return result;
}

bool CDialog::CreateModeless(CWnd* parent)
{
    if (parent)
        parentWindow = parent;
    if (!CreateFromTemplate(parentWindow, false))
        return false;
    // The lookup succeeded in CreateFromTemplate, so the pointer is not tested again.
    // Style::Visible was removed from the window's style there, which is why the template decides
    // here whether to show it.
    const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId);
    if (dialogTemplate->style & Style::Visible)
        ShowWindow(ShowCommand::Show);
    return true;
}

// Inside the modal loop this ends the loop. In a modal dialog whose loop has not begun it just
// leaves the result for DoModal. A modeless dialog is hidden but keeps its window, so it must be
// destroyed before it can be created again.
void CDialog::EndDialog(int result)
{
    endResult = result;
    endRequested = true;
    if (CMessageLoop::IsModalRunning(*this))
        CMessageLoop::EndModal(*this, result);
    else if (!modal)
        ShowWindow(ShowCommand::Hide);
}

bool CDialog::IsModalRun() const { return modal; }

void CDialog::PreCreateWindow(CreateParams& params)
{
    params.className = "DIALOG";
    params.background = Theme::Window;
}

bool CDialog::CreateFromTemplate(CWnd* owner, bool runModal)
{
    const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId);
    if (!dialogTemplate || HasWindow())
        return false;
    CNavigationBar::Ensure();
    modal = runModal;
    // Reset before the window exists, since a handler of InitDialog may call EndDialog and that
    // request must survive.
    endRequested = false;
    endResult = 0;
    captioned = IsCaptioned(dialogTemplate->style);
    // The caption is shown by the navigation bar, so the window itself has
    // neither title nor frame.
    const uint32_t style =
        (dialogTemplate->style & ~(Style::Caption | Style::Visible | Style::Child)) | Style::Popup;
    const CRect rect = captioned ? CaptionedDialogRect()
                                 : UnitsToPixels(dialogTemplate->x, dialogTemplate->y, dialogTemplate->width,
                                                 dialogTemplate->height);
    SetBand(runModal ? WindowBand::Modal : WindowBand::Normal);
    // Templates hold English; captions and control texts are shown in the
    // user's language.
    if (!Create("DIALOG", Tr(dialogTemplate->caption), style, rect, owner, templateId))
        return false;
    // Set before the controls are made, because CreateControls hands them GetFont().
    SetFont(&Theme::DialogFont(), false);
    // Must come before CreateControls, which looks up the bound member objects by id; no control
    // has a window yet, so nothing is adopted in this pass.
    RunDataExchange();
    if (!CreateControls(*dialogTemplate)) {
        DestroyWindow();
        return false;
    }
    // A non-zero answer asks for the default focus. Zero means the handler chose the focus itself,
    // so the dialog takes it only if neither it nor one of its controls has it.
    if (SendMessage(Msg::InitDialog) != 0)
        FocusFirstTabStop();
    else if (!FocusedControl() && GetFocus() != this)
        SetFocus();  // keys still reach the dialog: Enter accepts, Escape cancels
    // The InitDialog handler may have destroyed the window, so success is read from its present
    // state.
    return HasWindow();
}

bool CDialog::CreateControls(const DialogTemplate& dialogTemplate)
{
    ownControls.clear();
    for (const DialogControlTemplate& entry : dialogTemplate.controls) {
        // A bound member object is used as the control itself. Entries with id -1, unbound ids and
        // members that already have a window get an object from the factory, kept in ownControls.
        CWnd* control = entry.id != -1 ? exchange.BoundControl(entry.id) : nullptr;
        if (!control || control->HasWindow()) {
            ownControls.push_back(CreateControlObject(entry.className));
            control = ownControls.back().get();
        }
        const CRect rect = UnitsToPixels(entry.x, entry.y, entry.width, entry.height);
        if (!control->Create(entry.className, TrIn(entry.context, entry.text), entry.style | Style::Child, rect, this, entry.id))
            return false;
        // Each control goes below the ones before it: the template order is
        // the Z-order from the top, so group boxes lie under their buttons.
        control->PlaceBehind(nullptr);
        control->SetFont(GetFont(), false);
        if (entry.imageId != 0) {
            if (auto* picture = dynamic_cast<CStatic*>(control))
                picture->SetBitmapResource(entry.imageId);
        }
    }
    return true;
}

// Runs before the controls are made and again from OnInitDialog. The second pass skips members
// that already have their window and attaches those bound since.
void CDialog::RunDataExchange()
{
    CDataExchange dx;
    DoDataExchange(dx);
    for (const CDataExchange::Binding& binding : dx.Bindings()) {
        exchange.Bind(binding.id, *binding.control);
        if (!HasWindow() || binding.control->HasWindow())
            continue;
        // Bound after the controls were made: the member object takes over
        // the window the dialog made for that id.
        if (CWnd* existing = GetDlgItem(binding.id))
            binding.control->AdoptWindow(*existing);
    }
}

bool CDialog::OnInitDialog()
{
    RunDataExchange();
    return true;
}

void CDialog::OnOK() { EndDialog(DialogResult::Ok); }

void CDialog::OnCancel() { EndDialog(DialogResult::Cancel); }

// Closing goes through OnCancel, so an override of OnCancel covers it as well.
void CDialog::OnClose() { OnCancel(); }

intptr_t CDialog::WindowProc(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    if (message == Msg::InitDialog)
        return OnInitDialog() ? 1 : 0;
    return CWnd::WindowProc(message, wParam, lParam);
}

bool CDialog::OnCommand(int id, int code, CWnd* sender)
{
    (void)sender;
    if (code != Notify::Clicked)
        return false;
    if (id == CommandId::Ok) {
        OnOK();
        return true;
    }
    if (id == CommandId::Cancel) {
        OnCancel();
        return true;
    }
    return false;
}

CWnd* CDialog::FocusedControl() const
{
    // The focus may lie deeper, in a window inside a control, so this climbs to the dialog's
    // direct child. The result is null when the dialog itself or a window outside it has the
    // focus.
    for (CWnd* window = GetFocus(); window; window = window->GetParent()) {
        if (window->GetParent() == this)
            return window;
    }
    return nullptr;
}

void CDialog::FocusFirstTabStop()
{
    if (CWnd* first = NextTabStop(*this, nullptr, false))
        first->SetFocus();
    else
        SetFocus();
}

void CDialog::PressDefaultButton()
{
    // Hidden or disabled default buttons are passed over. If none can be pressed, the dialog
    // receives the Ok command directly.
    for (CWnd* control : ControlsInOrder(*this)) {
        auto* button = dynamic_cast<CButton*>(control);
        if (button && button->IsDefaultButton() && button->IsWindowVisible() && button->IsWindowEnabled()) {
            button->Click();
            return;
        }
    }
    SendMessage(Msg::Command, CommandId::Ok);
}

bool CDialog::OnKeyDown(int key, KeyModifiers modifiers)
{
    Theme::ShowKeyboardCues();
    CWnd* focused = FocusedControl();
    switch (key) {
    case Key::Tab:
        if (CWnd* next = NextTabStop(*this, focused, modifiers.shift))
            next->SetFocus();
        return true;
    case Key::Left:
    case Key::Up:
    case Key::Right:
    case Key::Down: {
        CWnd* next = focused ? NextInGroup(*focused, key == Key::Left || key == Key::Up) : nullptr;
        // A group may lead back to the same control, which must not be clicked again. Otherwise
        // the focus moves, and a radio button is also clicked so that the selection follows it.
        if (next && next != focused) {
            next->SetFocus();
            auto* button = dynamic_cast<CButton*>(next);
            if (button && button->IsRadioButton())
                button->Click();
        }
        return true;
    }
    case Key::Enter: {
        // The push button with the focus is the one Enter presses.
        auto* button = dynamic_cast<CButton*>(focused);
        if (button && button->IsPushButton() && button->IsWindowEnabled())
            button->Click();
        else
            PressDefaultButton();
        return true;
    }
    case Key::Escape:
        SendMessage(Msg::Command, CommandId::Cancel);
        return true;
    default:
        return CWnd::OnKeyDown(key, modifiers);
    }
}

void CDialog::CheckDlgButton(int id, int check)
{
    if (auto* button = dynamic_cast<CButton*>(GetDlgItem(id)))
        button->SetCheck(check);
}

// Returns 0 for an unchecked button and also when `id` is missing or not a button, so the two
// cases look alike to the caller.
int CDialog::IsDlgButtonChecked(int id) const
{
    const auto* button = dynamic_cast<const CButton*>(GetDlgItem(id));
    return button ? button->GetCheck() : 0;
}

void CDialog::SetDlgItemText(int id, const std::string& text)
{
    if (CWnd* control = GetDlgItem(id))
        control->SetWindowText(text);
}

std::string CDialog::GetDlgItemText(int id) const
{
    const CWnd* control = GetDlgItem(id);
    return control ? control->GetWindowText() : std::string();
}

std::string CDialog::AutomationDescription() const
{
    return CWnd::AutomationDescription() + " template " + std::to_string(templateId) + (modal ? " modal" : "");
}
