// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Who is practising, in whole runs: a run of two children starts on the
// picker, each child practises on their own level and history however often
// they take turns, a killed switch loses nothing of anyone, one child or a
// child chosen on the command line never sees the picker, and the family has
// room for as many children as the picker has buttons.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>

#include "app/history/HistoryCommands.h"
#include "app/history/HistoryRecorder.h"
#include "platform/gfx/Screen.h"
#include "platform/shell/NavigationBar.h"
#include "tests/app/ChildrenTestSupport.h"
#include "tests/ui/BoardSession.h"
#include "ui/ChildPickerDlg.h"

namespace {

using namespace board_session;
using namespace children_test;
namespace fs = std::filesystem;

// Add at Level1 and at Level2, backward entry off.
const char* const AddLevel1 = "00 32 31 31 31 32 00 00";
const char* const AddLevel2 = "00 32 32 31 31 32 00 00";

std::string Text(const char* hex)
{
    const std::vector<uint8_t> bytes = HexBytes(hex);
    return {bytes.begin(), bytes.end()};
}

// The first child (unnamed, "Child 1") and Anna, both at Add Level1.
void TwoChildren(AppSession& session)
{
    session.WriteSettingsFile(HexBytes(AddLevel1));
    ASSERT_EQ(AddChild(session, "Anna"), 0);
    std::ofstream(session.Directory() + "/Sconf-2.dat", std::ios::binary) << Text(AddLevel1);
}

void ExpectPicker()
{
    CChildPickerDlg* picker = AppSession::App().Picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->IsWindowVisible());
    EXPECT_EQ(AppSession::Board(), nullptr);
    ASSERT_EQ(picker->Choices().size(), 2u);
    EXPECT_EQ(picker->Choices()[0].name, "Child 1");
    EXPECT_EQ(picker->Choices()[1].name, "Anna");
    EXPECT_EQ(picker->Choices()[1].pictureId, Picture::ChildPictures[1]);
    // Nothing but a child's picture leaves the picker.
    EXPECT_FALSE(CNavigationBar::Ensure().ShowsBadge());
    EXPECT_FALSE(CNavigationBar::Ensure().ShowsOk());
}

// The board of `name` at `level`, with their picture on the bar.
void ExpectBoard(const std::string& name, int32_t level)
{
    ASSERT_NE(AppSession::Board(), nullptr);
    EXPECT_EQ(AppSession::App().settings.level, level) << name;
    const CChildPickerDlg* picker = AppSession::App().Picker();
    EXPECT_TRUE(picker == nullptr || !picker->IsWindowVisible());
    EXPECT_TRUE(CNavigationBar::Ensure().ShowsBadge());
    EXPECT_NE(CNavigationBar::Ensure().AutomationDescription().find("badge \"" + name + "\""), std::string::npos);
}

TEST(ChildPickerSessionTest, TwoChildrenTakeTurnsEachOnTheirOwnLevelAndHistory)
{
    AppSession session;
    TwoChildren(session);
    const std::string folder = session.Directory();
    session.Then(ExpectPicker);
    session.Script("click \"Anna\"");
    session.Then([] { ExpectBoard("Anna", 0); });
    for (int i = 0; i < 8; ++i)
        Answer(session);
    session.Then([] { ExpectBoard("Anna", 1); });
    // Back to the picker by her picture: her answers are in her history at
    // once, and her settings hold her new level.
    session.Script("click \"Anna\"");
    session.Then([folder] {
        ExpectPicker();
        EXPECT_EQ(AnswersIn(folder + "/Shistory-2.sqlite"), 8);
        EXPECT_EQ(Bytes(folder + "/Sconf-2.dat"), Text(AddLevel2));
    });
    // A tap on the first child's picture works as the click does.
    session.Then([&session] {
        const CChildPickerDlg* picker = AppSession::App().Picker();
        const CPoint origin = picker->ClientToScreen(CPoint{0, 0});
        const CPoint centre = picker->ButtonRect(0).Center();
        std::vector<InputEvent> events;
        AddTap(events, {origin.x + centre.x, origin.y + centre.y});
        session.Backend().PushInputFront(events);
    });
    session.Then([] { ExpectBoard("Child 1", 0); });
    Answer(session);
    session.Script("click \"Child 1\"\nclick \"Anna\"");
    session.Then([] { ExpectBoard("Anna", 1); });
    Answer(session);
    EXPECT_EQ(session.Run(), 0);

    EXPECT_EQ(session.SettingsFileBytes(), HexBytes(AddLevel1));
    EXPECT_EQ(Bytes(folder + "/Sconf-2.dat"), Text(AddLevel2));
    EXPECT_EQ(AnswersIn(folder + "/Shistory.sqlite"), 1);
    EXPECT_EQ(AnswersIn(folder + "/Shistory-2.sqlite"), 9);

    // The next run starts on the picker again, each child where they were;
    // in kiosk mode too, and the way back to it needs no grown-up.
    session.SetKiosk(true);
    session.Then(ExpectPicker);
    session.Script("click \"Anna\"");
    session.Then([] { ExpectBoard("Anna", 1); });
    session.Script("click \"Anna\"");
    session.Then(ExpectPicker);
    session.Script("click \"Child 1\"");
    session.Then([] { ExpectBoard("Child 1", 0); });
    EXPECT_EQ(session.Run(), 0);
}

