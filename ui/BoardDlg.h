// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "engine/AnswerRules.h"
#include "engine/Problem.h"
#include "engine/QuizRecord.h"
#include "platform/gfx/Font.h"
#include "platform/window/Dialog.h"
#include "res/ResourceIds.h"

class TrainerServices;

// The exercise board: a full-screen modeless dialog that shows the problem,
// takes the typed answer, judges it and runs the timed quiz. One board lives
// at a time; the frame replaces it whenever the mode or the settings change.
class CBoardDlg : public CDialog {
public:
    static constexpr int TemplateId = Dialog::Board;
    static constexpr int QuizTimerId = 1;

    explicit CBoardDlg(TrainerServices& trainer, CWnd* parent = nullptr);
    ~CBoardDlg() override;

    // Window, paint and keys.
    bool InitBoard();
    void PaintBoard();
    void PlaceKeys();
    void BlitPicture(int32_t id, int32_t x, int32_t y);
    void DrawTypedValue(const std::string& text);
    CWnd* ShowMenuBar(int showCommand);

    // Answer entry, checking and feedback.
    void EnterDigit(int digit);
    void DeleteDigit();
    // Returns whether the tap was taken: only Count practice uses taps.
    bool CountTap(int x, int y);
    void CheckAnswer();
    // Judges the typed answer of the problem on show by the rules of answering.
    // Every check (Done, the Count keypad's OK, Done in a quiz) judges here, once.
    AnswerOutcome JudgeTyped() const;
    void GiveFeedback(const AnswerOutcome& outcome);
    // Stores `level` as the level of the practice mode.
    void RaiseLevel(int32_t level);

    // The timed quiz.
    void StartQuizClock();
    void ShowQuizView();
    void OnQuizTick();
    void EndQuiz();
    void ClearQuizFlag();
    void HandleOk();

    CProblem problem;
    QuizRecord quizRecord{};  // with the quiz's log of answered questions
    int32_t typedValue = 0;
    int32_t typedDigits[4] = {};
    int32_t typedCount = 0;
    int32_t streak = 0;
    CWnd* menuBar = nullptr;

protected:
    bool OnCommand(int id, int code, CWnd* sender) override;
    void DoDataExchange(CDataExchange* exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    void OnLButtonDown(CPoint point) override;
    void OnTimer(int timerId) override;
    bool OnKeyDown(int key, KeyModifiers modifiers) override;

private:
    static CRect ScreenRect(const CatalogueRect& r);
    void UseLargeKeyCaptions();
    bool IsCountPractice() const;
    bool HasLaidOutProblem() const;
    void ClearTyped();
    void FillWhite(const CRect& rect);
    void RedrawCountAnswer();
    void CheckPracticeAnswer();
    void CheckQuizAnswer();
    void TapCountKey(int keyIndex);
    bool BackwardEntry() const;

    TrainerServices& trainer;

    // Key captions large enough for a young child to read at a glance.
    CFont digitKeyFont;
    CFont wordKeyFont;
};
