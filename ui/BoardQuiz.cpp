// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The timed quiz of the exercise board: clock, log, progress, end and exit.

#include "app/TrainerApp.h"
#include "engine/AnswerRules.h"
#include "platform/shell/MessageBox.h"
#include "platform/system/Text.h"
#include "platform/system/Translation.h"
#include "ui/BoardDlg.h"
#include "ui/QuizResultDlg.h"

namespace {

constexpr unsigned QuizTickMs = 1000;

}  // namespace

void CBoardDlg::StartQuizClock()
{
    quizRecord.Start(TrainerApp()->quizSettings);
    TrainerApp()->RecordQuizStart(quizRecord);
    SetTimer(QuizTimerId, QuizTickMs);
}

// A quiz answer is only counted and logged: no feedback follows.
void CBoardDlg::CheckQuizAnswer()
{
    const AnswerOutcome outcome = JudgeTyped();
    TrainerApp()->RecordAnswer(problem, outcome);
    if (quizRecord.Log(MakeQuizItem(problem, quizRecord.quizLevel, typedValue), outcome.right))
        EndQuiz();
    problem.needsNew = 1;
    Invalidate(true);
    ClearTyped();
}

void CBoardDlg::ShowQuizView()
{
    const int secondsLeft = quizRecord.SecondsLeft();
    const char* format = TrPlural("Finish Items:%d\nLeft Items :%d\nLeft time  :%d(s)",
                                  "Finish Items:%d\nLeft Items :%d\nLeft time  :%d(s)", secondsLeft);
    const std::string text = FormatText(format, quizRecord.AnsweredCount(), quizRecord.ItemsLeft(), secondsLeft);
    MessageBox(this, text, Tr("Quiz View"), MessageBoxType::Ok);
}

void CBoardDlg::OnQuizTick()
{
    if (!quizRecord.Tick())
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
    // The dialog read its own copy of the record; whichever way it was
    // closed, nothing reads the log again.
    quizRecord = QuizRecord{};
    ClearQuizFlag();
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
    if (TrainerApp()->MessageBox(Tr("Exit quiz now?"), MessageBoxType::YesNo | MessageBoxType::IconQuestion) !=
        DialogResult::Yes)
        return;
    TrainerApp()->RecordQuizEnd(quizRecord, false);
    quizRecord = QuizRecord{};
    KillTimer(QuizTimerId);
    ClearQuizFlag();
    ClearTyped();
    problem.needsNew = 1;
    Invalidate(true);
}
