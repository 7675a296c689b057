// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/MessageBox.h"

#include "platform/backend/Backend.h"
#include "platform/shell/MessageBoxWnd.h"
#include "platform/window/MessageBoxes.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/WinApp.h"
#include "platform/window/WindowManager.h"

namespace {
std::string TranscriptLine(const std::string& text, const std::string& caption, unsigned type)
{
    const char* buttons = (type & 0x0F) == MessageBoxType::YesNo ? "YESNO" : "OK";
    const char* icon = "NONE";
    if (type & MessageBoxType::IconStop)
        icon = "STOP";
    else if (type & MessageBoxType::IconQuestion)
        icon = "QUESTION";
    return "messagebox " + TranscriptQuote(caption) + " " + TranscriptQuote(text) + " " + buttons + " " + icon;
}
}  // namespace

int MessageBox(CWnd* owner, const std::string& text, const std::string& caption, unsigned type)
{
    Backend& backend = CurrentBackend();
    backend.MessageBoxShown(caption, text, type);
    backend.Transcript(TranscriptLine(text, caption, type));
    CMessageBoxWnd box(text, caption, type);
    if (owner && !owner->HasWindow())
        owner = nullptr;
    if (!box.CreateBox(owner))
        return box.CancelResult();
    // The box takes the focus; once it is gone the focus goes back where it
    // was, so what is typed next reaches the same control.
    CWnd* previousFocus = CWnd::GetFocus();
    box.SetFocus();
    const int result = CMessageLoop::RunModal(box, box.CancelResult());
    box.DestroyWindow();
    if (previousFocus && WindowManager::Instance().Exists(previousFocus) && previousFocus->HasWindow() &&
        previousFocus->IsWindowVisible() && CWnd::GetFocus() != previousFocus)
        previousFocus->SetFocus();
    return result;
}

namespace {
class ShellMessageBoxes : public MessageBoxes {
public:
    int Show(CWnd* owner, const std::string& text, const std::string& caption, unsigned type) override
    {
        return ::MessageBox(owner, text, caption, type);
    }
};
}  // namespace

void InstallMessageBoxes()
{
    static ShellMessageBoxes boxes;
    CWinApp::SetMessageBoxes(&boxes);
}
