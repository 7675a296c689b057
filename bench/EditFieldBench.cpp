// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into a combo box's field on the headless backend: the Quiz Setting
// dialog's minutes field takes N digits, each a key event followed by the
// field's repaint, for N up to 20,000. Per key the time should not grow
// with N (typing is linear); it prints N, the processor time and the time
// per key.

#include <ctime>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/controls/ComboBox.h"
#include "platform/shell/NavigationBar.h"
#include "platform/shell/Shell.h"
#include "platform/window/DataExchange.h"
#include "platform/window/Dialog.h"
#include "platform/window/Messages.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"

namespace {

constexpr int QuizSettingTemplate = Dialog::QuizSetting;
constexpr int MinutesCombo = Control::QuizMinutes;

class CTypingDialog : public CDialog {
public:
    CTypingDialog() : CDialog(QuizSettingTemplate, nullptr) {}
    CComboBox minutes;

protected:
    void DoDataExchange(CDataExchange& dx) override { DDX_Control(dx, MinutesCombo, minutes); }
};

double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Processor seconds for typing `count` digits into the empty field.
double TypeDigits(CHeadlessBackend& backend, int count)
{
    CTypingDialog dialog;
    double start = 0;
    double end = 0;
    backend.PushCallback([&] {
        dialog.minutes.SetWindowText("");
        dialog.minutes.SetFocus();
        start = ProcessSeconds();
    });
    // One key at a time: the loop paints the field after each, as it does
    // for a person typing.
    for (int i = 0; i < count; ++i) {
        backend.PushCallback([&backend, i] {
            InputEvent key;
            key.kind = InputEvent::Kind::Char;
            key.ch = U'0' + char32_t(i % 10);
            backend.PushInputFront({key});
        });
    }
    backend.PushCallback([&] {
        end = ProcessSeconds();
        if (dialog.minutes.GetWindowText().size() != size_t(count))
            std::fprintf(stderr, "the field holds %zu characters, not %d\n", dialog.minutes.GetWindowText().size(),
                         count);
    });
    InputEvent escape;
    escape.kind = InputEvent::Kind::KeyDown;
    escape.key = Key::Escape;
    backend.PushInput(escape);
    dialog.DoModal();
    return end - start;
}

}  // namespace

int main()
{
    ProgramResources::Install();
    SetUpShell();
    CHeadlessBackend backend;
    SetBackend(&backend);
    std::printf("%8s %10s %12s\n", "keys", "seconds", "us per key");
    for (int count : {1000, 2000, 4000, 8000, 16000, 20000}) {
        const double seconds = TypeDigits(backend, count);
        std::printf("%8d %10.3f %12.1f\n", count, seconds, seconds * 1e6 / count);
        std::fflush(stdout);
    }
    if (CNavigationBar* bar = CNavigationBar::Instance())
        bar->DestroyWindow();
    SetBackend(nullptr);
    return 0;
}
