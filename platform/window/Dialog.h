// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/window/DataExchange.h"
#include "platform/window/Wnd.h"

class DialogControls;
struct DialogTemplate;

// A dialog built from a template of res/. Captioned dialogs fill the screen
// below the navigation bar, which shows their caption and an "ok" that sends
// them command 1 (the shell's bar learns of each dialog from the window
// manager); borderless pop-ups take their place and size from the template.
// Controls come in template order, which is also the tab order; the controls'
// library provides them (SetControls) before the first dialog is made.
class CDialog : public CWnd {
public:
    static void SetControls(DialogControls* controls);
    static DialogControls* Controls();

    explicit CDialog(int templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog modally (owner: the parent, or the application's main
    // window) and returns the EndDialog result: 1 OK, 2 Cancel, -1 when the
    // template is missing or the window cannot be made.
    int DoModal();
    // Creates the dialog as a modeless window; it is shown only when the
    // template says so. Runs OnInitDialog.
    bool CreateModeless(CWnd* parent = nullptr);
    // Modal: ends the run with `result`. Modeless: hides the dialog.
    void EndDialog(int result);
    bool IsModalRun() const;

    // Hooks. The base OnInitDialog binds the data-exchange controls and
    // returns true; on true the focus goes to the first tab-stop control.
    virtual bool OnInitDialog();
    virtual void OnOK();      // EndDialog(1)
    virtual void OnCancel();  // EndDialog(2)

    // Controls by id.
    void CheckDlgButton(int id, int check);
    int IsDlgButtonChecked(int id) const;
    void SetDlgItemText(int id, const std::string& text);
    std::string GetDlgItemText(int id) const;

    int TemplateId() const { return templateId; }
    bool HasCaption() const;
    // Whether the navigation bar offers its "ok" for the dialog; a dialog
    // that nothing can accept says no.
    virtual bool OffersOk() const { return true; }
    const char* KindName() const override { return "dialog"; }
    std::string AutomationDescription() const override;
    intptr_t WindowProc(unsigned message, uintptr_t wParam, intptr_t lParam) override;  // adds InitDialog

    // The one mapping from dialog units to pixels, for every dialog.
    static int UnitsToPixelsX(int units) { return units * 8 / 5; }
    static int UnitsToPixelsY(int units) { return units * 9 / 5; }
    static CRect UnitsToPixels(int x, int y, int width, int height);
    // Where captioned dialogs stand: the whole screen below the navigation bar.
    static CRect CaptionedDialogRect();

protected:
    // The data-exchange hook, in either spelling: override one of the two.
    virtual void DoDataExchange(CDataExchange& dx) { DoDataExchange(&dx); }
    virtual void DoDataExchange(CDataExchange* dx) { (void)dx; }

    bool OnCommand(int id, int code, CWnd* sender) override;
    bool OnKeyDown(int key, KeyModifiers modifiers) override;
    void OnClose() override;  // the cancel action
    // A line of the run's transcript (the dialogs' opening and closing are
    // written by the dialog itself).
    static void WriteTranscriptLine(const std::string& line);
    void PreCreateWindow(CreateParams& params) override;

private:
    bool CreateFromTemplate(CWnd* owner, bool modal);
    bool CreateControls(const DialogTemplate& dialogTemplate);
    void RunDataExchange();
    void FocusFirstTabStop();
    void PressDefaultButton();
    CWnd* FocusedControl() const;

    int templateId;
    CWnd* parentWindow;
    bool captioned = false;
    CDataExchange exchange;
    std::vector<std::unique_ptr<CWnd>> ownControls;  // controls no member object is bound to
    bool modal = false;
    bool endRequested = false;
    int endResult = 0;
};
