#include "app/TrainerApp.h"

#include "app/SettingsFile.h"
#include "frame/MainFrame.h"
#include "platform/Messages.h"
#include "platform/system/File.h"
#include "ui/AboutDlg.h"
#include "ui/BoardDlg.h"

namespace {

constexpr int FrameResourceId = 128;
constexpr uint32_t FrameStyle = Style::FrameAddToTitle;
constexpr int ShowCommandShow = 5;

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

    LoadSettings(settings, SettingsDirectory());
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
    return settingsDirectory.empty() ? ModuleDirectory() : settingsDirectory;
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
