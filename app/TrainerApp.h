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
    // Where the settings file lives: the module directory unless the host or
    // a test chose another folder.
    std::string SettingsDirectory() const;
    void SetSettingsDirectory(const std::string& directory) { settingsDirectory = directory; }

    bool OnCommand(int id) override;
    void OnAppAbout();

private:
    std::string settingsDirectory;
};

// The application object.
CTrainerApp* TrainerApp();
