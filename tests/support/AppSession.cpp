// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/AppSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "app/TrainerApp.h"
#include "frame/MainFrame.h"
#include "platform/automation/ScriptInterpreter.h"
#include "platform/gfx/PngWriter.h"
#include "platform/gfx/Screen.h"
#include "platform/shell/MenuBar.h"
#include "platform/shell/NavigationBar.h"
#include "platform/window/Dialog.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/WindowManager.h"
#include "res/Catalogue.h"
#include "res/ResourceIds.h"
#include "ui/BoardDlg.h"

namespace fs = std::filesystem;

namespace {

// create_directory returns false when the name is taken, so another random number is tried and two
// sessions never share a folder. Other failures, such as a temporary directory that cannot be
// written, throw instead of looping forever.
std::string MakeTemporaryFolder()
{
    std::random_device random;
    for (;;) {
        const fs::path path = fs::temp_directory_path() / ("sumbee-session-" + std::to_string(random()));
        if (fs::create_directory(path))
            return path.string();
    }
}

}  // namespace

// The body runs once all members are built, so the backend is complete when its address is
// installed.
AppSession::AppSession() : directory(MakeTemporaryFolder()) { SetBackend(&backend); }

AppSession::~AppSession()
{
    // The navigation bar is the shell's and outlives the program's windows;
    // the next session starts without it.
    if (CNavigationBar* bar = CNavigationBar::Instance())
        bar->DestroyWindow();
    // Uninstalled before the member is destroyed, so that the installed pointer never outlives the
    // backend it names.
    SetBackend(nullptr);
    // With an error code remove_all reports failure instead of throwing, which in a destructor
    // would end the process.
    std::error_code ignored;
    fs::remove_all(directory, ignored);
}

std::string AppSession::SettingsPath() const { return directory + "/Sconf.dat"; }

