// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/controls/Static.h"
#include "platform/window/Dialog.h"
#include "res/ResourceIds.h"

// The small pop-up of Count practice that shows a check mark or a cross for
// about 400 ms and closes itself.
class CFeedbackDlg : public CDialog {
public:
    static constexpr int TemplateId = Dialog::Feedback;
    static constexpr int PictureId = Control::FeedbackPicture;
    static constexpr int CloseTimerId = 2;

    explicit CFeedbackDlg(CWnd* parent = nullptr);
    ~CFeedbackDlg() override;

    int32_t feedbackPicture;  // set by the caller before the pop-up runs
    int32_t tickCount = 0;
    CStatic m_picture;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    bool OnInitDialog() override;
    void OnTimer(int timerId) override;
};
