// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ParentGateDlg.h"

#include <random>

#include "platform/system/Clock.h"
#include "platform/system/Text.h"
#include "platform/window/Resources.h"

namespace {

constexpr int QuestionFormat = 1310;
constexpr int WrongAnswerNote = 1311;
constexpr int MultiplicandMin = 12;
constexpr int MultiplicandMax = 49;
constexpr int MultiplierMin = 3;
constexpr int MultiplierMax = 9;

// The questions come from a generator of their own: drawing them from the
// run-time generator would move the sequence the problems are drawn from, so
// the same ticks would no longer give the same problems.
std::mt19937& QuestionGenerator()
{
    static std::mt19937 generator(GetTickCount());
    return generator;
}

int Draw(int low, int high)
{
    return low + int(QuestionGenerator()() % unsigned(high - low + 1));
}

}  // namespace

CParentGateDlg::CParentGateDlg(CWnd* parent) : CDialog(TemplateId, parent) {}

bool CParentGateDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    AskNewQuestion();
    return true;
}

void CParentGateDlg::AskNewQuestion()
{
    multiplicand = Draw(MultiplicandMin, MultiplicandMax);
    multiplier = Draw(MultiplierMin, MultiplierMax);
    const std::string format = LoadStringResource(QuestionFormat);
    SetDlgItemText(QuestionId, FormatText(format.c_str(), multiplicand, multiplier));
    // Scripts and traced runs read the question here; nothing on the screen
    // shows the transcript.
    WriteTranscriptLine(FormatText("gate asks %d x %d", multiplicand, multiplier));
    SetDlgItemText(AnswerId, "");
}

void CParentGateDlg::OnOK()
{
    const std::string typed = GetDlgItemText(AnswerId);
    if (!typed.empty() && typed.size() <= 4 && WideToLong(typed) == multiplicand * multiplier) {
        CDialog::OnOK();
        return;
    }
    SetDlgItemText(NoteId, LoadStringResource(WrongAnswerNote));
    AskNewQuestion();
    if (CWnd* field = GetDlgItem(AnswerId))
        field->SetFocus();
}

bool PassParentGate()
{
    CParentGateDlg gate;
    return gate.DoModal() == DialogResult::Ok;
}
