// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/controls/ComboBox.h"
#include "platform/shell/Dialog.h"
#include "platform/shell/NavigationBar.h"
#include "tests/platform/HeadlessTest.h"

// Headless tests of dialogs and the shell: input is queued before a modal run
// and played inside it; steps that need the dialog's windows run as callbacks.
class DialogTest : public HeadlessTest {
protected:
    void TearDown() override
    {
        // The navigation bar outlives a dialog; later tests start without it.
        if (CNavigationBar* bar = CNavigationBar::Instance())
            bar->DestroyWindow();
        HeadlessTest::TearDown();
    }

    static InputEvent Stylus(InputEvent::Kind kind, CPoint point)
    {
        InputEvent event;
        event.kind = kind;
        event.point = point;
        return event;
    }

    // A tap at a screen point that `where` gives when the tap is due (the
    // windows it aims at exist only inside the modal run).
    void TapAt(std::function<CPoint()> where, bool release = true)
    {
        backend.PushCallback([this, where, release] {
            const CPoint at = where();
            std::vector<InputEvent> events{Stylus(InputEvent::Kind::StylusDown, at)};
            if (release)
                events.push_back(Stylus(InputEvent::Kind::StylusUp, at));
            backend.PushInputFront(events);
        });
    }

    // A tap at the centre of control `id` of `dialog`.
    void TapControl(CDialog& dialog, int id, bool release = true)
    {
        TapAt(
            [&dialog, id] {
                CWnd* control = dialog.GetDlgItem(id);
                return control ? control->GetWindowRect().Center() : CPoint{-1, -1};
            },
            release);
    }

    void ReleaseAt(CPoint point) { backend.PushInput(Stylus(InputEvent::Kind::StylusUp, point)); }

    void Then(std::function<void()> step) { backend.PushCallback(std::move(step)); }

    // The navigation bar's "ok".
    static CPoint OkPoint() { return {220, 13}; }
};

// A dialog of any template whose initialisation and data exchange a test can
// fill in.
class CTestDialog : public CDialog {
public:
    using CDialog::CDialog;

    std::function<void(CDataExchange&)> exchange;
    std::function<bool()> init;
    std::vector<std::string> commands;  // "id code" of every command that reached the dialog
    std::function<void(int id, int code)> onCommand;

    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        return init ? init() : true;
    }

protected:
    void DoDataExchange(CDataExchange& dx) override
    {
        if (exchange)
            exchange(dx);
    }
    bool OnCommand(int id, int code, CWnd* sender) override
    {
        commands.push_back(std::to_string(id) + " " + std::to_string(code));
        if (onCommand)
            onCommand(id, code);
        return CDialog::OnCommand(id, code, sender);
    }
};

// What the Quiz Setting dialog does to make a combo box keep the order of its
// items: remove the sorted style, then make the box's window anew.
inline bool RebuildUnsorted(CComboBox& combo)
{
    combo.ModifyStyle(ComboStyle::Sort, 0);
    return RecreateComboBox(combo);
}
