// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Children of one family in whole runs: one child changes nothing in the
// folder, two children each keep their own settings and history, and a
// removal asks first and leaves the other child's files as they were.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>

#include "app/history/HistoryCommands.h"
#include "platform/system/File.h"
#include "platform/system/UserFolders.h"
#include "tests/app/ChildrenTestSupport.h"
#include "tests/ui/BoardSession.h"
#include "ui/ChildPickerDlg.h"

namespace {

using namespace board_session;
using namespace children_test;
namespace fs = std::filesystem;

// Add at Level1, backward entry off.
const char* const AddLevel1 = "00 32 31 31 31 32 00 00";
const char* const AddLevel2 = "00 32 32 31 31 32 00 00";

std::set<std::string> FilesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
}

// Answers that raise the level from Level1 to Level2.
void RaiseLevel(AppSession& session)
{
    for (int i = 0; i < 8; ++i)
        Answer(session);
}

int Choose(AppSession& session, const std::string& child)
{
    CTrainerApp& app = AppSession::App();
    app.SetSettingsDirectory(session.Directory());
    return app.ChooseChildTask(child);
}

TEST(ChildrenSessionTest, OneChildWritesNoNewFile)
{
    AppSession session;
    session.WriteSettingsFile(HexBytes(AddLevel1));
    // What the host does before every run, and a listing, write nothing.
    ASSERT_EQ(Choose(session, ""), 0);
    FILE* out = std::tmpfile();
    EXPECT_EQ(AppSession::App().ListChildrenTask(out), 0);
    EXPECT_EQ(WrittenTo(out), "1\tChild 1\t0\n");
    std::fclose(out);
    RaiseLevel(session);
    EXPECT_EQ(session.Run(), 0);
    EXPECT_EQ(session.SettingsFileBytes(), HexBytes(AddLevel2));
    for (const std::string& name : FilesIn(session.Directory())) {
        EXPECT_EQ(name.rfind("Shistory.sqlite", 0) == 0 || name == "Sconf.dat", true) << name;
    }
    EXPECT_EQ(FilesIn(session.Directory()).count("Shistory.sqlite"), 1u);
}

// Where the histories have a folder of their own (the web), a history left
// there by a child no list names any more keeps its id from a new child.
TEST(ChildrenSessionTest, AHistoryInTheHostsHistoryFolderKeepsItsIdFromANewChild)
{
    AppSession session;
    const std::string histories = session.Directory() + "/histories";
    fs::create_directory(histories);
    WriteFile(histories + "/Shistory-2.sqlite", {1, 2, 3});
    WriteFile(histories + "/Shistory-3.sqlite-journal", {1});
    SetLateFolder(histories);
    const int code = AddChild(session, "Anna");
    SetLateFolder("");
    ASSERT_EQ(code, 0);
    EXPECT_EQ(Bytes(session.Directory() + "/Schildren.txt"), "Sumbee children 1\nnext 5\nchild 1 0\nchild 4 1 Anna\n");
}

TEST(ChildrenSessionTest, TwoChildrenEachKeepTheirOwnLevelAndHistory)
{
    AppSession session;
    session.WriteSettingsFile(HexBytes(AddLevel1));
    ASSERT_EQ(AddChild(session, "Ганна"), 0);
    WriteFile(session.Directory() + "/Sconf-2.dat", HexBytes(AddLevel1));

    // Ганна raises her level; the first child's settings stay as they were.
    ASSERT_EQ(Choose(session, "ганна"), 0);
    RaiseLevel(session);
    EXPECT_EQ(session.Run(), 0);
    const std::vector<uint8_t> level2 = HexBytes(AddLevel2);
    EXPECT_EQ(Bytes(session.Directory() + "/Sconf-2.dat"), std::string(level2.begin(), level2.end()));
    EXPECT_EQ(session.SettingsFileBytes(), HexBytes(AddLevel1));
    EXPECT_TRUE(fs::exists(session.Directory() + "/Shistory-2.sqlite"));
    EXPECT_FALSE(fs::exists(session.Directory() + "/Shistory.sqlite"));

    // The first child, by number, starts at their own Level1 and answers once.
    ASSERT_EQ(Choose(session, "1"), 0);
    session.Then([] { EXPECT_EQ(AppSession::App().settings.level, 0); });
    Answer(session);
    EXPECT_EQ(session.Run(), 0);
    EXPECT_EQ(session.SettingsFileBytes(), HexBytes(AddLevel1));
    EXPECT_TRUE(fs::exists(session.Directory() + "/Shistory.sqlite"));

    // Each history holds that child's answers alone.
    const auto rows = [&](const std::string& history) {
        const std::string csv = session.Directory() + "/answers.csv";
        EXPECT_EQ(ExportHistoryCsv(session.Directory() + "/" + history, csv, stderr), 0);
        const std::string text = Bytes(csv);
        return std::count(text.begin(), text.end(), '\n') - 1;
    };
    EXPECT_EQ(rows("Shistory-2.sqlite"), 8);
    EXPECT_EQ(rows("Shistory.sqlite"), 1);
}

