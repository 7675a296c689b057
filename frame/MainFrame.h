// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/ChildView.h"
#include "platform/shell/CommandBar.h"
#include "platform/window/FrameWnd.h"

class CBoardDlg;
class TrainerServices;

// The main window: a blank view under the exercise board, and the command bar
// with the Action and Option menus and five toolbar buttons. Every command
// changes the settings first and then replaces the board. The frame is made on
// the heap and deletes itself once its window is gone.
class CMainFrame : public CFrameWnd {
public:
    static constexpr int ToolTipCount = 7;

    // `board` is the application's: the board outlives the frame's window,
    // until the application's shut-down takes it down.
    CMainFrame(TrainerServices& trainer, CBoardDlg*& board);
    ~CMainFrame() override;

    // Opens a board built from the settings, shown but not yet painted.
    void OpenBoard();
    // Destroys the board on show and opens a new one built from the settings.
    void RecreateBoard();
    // Takes the board on show down, if there is one.
    void DestroyBoard();
    // Shows (5) or hides (0) the shell menu bar of the main window; returns it,
    // or null when there is none.
    CWnd* ShowMenuBar(int showCommand);
    // Practice mode `mode`, and any quiz ends.
    void SetMode(int32_t mode);
    // A heap copy of string resource `id` (at most 254 characters), for the
    // tooltip table.
    static char* LoadToolTipText(int id);

    // The command of a practice mode: the mode `mode`, on a new board.
    void OnMode(int32_t mode);
    void OnQuiz();
    void OnSetting();
    void OnInfo();

    CCommandBar& CommandBar() { return commandBar; }
    CChildView& View() { return view; }
    const char* const* ToolTips() const { return toolTips; }

protected:
    void PreCreateWindow(CreateParams& params) override;
    int OnCreate() override;
    void OnSetFocus() override;
    void PostNcDestroy() override;
    bool OnFrameCommand(int id) override;
    bool OnUpdateFrameCommand(CCmdUI& ui) override;

private:
    bool CreateCommandBar();
    void FitViewToClient();

    TrainerServices& trainer;
    CBoardDlg*& board;
    CCommandBar commandBar;
    CChildView view;
    char* toolTips[ToolTipCount] = {};
};
