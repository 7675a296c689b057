// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/Settings.h"

class CProblem;
class CWnd;
struct AnswerOutcome;
struct QuizRecord;

// What the screens and the frame need of the application, handed to each of
// them when it is made: the settings and the quiz chosen, keeping changed
// settings, telling the history what happened, and the program's window, its
// kiosk mode and its message box. The application implements it, so nothing
// below the application names it.
class TrainerServices {
public:
    virtual ~TrainerServices() = default;

    virtual const AppSettings& Settings() const = 0;
    // `changed` becomes the live settings, and is written at once when that
    // changes what the settings file holds.
    virtual void StoreSettings(const AppSettings& changed) = 0;
    // The quiz last chosen in the quiz dialog.
    virtual const QuizSettings& QuizChoice() const = 0;
    virtual void SetQuizChoice(const QuizSettings& quiz) = 0;

    // The board's events for the history: a problem on show, an answer as
    // the rules of answering judged it, and a quiz's start and end.
    virtual void ProblemShown() = 0;
    virtual void RecordAnswer(const CProblem& problem, const AnswerOutcome& outcome) = 0;
    virtual void RecordQuizStart(const QuizRecord& quiz) = 0;
    virtual void RecordQuizEnd(const QuizRecord& quiz, bool finished) = 0;

    virtual CWnd* MainWindow() const = 0;
    virtual bool KioskMode() const = 0;
    // A message box over the main window with the program's title; returns
    // the button chosen.
    virtual int MessageBox(const std::string& text, unsigned type) = 0;
};
