// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "platform/window/Dialog.h"
#include "res/ResourceIds.h"

// The grown-ups' check that kiosk mode puts in front of leaving the program
// and of changing its set-up: four digits written as words ("seven, four,
// two, nine"), to be typed as digits. Reading them is quick for a grown-up;
// a child who cannot read, or types at random, or types the same number over
// and over, has one chance in 10,000 per try. After each wrong answer the
// next question comes only after a wait that doubles each time (2 s, 4 s,
// 8 s, up to 5 minutes); the wait and the count of wrong answers belong to
// the run, not to the dialog, so Cancel and opening the check again do not
// shorten them, and only a right answer starts them afresh. OK with the
// right digits ends the dialog with 1, Cancel (or Escape) with 2.
class CParentGateDlg : public CDialog {
public:
    static constexpr int TemplateId = Dialog::ParentGate;
    static constexpr int QuestionId = Control::GateQuestion;
    static constexpr int AnswerId = Control::GateAnswer;
    static constexpr int NoteId = Control::GateNote;
    static constexpr int WaitTimerId = 1;
    static constexpr int DigitCount = 4;

    explicit CParentGateDlg(CWnd* parent = nullptr);

    // The digits asked for, as they are to be typed ("7429"); empty while
    // the check waits after a wrong answer.
    const std::string& Digits() const { return digits; }
    // How long the check still waits before it asks again, in milliseconds.
    static uint32_t WaitLeft();
    // The wait that follows the `wrongAnswers`-th wrong answer in a row.
    static uint32_t WaitAfter(int wrongAnswers);
    // Forgets the wrong answers of the run, as a right answer does.
    static void ForgetWrongAnswers();
    // The longest wait, which the doubling never passes.
    static constexpr uint32_t LongestWait() { return 5 * 60 * 1000; }

    // The question's parts, which the web page's grown-ups' link asks too:
    // DigitCount digits drawn at random ("7429"), the question that writes
    // them as words in the current language ("seven, four, two, nine"), and
    // whether a typed answer is right.
    static std::string DrawDigits();
    static std::string QuestionFor(const std::string& digits);
    static bool IsRightAnswer(const std::string& typed, const std::string& digits);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnTimer(int timerId) override;

private:
    void AskNewQuestion();
    void StartWaiting();
    void ShowWait();

    std::string digits;
    bool afterWrongAnswer = false;
};

// Runs the check; true when it was passed.
bool PassParentGate();
