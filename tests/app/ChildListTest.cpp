// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list of children: its text and file, a damaged or foreign list, and
// the files each child's id names.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>

#include "app/ChildList.h"
#include "tests/app/ChildrenTestSupport.h"
#include "tests/app/history/HistoryTestSupport.h"

namespace {

using history_test::ReadBytes;
using history_test::TempFolder;
using children_test::WrittenTo;
namespace fs = std::filesystem;

ChildList Family()
{
    ChildList list;
    list.nextId = 5;
    list.children = {{1, 0, ""}, {4, 3, "Ганна Марія"}, {2, 1, "Zoé"}};
    return list;
}

void ExpectSame(const ChildList& a, const ChildList& b)
{
    EXPECT_EQ(a.nextId, b.nextId);
    ASSERT_EQ(a.children.size(), b.children.size());
    for (size_t i = 0; i < a.children.size(); ++i) {
        EXPECT_EQ(a.children[i].id, b.children[i].id) << i;
        EXPECT_EQ(a.children[i].picture, b.children[i].picture) << i;
        EXPECT_EQ(a.children[i].name, b.children[i].name) << i;
    }
}


TEST(ChildListTest, ARoundTripKeepsEveryChildInOrder)
{
    const TempFolder folder;
    std::string problem;
    ASSERT_TRUE(SaveChildList(folder.Path(), Family(), problem)) << problem;
    EXPECT_EQ(ReadBytes(folder.File("Schildren.txt")),
              "Sumbee children 1\nnext 5\nchild 1 0\nchild 4 3 Ганна Марія\nchild 2 1 Zoé\n");
    ChildList loaded;
    EXPECT_EQ(LoadChildList(folder.Path(), loaded, true, stderr), ChildListState::Loaded);
    ExpectSame(loaded, Family());
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(ChildListTest, NoListIsOneChildWithoutAName)
{
    const TempFolder folder;
    ChildList loaded = Family();
    EXPECT_EQ(LoadChildList(folder.Path(), loaded, true, stderr), ChildListState::Missing);
    ExpectSame(loaded, ChildList{});
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST(ChildListTest, TextsThatAreNoWholeListAreRefused)
{
    const std::string head = "Sumbee children 1\nnext 3\n";
    const char* const refused[] = {
        "",
        "Sumbee children 1\nnext 3\nchild 1 0",  // cut short: no newline at the end
        "Sumbee children 1\nnext 3\n",           // no child
        "Sumbee kids 1\nnext 3\nchild 1 0\n",
        "Sumbee children one\nnext 3\nchild 1 0\n",
        "Sumbee children 0\nnext 3\nchild 1 0\n",
        "Sumbee children 1\nnext 1\nchild 1 0\n",  // ids start at 1, so next is above
        "Sumbee children 1\nnext 3\nchild 3 0\n",  // an id not below next
        "Sumbee children 1\nnext 3\nchild 1 0\nchild 1 1 Bo\n",
        "Sumbee children 1\nnext 3\nchild 0 0\n",
        "Sumbee children 1\nnext 3\nchild 01 0\n",
        "Sumbee children 1\nnext 3\nchild 1 4\n",   // pictures 0 to 3
        "Sumbee children 1\nnext 3\nchild 1 -1\n",
        "Sumbee children 1\nnext 3\nchild 1\n",
        "Sumbee children 1\nnext 3\nkid 1 0\n",
        "Sumbee children 1\nnext 3\nchild 1 0  Bo\n",  // a name that is not trimmed
        "Sumbee children 1\nnext 3\nchild 1 0 Bo\nchild 2 0 BO\n",
        "Sumbee children 1\nnext 3\nchild 1 0 Bob€\n",
        "Sumbee children 1\nnext 3\nchild 1 0 Abcdefghijklmnopqrstu\n",
        "Sumbee children 1\r\nnext 3\r\nchild 1 0\r\n",
        "Sumbee children 1\nnext 3\nchild 1 0\n\n",
    };
    for (const char* text : refused) {
        ChildList list = Family();
        bool newer = true;
        EXPECT_FALSE(ParseChildList(text, list, newer)) << text;
        EXPECT_FALSE(newer) << text;
        ExpectSame(list, Family());
    }
    ChildList list;
    bool newer = false;
    EXPECT_FALSE(ParseChildList("Sumbee children 2\nwhatever comes\n", list, newer));
    EXPECT_TRUE(newer);
    EXPECT_TRUE(ParseChildList(head + "child 2 3\nchild 1 0 A b\n", list, newer));
    EXPECT_EQ(list.children[0].id, 2u);
    EXPECT_EQ(list.children[1].name, "A b");
}

TEST(ChildListTest, ADamagedListIsRenamedAsideAndNeverDeleted)
{
    const TempFolder folder;
    const std::string damaged = "Sumbee children 1\nnext 3\nchild 1 0\nchild 2 1 Bo";
    {
        std::ofstream(folder.File("Schildren.txt"), std::ios::binary) << damaged;
    }
    FILE* err = std::tmpfile();
    ChildList loaded = Family();
    EXPECT_EQ(LoadChildList(folder.Path(), loaded, true, err), ChildListState::SetAside);
    ExpectSame(loaded, ChildList{});
    const std::string said = WrittenTo(err);
    std::fclose(err);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("damaged"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(folder.File("Schildren.txt")));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(std::regex_match(names[0], std::regex(R"(Schildren\.txt\.damaged-\d{4}-\d{2}-\d{2})"))) << names[0];
    EXPECT_NE(said.find(names[0]), std::string::npos) << said;
    EXPECT_EQ(ReadBytes(folder.File(names[0])), damaged);

    // A run that may not write leaves the damaged list where it is.
    {
        std::ofstream(folder.File("Schildren.txt"), std::ios::binary) << damaged;
    }
    EXPECT_EQ(LoadChildList(folder.Path(), loaded, false, stderr), ChildListState::Unusable);
    EXPECT_EQ(ReadBytes(folder.File("Schildren.txt")), damaged);
}

TEST(ChildListTest, NoLinkIsFollowedAndANewerListIsLeftAlone)
{
    const TempFolder folder;
    const std::string target = folder.File("elsewhere");
    const std::string listed = FormatChildList(Family());
    {
        std::ofstream(target, std::ios::binary) << listed;
    }
    fs::create_symlink(target, folder.File("Schildren.txt"));
    ChildList loaded;
    EXPECT_EQ(LoadChildList(folder.Path(), loaded, true, stderr), ChildListState::Unusable);
    ExpectSame(loaded, ChildList{});
    std::string problem;
    EXPECT_FALSE(SaveChildList(folder.Path(), ChildList{}, problem));
    EXPECT_FALSE(problem.empty());
    EXPECT_EQ(ReadBytes(target), listed);
    EXPECT_TRUE(fs::is_symlink(folder.File("Schildren.txt")));

    const TempFolder newer;
    const std::string text = "Sumbee children 2\nchild 1 0 Bo\n";
    {
        std::ofstream(newer.File("Schildren.txt"), std::ios::binary) << text;
    }
    EXPECT_EQ(LoadChildList(newer.Path(), loaded, true, stderr), ChildListState::Unusable);
    EXPECT_EQ(ReadBytes(newer.File("Schildren.txt")), text);
}

TEST(ChildListTest, EachChildsFilesAreNamedByTheId)
{
    EXPECT_EQ(ChildSettingsFileName(1), "Sconf.dat");
    EXPECT_EQ(ChildHistoryFileName(1), "Shistory.sqlite");
    EXPECT_EQ(ChildSettingsFileName(12), "Sconf-12.dat");
    EXPECT_EQ(ChildHistoryFileName(12), "Shistory-12.sqlite");

    const TempFolder folder;
    for (const char* name : {"Sconf.dat", "Shistory.sqlite", "Sconf-2.dat", "Shistory-2.sqlite",
                             "Shistory-2.sqlite-wal", "Shistory-2.sqlite.damaged-2026-12-01",
                             "Shistory-2.sqlite-early-100-7", "Shistory-21.sqlite", "Sconf-21.dat"}) {
        std::ofstream(folder.File(name)) << "x";
    }
    std::vector<std::string> files = ChildFilesIn(folder.Path(), 2);
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{folder.File("Sconf-2.dat"), folder.File("Shistory-2.sqlite"),
                                               folder.File("Shistory-2.sqlite-early-100-7"),
                                               folder.File("Shistory-2.sqlite-wal"),
                                               folder.File("Shistory-2.sqlite.damaged-2026-12-01")}));
    EXPECT_EQ(ChildFilesIn(folder.Path(), 1),
              (std::vector<std::string>{folder.File("Sconf.dat"), folder.File("Shistory.sqlite")}));

    // Files a set-aside list left behind are never taken for a new child's.
    ChildList list;
    EXPECT_EQ(FreeChildId(folder.Path(), list), 3u);
    list.nextId = 20;
    EXPECT_EQ(FreeChildId(folder.Path(), list), 20u);
    list.nextId = 21;
    EXPECT_EQ(FreeChildId(folder.Path(), list), 22u);
}

// A run killed at any moment while it writes the list leaves the old list
// or the new one, whole, and never touches the first child's settings.
TEST(ChildListTest, AKillWhileAddingLeavesEveryFileValid)
{
    const TempFolder folder;
    const std::string settings = folder.File("Sconf.dat");
    {
        std::ofstream(settings, std::ios::binary) << std::string("\0" "21111\0\0", 8);
    }
    std::mt19937 random(7);
    size_t longest = 1;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = 0;; ++n) {
                ChildList list;
                LoadChildList(folder.Path(), list, false, stderr);
                const uint32_t id = FreeChildId(folder.Path(), list);
                list.children.push_back(Child{id, 0, "Kid " + std::to_string(round) + "-" + std::to_string(n)});
                list.nextId = id + 1;
                if (list.children.size() > 200)
                    list.children.erase(list.children.begin() + 1);
                std::string problem;
                SaveChildList(folder.Path(), list, problem);
            }
        }
        ::usleep(useconds_t(random() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ChildList loaded;
        const ChildListState state = LoadChildList(folder.Path(), loaded, false, stderr);
        ASSERT_TRUE(state == ChildListState::Loaded || (round == 0 && state == ChildListState::Missing))
            << "round " << round;
        EXPECT_GE(loaded.children.size(), longest) << "round " << round;
        longest = loaded.children.size();
    }
    EXPECT_GT(longest, 1u) << "no add was finished in any round";
    EXPECT_EQ(ReadBytes(settings), std::string("\0" "21111\0\0", 8));
}

}  // namespace
