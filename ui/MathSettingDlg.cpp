// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MathSettingDlg.h"

#include "ui/TrainerServices.h"

namespace {

constexpr int AddButton = 1012;  // ADD, SUB, MIX are 1012..1014 for modes 1..3
constexpr int SubButton = 1013;
constexpr int Level1Button = 1015;  // Level1..Level6 are 1015..1020
constexpr int LevelCount = 6;
constexpr int SoundCheckBox = 1021;
constexpr int BackwardCheckBox = 1022;

}  // namespace

CMathSettingDlg::CMathSettingDlg(TrainerServices& trainer, CWnd* parent)
    : CDialog(TemplateId, parent), m_settings(trainer.Settings()), trainer(trainer)
{
}

bool CMathSettingDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_settings.mode >= ModeAdd && m_settings.mode <= ModeMix)
        CheckDlgButton(AddButton + m_settings.mode - ModeAdd, 1);
    if (m_settings.level >= 0 && m_settings.level < LevelCount)
        CheckDlgButton(Level1Button + m_settings.level, 1);
    CheckDlgButton(SoundCheckBox, m_settings.soundOn != 0 ? 1 : 0);
    CheckDlgButton(BackwardCheckBox, m_settings.backward != 0 ? 1 : 0);
    return true;
}

// MIX and Level6 are never read: each is what is left when none of the
// buttons before it in its group is checked.
void CMathSettingDlg::OnOK()
{
    if (IsDlgButtonChecked(AddButton) == 1)
        m_settings.mode = ModeAdd;
    else if (IsDlgButtonChecked(SubButton) == 1)
        m_settings.mode = ModeSub;
    else
        m_settings.mode = ModeMix;
    int32_t level = 0;
    while (level < LevelCount - 1 && IsDlgButtonChecked(Level1Button + level) != 1)
        ++level;
    m_settings.level = level;
    m_settings.soundOn = IsDlgButtonChecked(SoundCheckBox) == 1 ? 1 : 0;
    m_settings.backward = IsDlgButtonChecked(BackwardCheckBox) == 1 ? 1 : 0;
    trainer.StoreSettings(m_settings);
    CDialog::OnOK();
}
