// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ParentGateDlg.h"

#include <algorithm>
#include <random>

#include "platform/system/Clock.h"
#include "platform/system/Text.h"
#include "platform/window/Resources.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

// All the check's texts are in the string table.
constexpr int QuestionFormat = String::GateQuestionFormat;  // the four words
constexpr int NewQuestionNote = String::GateNewQuestion;
constexpr int WaitNote = String::GateWait;              // with the seconds left
constexpr int FirstDigitWord = String::FirstDigitWord;  // "zero", then "one" ... "nine"

constexpr uint32_t FirstWaitMs = 2000;
constexpr uint32_t LongestWaitMs = CParentGateDlg::LongestWait();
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

std::string CParentGateDlg::DrawDigits()
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::string drawn;
    for (int i = 0; i < DigitCount; ++i)
        drawn += char('0' + digit(QuestionGenerator()));
    return drawn;
}

std::string CParentGateDlg::QuestionFor(const std::string& digits)
{
    std::string words[DigitCount];
    for (size_t i = 0; i < digits.size() && i < DigitCount; ++i) {
        if (digits[i] >= '0' && digits[i] <= '9')
            words[i] = LoadStringResource(FirstDigitWord + (digits[i] - '0'));
    }
    const std::string format = LoadStringResource(QuestionFormat);
    return FormatText(format.c_str(), words[0].c_str(), words[1].c_str(), words[2].c_str(), words[3].c_str());
}

bool CParentGateDlg::IsRightAnswer(const std::string& typed, const std::string& digits)
{
    return !digits.empty() && typed == digits;
}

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
    digits = DrawDigits();
    SetDlgItemText(QuestionId, QuestionFor(digits));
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
    if (IsRightAnswer(GetDlgItemText(AnswerId), digits)) {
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

#ifdef __EMSCRIPTEN__
// The web page's "For grown-ups" link asks the same question, with the same
// check and the same waits, through these calls; the page keeps the count of
// wrong answers in the browser's storage, so that a reload does not end a wait.
namespace {

struct PageQuestion {
    std::string digits;
    std::string words;
};

PageQuestion& AskedOnPage()
{
    static PageQuestion question;
    return question;
}

}  // namespace

extern "C" {

// A new question: its words, in the program's language.
EMSCRIPTEN_KEEPALIVE const char* sumbee_web_gate_ask()
{
    PageQuestion& question = AskedOnPage();
    question.digits = CParentGateDlg::DrawDigits();
    question.words = CParentGateDlg::QuestionFor(question.digits);
    return question.words.c_str();
}

// 1 when `typed` answers the last question; every question takes one answer.
EMSCRIPTEN_KEEPALIVE int sumbee_web_gate_check(const char* typed)
{
    PageQuestion& question = AskedOnPage();
    const bool right = typed && CParentGateDlg::IsRightAnswer(typed, question.digits);
    question = PageQuestion{};
    return right ? 1 : 0;
}

// The wait after the `wrongAnswers`-th wrong answer in a row, and the
// longest, in milliseconds.
EMSCRIPTEN_KEEPALIVE uint32_t sumbee_web_gate_wait_after(int wrongAnswers)
{
    return CParentGateDlg::WaitAfter(wrongAnswers);
}
EMSCRIPTEN_KEEPALIVE uint32_t sumbee_web_gate_longest_wait() { return CParentGateDlg::LongestWait(); }
}
#endif
