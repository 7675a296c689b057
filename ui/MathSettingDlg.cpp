// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MathSettingDlg.h"

#include "ui/TrainerServices.h"
#include "ui/ModeButtons.h"

namespace {

constexpr int FirstModeButton = Control::AddMode;  // ADD, SUB, MIX follow one another
constexpr int Level1Button = Control::Level1;  // Level1..Level6 follow one another
constexpr int LevelCount = 6;
constexpr int SoundCheckBox = Control::SoundOn;
constexpr int BackwardCheckBox = Control::Backward;

}  // namespace

CMathSettingDlg::CMathSettingDlg(TrainerServices& trainer, CWnd* parent)
    : CDialog(TemplateId, parent), m_settings(trainer.Settings()), trainer(trainer)
{
}

bool CMathSettingDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CheckModeButton(*this, FirstModeButton, m_settings.mode);
    if (m_settings.level >= 0 && m_settings.level < LevelCount)
        CheckDlgButton(Level1Button + m_settings.level, 1);
    CheckDlgButton(SoundCheckBox, m_settings.soundOn != 0 ? 1 : 0);
    CheckDlgButton(BackwardCheckBox, m_settings.backward != 0 ? 1 : 0);
    return true;
}

// The last mode button (MIX) and Level6 are never read: each is what is left
// when none of the buttons before it in its group is checked.
void CMathSettingDlg::OnOK()
{
    m_settings.mode = CheckedMode(*this, FirstModeButton, DialogModes());
    int32_t level = 0;
    while (level < LevelCount - 1 && IsDlgButtonChecked(Level1Button + level) != 1)
        ++level;
    m_settings.level = level;
    m_settings.soundOn = IsDlgButtonChecked(SoundCheckBox) == 1 ? 1 : 0;
    m_settings.backward = IsDlgButtonChecked(BackwardCheckBox) == 1 ? 1 : 0;
    trainer.StoreSettings(m_settings);
    CDialog::OnOK();
}
