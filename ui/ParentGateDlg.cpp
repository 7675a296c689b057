// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ParentGateDlg.h"

#include <algorithm>
#include <random>

#include "platform/system/Clock.h"
#include "platform/system/Text.h"
#include "platform/window/Resources.h"

namespace {

// All the check's texts are in the string table.
constexpr int QuestionFormat = String::GateQuestionFormat;  // the four words
constexpr int NewQuestionNote = String::GateNewQuestion;
constexpr int WaitNote = String::GateWait;              // with the seconds left
constexpr int FirstDigitWord = String::FirstDigitWord;  // "zero", then "one" ... "nine"

constexpr uint32_t FirstWaitMs = 2000;
constexpr uint32_t LongestWaitMs = 5 * 60 * 1000;
constexpr unsigned WaitTickMs = 250;

// The questions come from a generator of their own: drawing them from the
// run-time generator would move the sequence the problems are drawn from, so
// the same ticks would no longer give the same problems.
std::mt19937& QuestionGenerator()
{
    static std::mt19937 generator(GetTickCount());
    return generator;
}

// Wrong answers in a row and the end of the wait they brought, for the run.
struct GateWait {
    int wrongAnswers = 0;
    bool waiting = false;
    uint32_t until = 0;
};

GateWait& RunWait()
{
    static GateWait wait;
    return wait;
}

}  // namespace

CParentGateDlg::CParentGateDlg(CWnd* parent) : CDialog(TemplateId, parent) {}

uint32_t CParentGateDlg::WaitAfter(int wrongAnswers)
{
    if (wrongAnswers <= 0)
        return 0;
    uint64_t wait = FirstWaitMs;
    for (int i = 1; i < wrongAnswers && wait < LongestWaitMs; ++i)
        wait *= 2;
    return uint32_t(std::min<uint64_t>(wait, LongestWaitMs));
}

uint32_t CParentGateDlg::WaitLeft()
{
    GateWait& wait = RunWait();
    if (!wait.waiting)
        return 0;
    const int32_t left = int32_t(wait.until - GetTickCount());
    if (left > 0)
        return uint32_t(left);
    wait.waiting = false;
    return 0;
}

void CParentGateDlg::ForgetWrongAnswers() { RunWait() = GateWait{}; }

bool CParentGateDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (WaitLeft() > 0)
        StartWaiting();
    else
        AskNewQuestion();
    return true;
}

void CParentGateDlg::AskNewQuestion()
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::string words[DigitCount];
    digits.clear();
    for (std::string& word : words) {
        const int value = digit(QuestionGenerator());
        digits += char('0' + value);
        word = LoadStringResource(FirstDigitWord + value);
    }
    const std::string format = LoadStringResource(QuestionFormat);
    SetDlgItemText(QuestionId, FormatText(format.c_str(), words[0].c_str(), words[1].c_str(), words[2].c_str(),
                                          words[3].c_str()));
    // Scripts and traced runs read the digits here; nothing on the screen
    // shows the transcript.
    WriteTranscriptLine("gate asks " + digits);
    SetDlgItemText(NoteId, afterWrongAnswer ? LoadStringResource(NewQuestionNote) : std::string());
    SetDlgItemText(AnswerId, "");
    if (CWnd* field = GetDlgItem(AnswerId)) {
        field->EnableWindow(true);
        field->SetFocus();
    }
}

// While the check waits there is no question and nothing to type into; the
// note counts the seconds down.
void CParentGateDlg::StartWaiting()
{
    digits.clear();
    SetDlgItemText(QuestionId, "");
    SetDlgItemText(AnswerId, "");
    // The dialog itself holds the focus meanwhile: Enter reaches OK, which
    // does nothing, and keys typed on reach no field.
    if (CWnd* field = GetDlgItem(AnswerId))
        field->EnableWindow(false);
    SetFocus();
    ShowWait();
    SetTimer(WaitTimerId, WaitTickMs);
}

void CParentGateDlg::ShowWait()
{
    const uint32_t seconds = (WaitLeft() + 999) / 1000;
    const std::string format = LoadStringResource(WaitNote);
    const std::string note = FormatText(format.c_str(), int(seconds));
    if (GetDlgItemText(NoteId) != note)
        SetDlgItemText(NoteId, note);
}

void CParentGateDlg::OnTimer(int timerId)
{
    if (timerId != WaitTimerId) {
        CDialog::OnTimer(timerId);
        return;
    }
    if (WaitLeft() > 0) {
        ShowWait();
        return;
    }
    KillTimer(WaitTimerId);
    afterWrongAnswer = true;
    AskNewQuestion();
}

void CParentGateDlg::OnOK()
{
    if (digits.empty())
        return;
    if (GetDlgItemText(AnswerId) == digits) {
        ForgetWrongAnswers();
        CDialog::OnOK();
        return;
    }
    GateWait& wait = RunWait();
    wait.wrongAnswers = std::min(wait.wrongAnswers + 1, 1000);
    wait.until = GetTickCount() + WaitAfter(wait.wrongAnswers);
    wait.waiting = true;
    StartWaiting();
}

bool PassParentGate()
{
    CParentGateDlg gate;
    return gate.DoModal() == DialogResult::Ok;
}
