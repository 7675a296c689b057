// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "app/Settings.h"
#include "platform/WinApp.h"

class CBoardDlg;

// The one program-wide object: owns the settings records, the main frame (as
// the main window) and the current exercise board.
class CTrainerApp : public CWinApp {
public:
    CBoardDlg* board = nullptr;  // owning; exactly one once started
    AppSettings settings{};
    QuizSettings quizSettings{};

    bool StartUp() override;
    int ShutDown() override;

    // The directory of the running executable, without a trailing separator.
    std::string ModuleDirectory() const;
    // Where the settings file lives: the folder a test or the host chose, else
    // the one SettingsDirectoryFor gives for this copy.
    std::string SettingsDirectory() const;
    void SetSettingsDirectory(const std::string& directory) { settingsDirectory = directory; }
    // The settings folder of a copy whose executable is in `moduleDirectory`:
    // beside it, unless it is an installed copy (see TrainerApp.cpp), which
    // keeps the file in the user's configuration folder `configHome`.
    static std::string SettingsDirectoryFor(const std::string& moduleDirectory, const std::string& installBinDirectory,
                                            const std::string& configHome);
    static bool IsInstalledDirectory(const std::string& moduleDirectory, const std::string& installBinDirectory);

    bool OnCommand(int id) override;
    void OnAppAbout();

private:
    std::string settingsDirectory;
};

// The application object.
CTrainerApp* TrainerApp();
