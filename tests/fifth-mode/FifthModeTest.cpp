// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer built with a fifth row in the table of practice modes and a
// third in the table of operations, and no other change
// (SUMBEE_FAKE_FIFTH_MODE): the Action menu offers the mode, the settings file
// keeps it, and the report and the CSV export name it; the report draws the
// operation's facts in a grid of their own.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "app/SettingsFile.h"
#include "app/TrainerApp.h"
#include "app/history/CsvExport.h"
#include "app/history/HistoryCommands.h"
#include "app/history/HistoryReader.h"
#include "app/history/HistoryStore.h"
#include "engine/PracticeModes.h"
#include "platform/system/WallClock.h"
#include "platform/window/Resources.h"
#include "res/ResourceIds.h"
#include "tests/app/history/HistoryTestSupport.h"
#include "tests/support/AppSession.h"
#include "tests/ui/BoardSession.h"

using namespace board_session;

namespace {

constexpr int32_t FifthMode = 4;
constexpr int32_t ThirdOperation = 3;  // its history code is 3 as well

HistoryTime Now()
{
    const WallClockReading now = ReadWallClock();
    return {now.utcMs, now.offsetMinutes};
}

TEST(FifthModeTest, TheTableHasTheFifthRow)
{
    ASSERT_EQ(PracticeModes().size(), 5u);
    const PracticeMode* fifth = FindPracticeMode(FifthMode);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(PracticeModeOfCommand(Command::FifthMode), fifth);
    ASSERT_EQ(Operations().size(), 3u);
    EXPECT_NE(FindOperation(ThirdOperation), nullptr);
}

// Single-digit facts of the third operation, and a sum beside them: each
// operation has its grid, and the facts in words carry their own signs.
TEST(FifthModeTest, TheReportGivesTheThirdOperationItsFactGrid)
{
    history_test::TempFolder folder;
    const std::string history = folder.File(CHistoryStore::FileName);
    {
        CHistoryStore store;
        ASSERT_EQ(store.Open(history), CHistoryStore::OpenResult::Opened);
        HistoryProblem times = history_test::Sum(3, ThirdOperation, 4);
        times.expected = 12;
        ASSERT_TRUE(store.AddAnswer(history_test::Answered(times, 12, 1000)));
        ASSERT_TRUE(store.AddAnswer(history_test::Answered(history_test::Sum(2, HistoryOperatorPlus, 5), 7, 1000)));
    }
    std::string html;
    std::string problem;
    ASSERT_TRUE(RenderHistoryReport(history, history_test::At(1), html, problem)) << problem;
    EXPECT_NE(html.find("aria-label=\"a \u00d7 b: a down the side, b along the top\""), std::string::npos)
        << "the third operation's grid";
    EXPECT_NE(html.find("aria-label=\"a + b: a down the side, b along the top\""), std::string::npos);
    EXPECT_NE(html.find("<title>3 \u00d7 4: Right and quick</title>"), std::string::npos) << "its fact in the grid";
    EXPECT_NE(html.find("<title>2 + 5: Right and quick</title>"), std::string::npos);
    EXPECT_NE(html.find("3\u00a0\u00d7\u00a04"), std::string::npos) << "its fact in words";
}

TEST(FifthModeTest, TheActionMenuOffersItAboveTheOthers)
{
    const MenuTemplate* menu = FindMenuTemplate(Menu::Frame);
    ASSERT_NE(menu, nullptr);
    const std::vector<MenuItemTemplate>& items = menu->popups.at(0).items;
    std::vector<std::string> texts;
    for (const MenuItemTemplate& item : items)
        texts.push_back(item.text != nullptr ? item.text : "-");
    EXPECT_EQ(texts, (std::vector<std::string>{"Exit", "-", "Quiz", "Fifth", "Sub", "Add", "Count"}));
    EXPECT_EQ(items.at(3).command, Command::FifthMode);
}

TEST(FifthModeTest, TheSettingsFileKeepsIt)
{
    AppSettings settings;
    DefaultSettings(settings);
    settings.mode = FifthMode;
    const SettingsImage image = EncodeSettings(settings);
    EXPECT_EQ(image[1], '5');

    AppSession session;
    session.WriteSettingsFile(std::vector<uint8_t>(image.begin(), image.end()));
    int32_t loaded = -1;
    session.Then([&] { loaded = AppSession::App().settings.mode; });
    ASSERT_EQ(session.Run(), 0);
    EXPECT_EQ(loaded, FifthMode);
    EXPECT_EQ(session.SettingsFileBytes().at(1), '5');
}

// Chosen from the menu, practised, and then told by the report and the CSV.
TEST(FifthModeTest, ChosenPractisedAndReported)
{
    AppSession session;
    int32_t chosen = -1;
    int32_t operation = 0;
    session.Click("Action");
    session.Click("Fifth");
    session.Then([&] {
        chosen = AppSession::App().settings.mode;
        operation = Board().problem.operation;
    });
    Answer(session);
    Answer(session, 1);
    ASSERT_EQ(session.Run(), 0);
    EXPECT_EQ(chosen, FifthMode);
    EXPECT_EQ(operation, OpAdd);
    EXPECT_EQ(session.SettingsFileBytes().at(1), '5');

    const std::string history = session.Directory() + "/" + CHistoryStore::FileName;
    std::string problem;
    std::string html;
    ASSERT_TRUE(RenderHistoryReport(history, Now(), html, problem)) << problem;
    EXPECT_NE(html.find("<td>Fifth</td>"), std::string::npos) << "the mode's row of the report";

    CSqliteDb db;
    ASSERT_TRUE(OpenHistoryForReading(history, db, problem)) << problem;
    char* bytes = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&bytes, &size);
    ASSERT_NE(out, nullptr);
    ASSERT_TRUE(WriteAnswersCsv(db, out, problem)) << problem;
    std::fclose(out);
    const std::string csv(bytes, size);
    std::free(bytes);
    EXPECT_NE(csv.find(",practice,,Fifth,1,,"), std::string::npos) << csv;
}

}  // namespace
