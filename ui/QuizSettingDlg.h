// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Settings.h"
#include "platform/controls/ComboBox.h"
#include "platform/window/Dialog.h"
#include "res/ResourceIds.h"

class TrainerServices;

// Chooses the mode, level, time and number of questions of a timed quiz and
// starts it: accepted values go to the application's quiz settings and set
// the quiz flag, and the caller then replaces the board.
class CQuizSettingDlg : public CDialog {
public:
    static constexpr int TemplateId = Dialog::QuizSetting;

    explicit CQuizSettingDlg(TrainerServices& trainer, CWnd* parent = nullptr);
    ~CQuizSettingDlg() override;

    // The sorted style of a combo box only takes effect when its window is
    // made, so the box is replaced by a new window in the same place.
    bool RebuildComboUnsorted(CComboBox& combo);

    void OnTimeEditChange();
    void OnItemsEditChange();
    void OnDone();

    CComboBox m_timeCombo;
    CComboBox m_itemsCombo;
    QuizSettings m_quiz;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, CWnd* sender) override;

private:
    void FillCombo(CComboBox& combo, const char* const* texts, int count);
    void FilterDigits(CComboBox& combo);
    int32_t FirstCheckedIndex(int firstId, int count) const;

    TrainerServices& trainer;
};
