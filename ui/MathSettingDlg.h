// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Settings.h"
#include "platform/window/Dialog.h"
#include "res/ResourceIds.h"

class TrainerServices;

// "Math Setting": the arithmetic mode (Add, Sub or Mix), its level, the sound
// switch and backward answer entry. Works on its own copy of the application's
// settings and stores it into the application itself when accepted.
class CMathSettingDlg : public CDialog {
public:
    static constexpr int TemplateId = Dialog::MathSetting;

    explicit CMathSettingDlg(TrainerServices& trainer, CWnd* parent = nullptr);

    AppSettings m_settings;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    TrainerServices& trainer;
};
