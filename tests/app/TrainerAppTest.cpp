// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "app/SettingsFile.h"
#include "app/TrainerApp.h"
#include "frame/MainFrame.h"
#include "platform/shell/MenuBar.h"
#include "platform/system/File.h"
#include "platform/system/UserFolders.h"
#include "res/ResourceIds.h"
#include "tests/support/AppSession.h"
#include "tests/support/Unprivileged.h"
#include "ui/BoardDlg.h"

namespace {

constexpr int DigitKey3 = Control::DigitKey(3);
constexpr int ViewKey = Control::ViewKey;

// The board reads the settings while it initialises and paints, so what it
// shows tells whether the settings were in place before it was made.
struct BoardView {
    bool exists = false;
    bool visible = false;
    bool digitKeysShown = false;
    bool viewKeyShown = false;
    bool quizClockRuns = false;
    int32_t problemMode = -1;
    int32_t quizActive = -1;
    bool menuBarShown = false;
};

BoardView LookAtBoard()
{
    BoardView view;
    CBoardDlg* board = AppSession::Board();
    view.exists = board != nullptr && board->HasWindow();
    if (!view.exists)
        return view;
    view.visible = board->IsWindowVisible();
    view.digitKeysShown = board->GetDlgItem(DigitKey3)->IsShown();
    view.viewKeyShown = board->GetDlgItem(ViewKey)->IsShown();
    view.quizClockRuns = AppSession::HasTimer(board, CBoardDlg::QuizTimerId);
    view.problemMode = board->problem.settings.mode;
    view.quizActive = AppSession::App().settings.quizActive;
    CMenuBar* menuBar = AppSession::MenuBar();
    view.menuBarShown = menuBar != nullptr && menuBar->IsWindowVisible();
    return view;
}

TEST(TrainerAppTest, FirstRunCreatesTheFileAndOpensACountBoard)
{
    AppSession session;
    BoardView seen;
    AppSettings settings{};
    session.Then([&] {
        seen = LookAtBoard();
        settings = AppSession::App().settings;
    });
    EXPECT_EQ(session.Run(), 0);

    EXPECT_TRUE(seen.exists);
    EXPECT_TRUE(seen.visible);
    EXPECT_FALSE(seen.digitKeysShown);
    EXPECT_EQ(seen.problemMode, ModeCount);
    EXPECT_TRUE(seen.menuBarShown);
    EXPECT_EQ(settings.mode, ModeCount);
    EXPECT_EQ(settings.level, 0);
    EXPECT_EQ(settings.countLevel, 0);
    EXPECT_EQ(settings.soundOn, 1);
    EXPECT_EQ(settings.backward, 1);
    EXPECT_EQ(session.SettingsFileBytes(), HexBytes("00 31 31 31 31 31 00 00"));
}

TEST(TrainerAppTest, TheFirstBoardIsMadeFromTheLoadedSettings)
{
    AppSession session;
    session.WriteSettingsFile(HexBytes("00 33 36 32 32 31 00 00"));  // Sub, Level6, Level2, sound off
    BoardView seen;
    session.Then([&] { seen = LookAtBoard(); });
    session.Run();

    EXPECT_EQ(seen.problemMode, ModeSub);
    EXPECT_TRUE(seen.digitKeysShown);
    EXPECT_EQ(AppSession::App().settings.level, 5);
    EXPECT_EQ(AppSession::App().settings.countLevel, 1);
}

// A quiz board at the moment the program ends: the flag lives only in memory,
// so the next start clears it before the board starts (or not) its quiz clock
// and opens a practice board in the saved mode.
TEST(TrainerAppTest, ARunEndedDuringAQuizRestartsInPractice)
{
    AppSession session;
    session.WriteSettingsFile(HexBytes("00 32 33 31 31 31 00 00"));  // Add, Level3
    BoardView quizBoard;
    session.Then([] {
        CTrainerApp& app = AppSession::App();
        app.quizSettings = {ModeSub, 1, 5, 10};
        app.settings.quizActive = 1;
        AppSession::Frame()->RecreateBoard();
    });
    session.Then([&] { quizBoard = LookAtBoard(); });
    session.PressExit();
    session.Run();
    ASSERT_TRUE(quizBoard.exists);
    EXPECT_TRUE(quizBoard.viewKeyShown);
    EXPECT_TRUE(quizBoard.quizClockRuns);
    EXPECT_FALSE(quizBoard.menuBarShown);
    EXPECT_EQ(session.SettingsFileBytes(), HexBytes("00 32 33 31 31 31 00 00"));
    ASSERT_EQ(AppSession::App().settings.quizActive, 1);  // shut-down leaves the record as it was

    BoardView restarted;
    session.Then([&] { restarted = LookAtBoard(); });
    session.Run();
    EXPECT_EQ(restarted.quizActive, 0);
    EXPECT_FALSE(restarted.viewKeyShown);
    EXPECT_FALSE(restarted.quizClockRuns);
    EXPECT_EQ(restarted.problemMode, ModeAdd);
    EXPECT_TRUE(restarted.menuBarShown);
}

// Mix at Level6 with Count at Level1, sound and backward entry off, chosen in
// the dialogs and written when the program ends.
TEST(TrainerAppTest, ShutDownWritesTheSettingsChosenDuringTheRun)
{
    AppSession session;
    session.Click("Add");
    session.Click("Setting");
    session.Click("MIX");
    session.Click("Level6");
    session.Click("Sound Enable");
    session.Click("Input answers backward");
    session.Click("OK");
    session.PressExit();
    EXPECT_EQ(session.Run(), 0);

    EXPECT_EQ(session.SettingsFileBytes(), HexBytes("00 34 36 31 32 32 00 00"));
    EXPECT_EQ(AppSession::App().board, nullptr);
    EXPECT_EQ(AppSession::BoardWindowCount(), 0);
}

TEST(TrainerAppTest, ShutDownWithoutAFileLeavesNoFile)
{
    AppSession session;
    session.Then([&] { std::filesystem::remove(session.SettingsPath()); });
    session.Run();
    EXPECT_FALSE(std::filesystem::exists(session.SettingsPath()));
}

// One run at a time writes a folder's settings: a second run is refused while
// the first holds the folder, and a run that can neither take the lock nor be
// refused (a folder it cannot open) uses the stored settings and writes
// nothing, not even the mode it changes.
TEST(TrainerAppTest, TheLockHoldsOrTheRunWritesNothing)
{
    const std::vector<uint8_t> stored = HexBytes("00 33 36 32 32 31 00 00");
    AppSession session;
    session.WriteSettingsFile(stored);
    session.SetClaimRun(true);
    {
        CFile holder;
        ASSERT_TRUE(holder.OpenFolder(session.Directory()));
        ASSERT_EQ(holder.TryLockExclusive(), CFile::LockResult::Locked);
        EXPECT_EQ(session.Run(), 4);
        EXPECT_NE(session.Refusal().find("already running"), std::string::npos) << session.Refusal();
    }

    namespace fs = std::filesystem;
    fs::permissions(session.Directory(), fs::perms::owner_write | fs::perms::owner_exec, fs::perm_options::replace);
    int32_t modeSeen = -1;
    session.Then([&] { modeSeen = AppSession::App().settings.mode; });
    session.Click("Add");
    {
        CUnprivileged user({session.Directory(), session.SettingsPath()});
        if (!user.Binds())
            GTEST_SKIP() << "file permissions do not bind here and no other account can be taken";
        EXPECT_EQ(session.Run(), 0);
    }
    fs::permissions(session.Directory(), fs::perms::owner_all, fs::perm_options::replace);
    EXPECT_EQ(modeSeen, ModeSub);
    EXPECT_EQ(AppSession::App().settings.mode, ModeAdd);
    EXPECT_EQ(session.SettingsFileBytes(), stored);

    // Held, the lock lets the run write.
    session.Click("Add");
    EXPECT_EQ(session.Run(), 0);
    EXPECT_EQ(session.SettingsFileBytes(), HexBytes("00 32 36 32 32 31 00 00"));
}

TEST(TrainerAppTest, SettingsLiveBesideTheExecutableUnlessATestOrTheHostChoseAFolder)
{
    CTrainerApp& app = AppSession::App();
    const std::filesystem::path executable = ModuleFileName();
    EXPECT_EQ(app.ModuleDirectory(), executable.parent_path().string());
    EXPECT_NE(app.ModuleDirectory().back(), '/');

    app.SetSettingsDirectory("");
    EXPECT_EQ(app.SettingsDirectory(), app.ModuleDirectory());
    SetScratchFolder("/scratch");
    EXPECT_EQ(app.SettingsDirectory(), "/scratch");
    app.SetSettingsDirectory("/elsewhere");
    EXPECT_EQ(app.SettingsDirectory(), "/elsewhere");
    SetScratchFolder("");
}

// A scripted web run hands the settings file's bytes over before it starts:
// eight bytes become the file the run then reads; anything else is refused.
TEST(TrainerAppTest, SeededStoredStateBecomesTheSettingsFile)
{
    CTrainerApp& app = AppSession::App();
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "seeded";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string stored("\x00" "32521\x00\x00", 8);  // Sub, Level2, Count Level5
    std::string error;
    ASSERT_TRUE(app.SeedStoredState(folder.string(), stored, error)) << error;
    AppSettings loaded{};
    LoadSettings(loaded, folder.string(), false);
    EXPECT_EQ(loaded.mode, ModeSub);
    EXPECT_EQ(loaded.level, 1);
    EXPECT_EQ(loaded.countLevel, 4);

    EXPECT_FALSE(app.SeedStoredState(folder.string(), std::string(7, '0'), error));
    EXPECT_EQ(error, "16 hexadecimal digits expected");
    std::filesystem::remove_all(folder);
}

struct SettingsFolderCase {
    const char* moduleDirectory;
    const char* installBinDirectory;
    const char* configHome;
    const char* expected;
};

// Installed copies (in the build's install bin folder, or anywhere in /usr)
// keep the file in the user's folder; every other copy keeps it beside itself.
TEST(TrainerAppTest, AnInstalledCopyKeepsItsSettingsPerUser)
{
    const SettingsFolderCase cases[] = {
        {"/home/ann/sumbee/build", "/usr/local/bin", "/home/ann/.config", "/home/ann/sumbee/build"},
        {"/home/ann/sumbee-1.0", "/usr/local/bin", "/home/ann/.config", "/home/ann/sumbee-1.0"},
        {"/usr/bin", "/usr/local/bin", "/home/ann/.config", "/home/ann/.config/sumbee"},
        {"/usr/local/bin", "/usr/local/bin", "/home/ann/.config", "/home/ann/.config/sumbee"},
        {"/usr/games", "", "/home/ann/.config", "/home/ann/.config/sumbee"},
        {"/opt/sumbee/bin", "/opt/sumbee/bin/", "/tmp/cfg", "/tmp/cfg/sumbee"},
        {"/opt/sumbee/bin/old", "/opt/sumbee/bin", "/tmp/cfg", "/opt/sumbee/bin/old"},
        {"/opt/sumbee/bin", "", "/tmp/cfg", "/opt/sumbee/bin"},
        {"/usrlocal/bin", "/usr/local/bin", "/tmp/cfg", "/usrlocal/bin"},
        {"/usr/bin", "/usr/bin", "", "/usr/bin"},  // no configuration folder known
    };
    for (const SettingsFolderCase& c : cases) {
        SCOPED_TRACE(std::string(c.moduleDirectory) + " with install folder \"" + c.installBinDirectory + "\"");
        EXPECT_EQ(CTrainerApp::SettingsDirectoryFor(c.moduleDirectory, c.installBinDirectory, c.configHome),
                  c.expected);
    }
}

}  // namespace
