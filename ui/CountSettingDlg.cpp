// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CountSettingDlg.h"

#include "ui/TrainerServices.h"

namespace {

constexpr int Level1Button = Control::Level1;  // Level1..Level6 follow one another
constexpr int LevelCount = 6;
constexpr int SoundCheckBox = Control::SoundOn;

}  // namespace

CCountSettingDlg::CCountSettingDlg(TrainerServices& trainer, CWnd* parent)
    : CDialog(TemplateId, parent), m_settings(trainer.Settings())
{
}

bool CCountSettingDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_settings.countLevel >= 0 && m_settings.countLevel < LevelCount)
        CheckDlgButton(Level1Button + m_settings.countLevel, 1);
    CheckDlgButton(SoundCheckBox, m_settings.soundOn != 0 ? 1 : 0);
    return true;
}

// Level6 is never read: it is what is left when none of the others is checked.
void CCountSettingDlg::OnOK()
{
    int32_t level = 0;
    while (level < LevelCount - 1 && IsDlgButtonChecked(Level1Button + level) != 1)
        ++level;
    m_settings.countLevel = level;
    m_settings.soundOn = IsDlgButtonChecked(SoundCheckBox) == 1 ? 1 : 0;
    CDialog::OnOK();
}
