// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/window/Dialog.h"
#include "res/ResourceIds.h"

// The About box: the banner, a rights notice and the product name with its
// version, painted straight onto the dialog between the two.
class CAboutDlg : public CDialog {
public:
    static constexpr int TemplateId = Dialog::About;

    CAboutDlg();

protected:
    bool OnInitDialog() override;
    void OnPaint() override;
};
