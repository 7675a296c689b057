// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MathSettingDlg.h"

#include "app/TrainerApp.h"

namespace {

constexpr int AddButton = Control::AddMode;  // ADD, SUB, MIX follow one another for modes 1..3
constexpr int SubButton = Control::SubMode;
constexpr int Level1Button = Control::Level1;  // Level1..Level6 follow one another
constexpr int LevelCount = 6;
constexpr int SoundCheckBox = Control::SoundOn;
constexpr int BackwardCheckBox = Control::Backward;

}  // namespace

CMathSettingDlg::CMathSettingDlg(CWnd* parent) : CDialog(TemplateId, parent), m_settings(TrainerApp()->settings) {}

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
    TrainerApp()->StoreSettings(m_settings);
    CDialog::OnOK();
}
