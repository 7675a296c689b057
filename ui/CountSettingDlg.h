// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Settings.h"
#include "platform/window/Dialog.h"
#include "res/ResourceIds.h"

class TrainerServices;

// "Count Setting": the Count level and the sound switch. Works on its own copy
// of the application's settings; the caller stores it when the dialog is accepted.
class CCountSettingDlg : public CDialog {
public:
    static constexpr int TemplateId = Dialog::CountSetting;

    explicit CCountSettingDlg(TrainerServices& trainer, CWnd* parent = nullptr);

    AppSettings m_settings;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};
