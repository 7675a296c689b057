// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file during a run: every change to what it holds is written at
// once, as the bytes shut-down writes, so a run that is killed keeps them;
// steps that change nothing stored leave the file alone.

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/ui/BoardSession.h"

namespace {

using namespace board_session;

// Add at Level1, backward entry off, with reserved bytes that only a write
// by the running program sets to 0.
const char* const StartBytes = "58 32 31 31 31 32 59 5a";

TEST(KeptSettingsTest, EveryStoredChangeIsInTheFileAtOnce)
{
    AppSession session;
    session.WriteSettingsFile(HexBytes(StartBytes));
    for (int i = 0; i < 7; ++i)
        Answer(session);
    session.Then([&] { EXPECT_EQ(session.SettingsFileBytes(), HexBytes(StartBytes)) << "no change yet"; });
    Answer(session);
    session.Then([&] { EXPECT_EQ(session.SettingsFileBytes(), HexBytes("00 32 32 31 31 32 00 00")) << "level raised"; });
    session.Click("Sub");
    session.Then([&] { EXPECT_EQ(session.SettingsFileBytes(), HexBytes("00 33 32 31 31 32 00 00")) << "mode command"; });
    // A dialog cancelled, and one accepted unchanged, store nothing new.
    session.Then([&] { session.WriteSettingsFile(HexBytes("58 33 32 31 31 32 59 5a")); });
    session.Click("Setting");
    session.Click("Level5");
    session.Click("Cancel");
    session.Click("Setting");
    session.Click("OK");
    session.Then([&] { EXPECT_EQ(session.SettingsFileBytes(), HexBytes("58 33 32 31 31 32 59 5a")) << "unchanged"; });
    session.Click("Setting");
    session.Click("Level5");
    session.Click("Sound Enable");
    session.Click("OK");
    session.Then([&] { EXPECT_EQ(session.SettingsFileBytes(), HexBytes("00 33 35 31 32 32 00 00")) << "setting stored"; });
    session.PressExit();
    EXPECT_EQ(session.Run(), 0);
    EXPECT_EQ(session.SettingsFileBytes(), HexBytes("00 33 35 31 32 32 00 00"));
}

// The run is killed with SIGKILL straight after the eighth right answer: no
// shut-down runs, and the raised level is kept.
TEST(KeptSettingsTest, ALevelRaisedJustBeforeSigkillIsKept)
{
    AppSession session;
    session.WriteSettingsFile(HexBytes(StartBytes));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (int i = 0; i < 8; ++i)
            Answer(session);
        session.Then([] {
            if (AppSession::App().settings.level == 1)
                ::raise(SIGKILL);
        });
        session.Run();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run was not killed after the raise";
    EXPECT_EQ(session.SettingsFileBytes(), HexBytes("00 32 32 31 31 32 00 00"));
}

}  // namespace
