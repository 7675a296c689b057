// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shell/Dialog.h"

// The grown-ups' check that kiosk mode puts in front of leaving the program
// and of changing its set-up: the product of a two-digit number and a digit,
// typed in. A wrong answer asks a new question; OK with the right one ends
// the dialog with 1, Cancel (or Escape) with 2.
class CParentGateDlg : public CDialog {
public:
    static constexpr int TemplateId = 1300;
    static constexpr int QuestionId = 1301;
    static constexpr int AnswerId = 1302;
    static constexpr int NoteId = 1303;

    explicit CParentGateDlg(CWnd* parent = nullptr);

    // The question showing: the answer is their product.
    int Multiplicand() const { return multiplicand; }
    int Multiplier() const { return multiplier; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void AskNewQuestion();

    int multiplicand = 0;
    int multiplier = 0;
};

// Runs the check; true when it was passed.
bool PassParentGate();
