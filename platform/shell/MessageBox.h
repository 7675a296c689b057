// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class CWnd;

// Message box types: buttons in the low bits, icon in the next.
namespace MessageBoxType {
constexpr unsigned Ok = 0x00;
constexpr unsigned YesNo = 0x04;
constexpr unsigned IconStop = 0x10;
constexpr unsigned IconQuestion = 0x20;
}  // namespace MessageBoxType

// Shows a modal message box owned by `owner` (disabled meanwhile) and returns
// the button chosen: 1 OK, 6 Yes, 7 No. Text lines break at "\n".
int MessageBox(CWnd* owner, const std::string& text, const std::string& caption, unsigned type);

// Makes these the application's message boxes (CWinApp::MessageBox).
void InstallMessageBoxes();
