// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ModeButtons.h"

void CheckModeButton(CDialog& dialog, int firstButton, int32_t mode)
{
    const PracticeMode* row = FindPracticeMode(mode);
    if (row != nullptr && row->dialogChoice >= 0)
        dialog.CheckDlgButton(firstButton + row->dialogChoice, 1);
}

int32_t CheckedMode(const CDialog& dialog, int firstButton, const std::vector<const PracticeMode*>& modes)
{
    size_t i = 0;
    while (i + 1 < modes.size() && dialog.IsDlgButtonChecked(firstButton + modes[i]->dialogChoice) != 1)
        ++i;
    return modes[i]->id;
}
