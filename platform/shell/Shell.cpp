// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/Shell.h"

#include "platform/controls/DialogControlKit.h"
#include "platform/shell/MessageBox.h"
#include "platform/shell/NavigationBar.h"

void SetUpShell()
{
    InstallDialogControls();
    InstallMessageBoxes();
    CNavigationBar::Listen();
}