TEST(ChildPickerSessionTest, OneChildOrAChosenChildStartsOnTheBoard)
{
    AppSession session;
    session.WriteSettingsFile(HexBytes(AddLevel2));
    CTrainerApp& app = AppSession::App();
    app.SetSettingsDirectory(session.Directory());
    ASSERT_EQ(app.ChooseChildTask(""), 0);
    session.Then([] {
        EXPECT_EQ(AppSession::App().Picker(), nullptr);
        ASSERT_NE(AppSession::Board(), nullptr);
        EXPECT_EQ(AppSession::App().settings.level, 1);
        EXPECT_FALSE(CNavigationBar::Ensure().ShowsBadge());
    });
    EXPECT_EQ(session.Run(), 0);
    EXPECT_FALSE(fs::exists(session.Directory() + "/Schildren.txt"));

    // --child Anna: straight to her board, her picture on the bar.
    ASSERT_EQ(AddChild(session, "Anna"), 0);
    app.SetSettingsDirectory(session.Directory());
    ASSERT_EQ(app.ChooseChildTask("anna"), 0);
    session.Then([] {
        EXPECT_EQ(AppSession::App().Picker(), nullptr);
        ExpectBoard("Anna", 0);
    });
    EXPECT_EQ(session.Run(), 0);
}

TEST(ChildPickerSessionTest, TheFamilyHasRoomForAsManyChildrenAsThePickerHasButtons)
{
    AppSession session;
    for (size_t n = 1; n < CChildPickerDlg::MostChoices; ++n)
        ASSERT_EQ(AddChild(session, "Kid " + std::to_string(n)), 0);
    const std::string before = Bytes(session.Directory() + "/Schildren.txt");
    EXPECT_EQ(AddChild(session, "One too many"), 1);
    EXPECT_EQ(Bytes(session.Directory() + "/Schildren.txt"), before);
    EXPECT_EQ(AppSession::App().children.children.size(), CChildPickerDlg::MostChoices);

    // Every child's button lies on the screen, apart from the others and
    // large enough for a small finger.
    session.Then([] {
        const CChildPickerDlg* picker = AppSession::App().Picker();
        ASSERT_NE(picker, nullptr);
        std::vector<AutomationItem> items;
        picker->CollectAutomationItems(items);
        ASSERT_EQ(items.size(), CChildPickerDlg::MostChoices);
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_GE(items[i].screenRect.Width(), 100) << i;
            EXPECT_GE(items[i].screenRect.Height(), 100) << i;
            EXPECT_GE(items[i].screenRect.top, Screen::NavigationBarHeight) << i;
            EXPECT_LE(items[i].screenRect.bottom, Screen::Height) << i;
            for (size_t j = 0; j < i; ++j)
                EXPECT_TRUE(items[i].screenRect.Intersect(items[j].screenRect).IsEmpty()) << i << " " << j;
        }
    });
    EXPECT_EQ(session.Run(), 0);
}

// Two children take turns over and over while the run is killed at any
// moment: the list always loads, every settings file is whole, and each
// history opens with at least every answer it had before the kill.
TEST(ChildPickerSessionTest, KillsWhileSwitchingChildrenLoseNothingOfAnyChild)
{
    AppSession session;
    TwoChildren(session);
    const std::string folder = session.Directory();
    const std::vector<std::string> histories = {"Shistory.sqlite", "Shistory-2.sqlite"};
    std::map<std::string, long> answers = {{histories[0], 0}, {histories[1], 0}};
    std::mt19937 random(31);
    long grown = 0;
    for (int round = 0; round < 30; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int turn = 0; turn < 400; ++turn) {
                // Each round starts with the other child, so both practise
                // however early the kills come.
                const std::string name = (turn + round) % 2 == 0 ? "Anna" : "Child 1";
                session.Script("click \"" + name + "\"");
                Answer(session);
                Answer(session, 1);
                session.Script("click \"" + name + "\"");
            }
            session.Run();
            // Leaves the folder to the test, which its destructor would remove.
            ::_exit(0);
        }
        ::usleep(useconds_t(5000 + random() % 40000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ChildList list;
        ASSERT_EQ(LoadChildList(folder, list, false, stderr), ChildListState::Loaded) << "round " << round;
        ASSERT_EQ(list.children.size(), 2u);
        for (const Child& listed : list.children) {
            const std::string settings = Bytes(folder + "/" + ChildSettingsFileName(listed.id));
            EXPECT_TRUE(settings == Text(AddLevel1) || settings == Text(AddLevel2))
                << ChildSettingsFileName(listed.id) << " in round " << round;
        }
        for (const std::string& history : histories) {
            // Opened first as the next run opens it, which takes in what the
            // killed run's journal and log hold.
            CHistoryRecorder opened;
            opened.Start(folder + "/" + history, false);
            opened.Stop();
            const long now = AnswersIn(folder + "/" + history);
            ASSERT_GE(now, answers[history]) << history << " in round " << round;
            grown += now - answers[history];
            answers[history] = now;
        }
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.find("-3"), std::string::npos) << name << " in round " << round;
        }
    }
    // The children did answer between the kills, both of them.
    EXPECT_GT(grown, 0);
    EXPECT_GT(answers[histories[0]], 0);
    EXPECT_GT(answers[histories[1]], 0);
}

}  // namespace
