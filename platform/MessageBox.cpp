// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageBox.h"

#include "platform/MessageBoxWnd.h"
#include "platform/MessageLoop.h"
#include "platform/backend/Backend.h"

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
    box.SetFocus();
    const int result = CMessageLoop::RunModal(box, box.CancelResult());
    box.DestroyWindow();
    return result;
}
