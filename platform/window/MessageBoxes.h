// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class CWnd;

// What the application's message box needs: a modal box owned by `owner`
// that returns the button chosen. The shell provides it and installs it with
// CWinApp::SetMessageBoxes, so that the application's windows need nothing of
// the shell.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual int Show(CWnd* owner, const std::string& text, const std::string& caption, unsigned type) = 0;
};
