// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TrainerApp.h"

#include "app/SettingsFile.h"
#include "frame/MainFrame.h"
#include "platform/Messages.h"
#include "platform/system/File.h"
#include "platform/system/UserFolders.h"
#include "ui/AboutDlg.h"
#include "ui/BoardDlg.h"

namespace {

constexpr int FrameResourceId = 128;
constexpr uint32_t FrameStyle = Style::FrameAddToTitle;
constexpr int ShowCommandShow = 5;

// The bin folder the build installs the program into, from the build system.
#ifdef SUMBEE_INSTALL_BINDIR
constexpr const char* InstallBinDirectory = SUMBEE_INSTALL_BINDIR;
#else
constexpr const char* InstallBinDirectory = "";
#endif
constexpr const char* SystemTree = "/usr";
// The program's own folder inside the user's configuration folder.
constexpr const char* UserSettingsFolderName = "/sumbee";

// The application object lives for the whole run.
CTrainerApp theApp;

}  // namespace

CTrainerApp* TrainerApp() { return static_cast<CTrainerApp*>(CWinApp::Current()); }

// The board reads the settings while it initialises, so the settings are
// loaded and the quiz flag cleared before it is created.
bool CTrainerApp::StartUp()
{
    auto* frame = new CMainFrame;
    SetMainWindow(frame);
    frame->LoadFrame(FrameResourceId, FrameStyle);

    const std::string settingsFolder = SettingsDirectory();
    // The user's folder of an installed copy is made on its first run.
    MakeUserFolder(settingsFolder);
    LoadSettings(settings, settingsFolder);
    settings.quizActive = 0;

    board = new CBoardDlg(nullptr);
    board->CreateModeless(nullptr);
    board->ShowWindow(ShowCommandShow);

    frame->ShowMenuBar(ShowCommandShow);
    return true;
}

int CTrainerApp::ShutDown()
{
    SaveSettings(settings, SettingsDirectory());
    if (board != nullptr) {
        if (board->HasWindow())
            board->DestroyWindow();
        delete board;
        board = nullptr;
    }
    // Normally the frame's window is gone by now, and the frame with it.
    if (CWnd* frame = MainWindow())
        frame->DestroyWindow();
    return CWinApp::ShutDown();
}

std::string CTrainerApp::ModuleDirectory() const { return DirectoryOf(ModuleFileName()); }

std::string CTrainerApp::SettingsDirectory() const
{
    if (!settingsDirectory.empty())
        return settingsDirectory;
    if (!ScratchFolder().empty())
        return ScratchFolder();
    return SettingsDirectoryFor(ModuleDirectory(), InstallBinDirectory, UserConfigHome());
}

// A copy counts as installed when its executable lies in the bin folder the
// build installs into, or anywhere in /usr, the system's read-only tree (the
// package puts the program in /usr/bin, whatever prefix the build had). Beside
// such a copy an ordinary user cannot write, and every account would share one
// file; so it keeps the settings per user. A copy run from its build folder or
// from an unpacked one keeps them beside itself.
bool CTrainerApp::IsInstalledDirectory(const std::string& moduleDirectory, const std::string& installBinDirectory)
{
    std::string binDirectory = installBinDirectory;
    while (binDirectory.size() > 1 && binDirectory.back() == '/')
        binDirectory.pop_back();
    const std::string systemTree = SystemTree;
    return (!binDirectory.empty() && moduleDirectory == binDirectory) || moduleDirectory == systemTree ||
           moduleDirectory.rfind(systemTree + "/", 0) == 0;
}

// Without any known configuration folder an installed copy falls back to its
// own folder, where for an ordinary user the file cannot be made and the
// defaults stand for the run.
std::string CTrainerApp::SettingsDirectoryFor(const std::string& moduleDirectory,
                                              const std::string& installBinDirectory, const std::string& configHome)
{
    if (!IsInstalledDirectory(moduleDirectory, installBinDirectory) || configHome.empty())
        return moduleDirectory;
    return configHome + UserSettingsFolderName;
}

bool CTrainerApp::OnCommand(int id)
{
    if (id == CommandId::AppAbout) {
        OnAppAbout();
        return true;
    }
    return CWinApp::OnCommand(id);
}

void CTrainerApp::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}
