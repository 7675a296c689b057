// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The timed quiz of the exercise board: clock, log, progress, end and exit.

#include "app/TrainerApp.h"
#include "platform/MessageBox.h"
#include "platform/system/Text.h"
#include "ui/BoardDlg.h"
#include "ui/QuizResultDlg.h"

namespace {

constexpr unsigned QuizTickMs = 1000;
constexpr int ThreeOperandLevel = 3;

}  // namespace

void CBoardDlg::StartQuizClock()
{
    const QuizSettings quiz = TrainerApp()->quizSettings;
    quizRecord.quizMode = quiz.quizMode;
    quizRecord.quizLevel = quiz.quizLevel;
    quizRecord.quizMinutes = quiz.quizMinutes;
    quizRecord.quizItems = quiz.quizItems;
    TrainerApp()->RecordQuizStart(quizRecord);
    SetTimer(QuizTimerId, QuizTickMs);
}

// In a quiz a value that matches counts as right even when fewer digits were
// typed than the answer has, and no feedback follows.
void CBoardDlg::CheckQuizAnswer()
{
    TrainerApp()->RecordAnswer(problem, typedValue, typedValue == problem.answer);
    if (typedValue == problem.answer)
        ++quizRecord.rightCount;
    else
        ++quizRecord.errorCount;
    LogAnswer();
    ++answeredCount;
    if (answeredCount == quizRecord.quizItems)
        EndQuiz();
    problem.needsNew = 1;
    Invalidate(true);
    ClearTyped();
}

void CBoardDlg::LogAnswer()
{
    auto* item = new QuizItem;
    item->op1 = problem.operand1;
    item->op2 = problem.operand2;
    if (quizRecord.quizLevel >= ThreeOperandLevel)
        item->op3 = problem.operand3;
    item->entered = typedValue;
    item->answer = problem.answer;
    item->isAdd = problem.operation == OpAdd ? 1 : 0;
    item->next = nullptr;
    if (logHead == nullptr) {
        logHead = item;
        quizRecord.itemsHead = item;
    } else {
        logTail->next = item;
    }
    logTail = item;
}

void CBoardDlg::ShowQuizView()
{
    const std::string text = FormatText("Finish Items:%d\nLeft Items :%d\nLeft time  :%d(s)", answeredCount,
                                        quizRecord.quizItems - answeredCount,
                                        quizRecord.quizMinutes * 60 - quizRecord.elapsedSeconds);
    MessageBox(this, text, "Quiz View", MessageBoxType::Ok);
}

void CBoardDlg::OnQuizTick()
{
    ++quizRecord.elapsedSeconds;
    if (quizRecord.elapsedSeconds != quizRecord.quizMinutes * 60)
        return;
    // Time is up: the question on the board is not logged.
    EndQuiz();
    ClearTyped();
    problem.needsNew = 1;
    Invalidate(true);
}

void CBoardDlg::EndQuiz()
{
    KillTimer(QuizTimerId);
    TrainerApp()->RecordQuizEnd(quizRecord, true);
    {
        CQuizResultDlg result;
        result.m_record = quizRecord;
        result.DoModal();
    }
    // The dialog read the items through its copy of the record; now that it
    // is gone nothing reads them again, whichever way it was closed.
    DiscardLog();
    quizRecord = QuizRecord{};
    ClearQuizFlag();
}

void CBoardDlg::DiscardLog()
{
    answeredCount = 0;
    while (logHead != nullptr) {
        QuizItem* next = logHead->next;
        delete logHead;
        logHead = next;
    }
    logTail = nullptr;
    quizRecord.itemsHead = nullptr;
}

void CBoardDlg::ClearQuizFlag()
{
    AppSettings settings = TrainerApp()->settings;
    settings.quizActive = 0;
    TrainerApp()->StoreSettings(settings);
}

void CBoardDlg::HandleOk()
{
    if (TrainerApp()->settings.quizActive == 0) {
        // In kiosk mode the ok is the Exit command, which a grown-up has to
        // confirm; the board stays until then.
        if (TrainerApp()->KioskMode()) {
            TrainerApp()->MainWindow()->PostMessage(Msg::Command, CommandId::AppExit);
            return;
        }
        ShowWindow(ShowCommand::Hide);
        TrainerApp()->MainWindow()->PostMessage(Msg::Close);
        return;
    }
    if (TrainerApp()->MessageBox("Exit quiz now?", MessageBoxType::YesNo | MessageBoxType::IconQuestion) !=
        DialogResult::Yes)
        return;
    TrainerApp()->RecordQuizEnd(quizRecord, false);
    DiscardLog();
    quizRecord = QuizRecord{};
    KillTimer(QuizTimerId);
    ClearQuizFlag();
    ClearTyped();
    problem.needsNew = 1;
    Invalidate(true);
}