void AppSession::WriteSettingsFile(const std::vector<uint8_t>& bytes) const
{
    std::ofstream file(SettingsPath(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> AppSession::SettingsFileBytes() const
{
    // A stream that failed to open yields no bytes, so a missing file and an empty one both give
    // an empty vector.
    std::ifstream file(SettingsPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void AppSession::Tap(CPoint screenPoint) { backend.PushTap(screenPoint); }

void AppSession::Key(int key, KeyModifiers modifiers) { backend.PushKey(key, modifiers); }

void AppSession::Wait(uint32_t milliseconds) { backend.PushWait(milliseconds); }

// Sent as one script line, so quotes and backslashes are escaped and a line break becomes the two
// characters \n. The text Say "hi" is queued as click "Say \"hi\"".
void AppSession::Click(const std::string& text)
{
    std::string quoted;
    for (char ch : text) {
        if (ch == '"' || ch == '\\')
            quoted += '\\';
        quoted += ch == '\n' ? std::string("\\n") : std::string(1, ch);
    }
    Script("click \"" + quoted + "\"");
}

void AppSession::Script(const std::string& text)
{
    // Without a folder for pictures, the script's shots go to the session's own folder and vanish
    // with it.
    const std::string shots = ShotsDirectory().empty() ? directory : ShotsDirectory();
    auto script = std::make_unique<CScriptInterpreter>(backend, "session", shots, stderr);
    if (!script->Load(text)) {
        ADD_FAILURE() << script->Error();
        return;
    }
    script->Queue();
    // The queued steps still need their interpreter, so it is kept. Moving the pointer leaves the
    // object at its address.
    scripts.push_back(std::move(script));
}

void AppSession::Then(std::function<void()> step) { backend.PushCallback(std::move(step)); }

void AppSession::Shot(const std::string& name)
{
    // The name is copied because the step runs after Shot has returned.
    Then([name] {
        const std::string folder = ShotsDirectory();
        if (!folder.empty()) {
            EXPECT_TRUE(WritePng(folder + "/" + name + ".png", Screen::Instance().Pixels(), Screen::Width,
                                 Screen::Height));
        }
    });
}

void AppSession::Command(int id)
{
    // The frame is looked up when the step runs, since a command may be queued before Run has
    // created it.
    Then([id] {
        ASSERT_NE(Frame(), nullptr);
        Frame()->SendMessage(Msg::Command, static_cast<uintptr_t>(id));
    });
}

void AppSession::TypeDigit(int digit)
{
    Then([this, digit] {
        CBoardDlg* board = Board();
        ASSERT_NE(board, nullptr);
        CWnd* key = board->GetDlgItem(Control::DigitKey(digit));
        CPoint at;
        // Visibility decides, not the mode: a hidden digit key means the keypad picture is in use.
        if (key != nullptr && key->IsWindowVisible()) {
            at = key->GetWindowRect().Center();
        } else {
            const CatalogueRect& rect = CountKeypadRects[digit];
            at = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        }
        InputEvent down;
        down.kind = InputEvent::Kind::StylusDown;
        down.point = at;
        InputEvent up = down;
        up.kind = InputEvent::Kind::StylusUp;
        // The tap goes to the front of the queue. At the back it would follow actions queued after
        // TypeDigit, and a check placed right after the digit would run too early.
        backend.PushInputFront({down, up});
    });
}

void AppSession::PressExit() { Key('Q', KeyModifiers{true, false}); }

int AppSession::Run()
{
    CTrainerApp& app = App();
    app.SetSettingsDirectory(directory);
    refusal.clear();
    // A refused claim returns before the scripts are touched, so they stay attached for a later
    // Run.
    if (claimRun && !app.ClaimRun(refusal))
        return 4;
    // A new run starts as a new process would: no quiz chosen yet.
    app.quizSettings = {};
    app.SetKioskMode(kiosk);
    const int code = grownUps ? app.RunTask(AppTask::GrownUps, {}, false) : app.Run();
    // The application object is shared by all sessions, so the mode is switched off again here.
    app.SetKioskMode(false);
    for (auto& script : scripts) {
        if (script->Failed())
            ADD_FAILURE() << script->Error();
        // Each script is moved out after its check, so the next Run does not report the same
        // failure twice.
        endedScripts.push_back(std::move(script));
    }
    scripts.clear();
    return code;
}

CTrainerApp& AppSession::App() { return *TrainerApp(); }

// Null both when there is no main window and when that window is of another type.
CMainFrame* AppSession::Frame() { return dynamic_cast<CMainFrame*>(App().MainWindow()); }

CBoardDlg* AppSession::Board() { return App().board; }

CMenuBar* AppSession::MenuBar() { return Frame() ? FindMenuBarOf(Frame()) : nullptr; }

CDialog* AppSession::ModalDialog() { return dynamic_cast<CDialog*>(CMessageLoop::TopModalWindow()); }

int AppSession::BoardWindowCount()
{
    int count = 0;
    for (CWnd* window : CWnd::TopLevelWindows()) {
        if (dynamic_cast<CBoardDlg*>(window) != nullptr && window->HasWindow())
            ++count;
    }
    return count;
}

bool AppSession::HasTimer(const CWnd* window, int timerId)
{
    // Window and id must both match: the same id on another window does not count.
    for (const WindowTimer& timer : WindowManager::Instance().Timers()) {
        if (timer.window == window && timer.id == timerId)
            return true;
    }
    return false;
}

const CWnd* AppSession::WindowAt(CPoint screenPoint)
{
    const CWnd* window = WindowManager::Instance().WindowAt(screenPoint.x, screenPoint.y);
    // A hit on a control climbs through its parents to the window that holds it; a point with no
    // window gives null.
    while (window != nullptr && window->IsChildWindow())
        window = window->GetParent();
    return window;
}

// Right and bottom are exclusive: a 29 x 42 rectangle gives 1218 pixels.
std::vector<uint32_t> AppSession::Pixels(const CRect& rect)
{
    std::vector<uint32_t> pixels;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x)
            pixels.push_back(Screen::Instance().PixelAt(x, y));
    }
    return pixels;
}

std::string AppSession::ShotsDirectory()
{
    // An unset variable is a null pointer, from which no std::string may be built.
    const char* folder = std::getenv("SUMBEE_TEST_SHOTS");
    return folder != nullptr ? folder : "";
}

std::vector<uint8_t> HexBytes(const std::string& text)
{
    std::vector<uint8_t> bytes;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        // Two characters make one byte: "00 31" gives 0 and 49. Text that is not hexadecimal makes
        // stoi throw.
        bytes.push_back(static_cast<uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16)));
        at += 2;
    }
    return bytes;
}