TEST(ChildrenSessionTest, RemovalAsksAndLeavesTheOtherChildAlone)
{
    AppSession session;
    session.WriteSettingsFile(HexBytes(AddLevel1));
    Answer(session);
    ASSERT_EQ(session.Run(), 0);
    ASSERT_EQ(AddChild(session, "Bo"), 0);
    ASSERT_EQ(Choose(session, "Bo"), 0);
    Answer(session);
    ASSERT_EQ(session.Run(), 0);
    ASSERT_TRUE(fs::exists(session.Directory() + "/Shistory-2.sqlite"));

    std::map<std::string, std::string> firstChilds;
    for (const std::string& name : FilesIn(session.Directory())) {
        if (name == "Sconf.dat" || name.rfind("Shistory.sqlite", 0) == 0)
            firstChilds[name] = Bytes(session.Directory() + "/" + name);
    }
    CTrainerApp& app = AppSession::App();
    const auto remove = [&](const std::string& name, const char* answer, std::string& said) {
        FILE* in = std::tmpfile();
        std::fputs(answer, in);
        std::rewind(in);
        FILE* out = std::tmpfile();
        app.SetSettingsDirectory(session.Directory());
        const int code = app.RemoveChildTask(name, false, in, out);
        said = WrittenTo(out);
        std::fclose(in);
        std::fclose(out);
        return code;
    };
    std::string said;
    EXPECT_EQ(remove("BO", "no\n", said), 1);
    EXPECT_NE(said.find(session.Directory() + "/Sconf-2.dat"), std::string::npos) << said;
    EXPECT_NE(said.find(session.Directory() + "/Shistory-2.sqlite"), std::string::npos) << said;
    EXPECT_NE(said.find("Nothing was removed."), std::string::npos) << said;
    EXPECT_TRUE(fs::exists(session.Directory() + "/Sconf-2.dat"));

    EXPECT_EQ(remove("2", "yes\n", said), 0);
    EXPECT_NE(said.find("Bo is removed."), std::string::npos) << said;
    for (const std::string& name : FilesIn(session.Directory()))
        EXPECT_EQ(name.find("-2."), std::string::npos) << name << " was left";
    for (const auto& [name, bytes] : firstChilds)
        EXPECT_EQ(Bytes(session.Directory() + "/" + name), bytes) << name;
    FILE* out = std::tmpfile();
    app.ListChildrenTask(out);
    EXPECT_EQ(WrittenTo(out), "1\tChild 1\t0\n");
    std::fclose(out);
    // The last child stays.
    EXPECT_EQ(remove("1", "yes\n", said), 1);
    EXPECT_TRUE(fs::exists(session.SettingsPath()));
}

// Children are added and removed by the tasks, and the run is killed at any
// moment, many times: the list always loads, and the two children who stay
// keep every byte of their files.
TEST(ChildrenSessionTest, KillsWhileAddingAndRemovingLoseNothingOfAnotherChild)
{
    AppSession session;
    session.WriteSettingsFile(HexBytes(AddLevel1));
    ASSERT_EQ(AddChild(session, "Bo"), 0);
    const std::string folder = session.Directory();
    WriteFile(folder + "/Sconf-2.dat", HexBytes(AddLevel2));
    ASSERT_EQ(Choose(session, "Bo"), 0);
    Answer(session);
    ASSERT_EQ(session.Run(), 0);
    std::map<std::string, std::string> kept;
    for (const std::string& name : FilesIn(folder)) {
        if (name != "Schildren.txt")
            kept[name] = Bytes(folder + "/" + name);
    }
    ASSERT_TRUE(kept.count("Shistory-2.sqlite"));

    std::mt19937 random(11);
    uint32_t nextId = 0;
    for (int round = 0; round < 30; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CTrainerApp& app = AppSession::App();
            std::FILE* out = std::fopen("/dev/null", "w");
            for (int n = 0;; ++n) {
                const std::string name = "Kid " + std::to_string(round) + " " + std::to_string(n);
                app.SetSettingsDirectory(folder);
                app.AddChildTask(name, out);
                // The new child's own settings, made as their first run makes them.
                if (const Child* added = CTrainerApp::FindChild(app.children, name)) {
                    const std::vector<uint8_t> bytes = HexBytes(AddLevel1);
                    CFile file;
                    file.CreateWith(folder + "/" + ChildSettingsFileName(added->id), bytes.data(), bytes.size());
                }
                if (app.children.children.size() >= CChildPickerDlg::MostChoices) {
                    app.SetSettingsDirectory(folder);
                    const std::string leaving = app.children.children[2].name;
                    app.RemoveChildTask(leaving, true, stdin, out);
                }
            }
        }
        ::usleep(useconds_t(random() % 30000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ChildList list;
        ASSERT_EQ(LoadChildList(folder, list, false, stderr), ChildListState::Loaded) << "round " << round;
        ASSERT_GE(list.children.size(), 2u);
        EXPECT_EQ(list.children[0].id, 1u);
        EXPECT_EQ(list.children[1].name, "Bo");
        nextId = list.nextId;
        for (const auto& [name, bytes] : kept)
            ASSERT_EQ(Bytes(folder + "/" + name), bytes) << name << " in round " << round;
        // Every listed child's settings are whole where they were made.
        for (const Child& listed : list.children) {
            const std::string settings = folder + "/" + ChildSettingsFileName(listed.id);
            if (fs::exists(settings)) {
                EXPECT_EQ(Bytes(settings).size(), 8u) << settings;
            }
        }
    }
    // Children were added, and so removed, in the rounds.
    EXPECT_GT(nextId, 8u);
}

}  // namespace
