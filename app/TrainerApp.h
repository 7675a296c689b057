// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/Settings.h"
#include "app/SettingsFile.h"
#include "app/history/HistoryRecorder.h"
#include "platform/system/File.h"
#include "platform/window/WinApp.h"
#include "ui/TrainerServices.h"

class CBoardDlg;
class CProblem;
struct AnswerOutcome;
struct QuizRecord;

// The one program-wide object: owns the settings records, the main frame (as
// the main window) and the current exercise board. The frame and the screens
// reach it through the services it hands them.
class CTrainerApp : public CWinApp, public TrainerServices {
public:
    CBoardDlg* board = nullptr;  // owning; exactly one once started
    AppSettings settings{};
    QuizSettings quizSettings{};
    // Every checked answer, level raise, quiz and session, kept beside the
    // settings for the parents' report.
    CHistoryRecorder history;

    // Installs the program's resources in the platform and registers the
    // parents' tasks with the host.
    CTrainerApp();

    bool StartUp() override;
    int ShutDown() override;
    // Holds the lock that lets one copy at a time use a settings file; false,
    // with the sentence to say, when another copy holds it. A run whose lock
    // could be neither taken nor refused goes on without writing its settings.
    bool ClaimRun(std::string& refusal) override;
    // Writes the settings as shut-down does.
    void SaveBeforeAbruptEnd() override;
    bool SeedStoredState(const std::string& folder, const std::string& bytes, std::string& error) override;

    // Copies `changed` back as the live settings and, when that changes what
    // the settings file holds, writes the file at once, so a run that ends
    // without its shut-down (killed, crashed, a power cut) keeps every level
    // already reached. The bytes are the ones shut-down writes.
    void StoreSettings(const AppSettings& changed) override;

    // The board's events, told to the history in its terms: an answer as
    // the rules of answering judged it (with the level raise it brought),
    // and a quiz's start and end.
    void RecordAnswer(const CProblem& problem, const AnswerOutcome& outcome) override;
    void RecordQuizStart(const QuizRecord& quiz) override;
    void RecordQuizEnd(const QuizRecord& quiz, bool finished) override;

    // The rest of the services the screens are handed.
    const AppSettings& Settings() const override { return settings; }
    const QuizSettings& QuizChoice() const override { return quizSettings; }
    void SetQuizChoice(const QuizSettings& quiz) override { quizSettings = quiz; }
    void ProblemShown() override { history.ProblemShown(); }
    CWnd* MainWindow() const override { return CWinApp::MainWindow(); }
    bool KioskMode() const override { return CWinApp::KioskMode(); }
    int MessageBox(const std::string& text, unsigned type) override { return CWinApp::MessageBox(text, type); }

    // The history file: in the settings folder, or in the host's late folder
    // where it has one (the browser's storage of its own).
    std::string HistoryPath() const;

    // The directory of the running executable, without a trailing separator.
    std::string ModuleDirectory() const;
    // Where the settings file lives: the folder a test or the host chose, else
    // the one SettingsDirectoryFor gives for this copy.
    std::string SettingsDirectory() const;
    // Chooses the folder; a claim on the folder before is given up.
    void SetSettingsDirectory(const std::string& directory);
    // The settings folder of a copy whose executable is in `moduleDirectory`:
    // beside it, unless it is an installed copy (see TrainerApp.cpp), which
    // keeps the file in the user's configuration folder `configHome`.
    static std::string SettingsDirectoryFor(const std::string& moduleDirectory, const std::string& installBinDirectory,
                                            const std::string& configHome);
    static bool IsInstalledDirectory(const std::string& moduleDirectory, const std::string& installBinDirectory);

    bool OnCommand(int id) override;
    void OnAppAbout();

    // The parents' tasks, registered with the host: the report written to
    // `file` (beside the history and opened in the browser when none is
    // named), every answer as CSV, and forgetting the history after asking;
    // and, on the web, another tab's copy of the history merged in.
    int ReportTask(const std::string& file);
    int ExportCsvTask(const std::string& file);
    int ForgetHistoryTask(bool assumeYes);
    int MergeHistoryTask(const std::string& copy);

private:
    // Makes the user's settings folder of an installed copy; false when the
    // settings have no usable folder (see TrainerApp.cpp).
    bool PrepareSettingsFolder() const;
    void SaveWhenChanged();

    // A run that never claimed (a test in its own folder) writes as one that
    // holds the lock does.
    enum class RunClaim { NotClaimed, Locked, Unlocked };

    std::string settingsDirectory;
    RunClaim runClaim = RunClaim::NotClaimed;
    bool settingsWritable = false;
    SettingsImage savedImage{};
    CFile runLock;
};

// The application object.
CTrainerApp* TrainerApp();
