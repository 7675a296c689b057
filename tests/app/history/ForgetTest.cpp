// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/history/HistoryCommands.h"
#include "app/history/HistoryStore.h"
#include "platform/system/WallClock.h"
#include "tests/app/history/HistoryTestSupport.h"

using namespace history_test;

namespace {

void Record(const std::string& path, int count)
{
    CHistoryStore store;
    ASSERT_EQ(store.Open(path), CHistoryStore::OpenResult::Opened) << store.Problem();
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(store.AddAnswer(Answered(Sum(i % 10, HistoryOperatorPlus, 3), 5)));
}

struct Outcome {
    int exit;
    std::string said;
    std::string complained;
};

Outcome Forget(const std::string& path, const std::string& typed)
{
    FILE* in = ::tmpfile();
    FILE* out = ::tmpfile();
    FILE* err = ::tmpfile();
    std::fputs(typed.c_str(), in);
    std::rewind(in);
    Outcome outcome{ForgetHistory(path, false, in, out, err), {}, {}};
    for (auto [file, text] : {std::pair{out, &outcome.said}, std::pair{err, &outcome.complained}}) {
        std::rewind(file);
        for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
            *text += char(c);
        std::fclose(file);
    }
    std::fclose(in);
    return outcome;
}

// A reader of the history, as a report or export is while it runs, holding
// its snapshot until it is let go.
class Reader {
public:
    explicit Reader(const std::string& path)
    {
        EXPECT_EQ(db.Open(path, SQLITE_OPEN_READWRITE), SQLITE_OK);
        EXPECT_EQ(db.Exec("BEGIN"), SQLITE_OK);
        EXPECT_GT(db.QueryInt("SELECT count(*) FROM answer"), 0);
    }
    void LetGo() { db.Exec("COMMIT"); }

private:
    CSqliteDb db;
};

}  // namespace

// The files kept aside are named in the question and deleted with the rest,
// and so is a journal a killed run left.
TEST(ForgetTest, FilesKeptAsideAreNamedAndForgottenToo)
{
    TempFolder folder;
    const std::string path = folder.File(CHistoryStore::FileName);
    Record(path, 40);
    const std::string day = LocalDate(ReadWallClock());
    const std::string damaged = std::string(CHistoryStore::FileName) + ".damaged-" + day;
    const std::string foreignLog = std::string(CHistoryStore::FileName) + "-wal.foreign-" + day;
    WriteBytes(folder.File(damaged), "answers of an older history");
    WriteBytes(folder.File(damaged + "-wal"), "its log");
    WriteBytes(folder.File(foreignLog), "another history's log");
    WriteBytes(folder.File("Sconf.dat"), "settings");
    // Answers a run killed during an upgrade left for the next run.
    WriteBytes(folder.File(std::string(CHistoryStore::FileName) + "-early-1797508800000-4242"),
               "sumbee-early 1 1797508800000 0\nR 1797508801000 0 1 1 2\n");

    const Outcome refused = Forget(path, "no\n");
    EXPECT_NE(refused.said.find(damaged), std::string::npos) << refused.said;
    EXPECT_NE(refused.said.find(foreignLog), std::string::npos) << refused.said;
    EXPECT_NE(refused.exit, 0);
    EXPECT_TRUE(fs::exists(folder.File(damaged)));

    const Outcome done = Forget(path, "yes\n");
    EXPECT_EQ(done.exit, 0) << done.complained;
    EXPECT_NE(done.said.find("The history is deleted."), std::string::npos);
    EXPECT_EQ(FolderNames(folder.Path()), (std::vector<std::string>{"Sconf.dat", CHistoryStore::FileName}));
    EXPECT_EQ(CountOf(path, "SELECT count(*) FROM answer"), 0);
}

// Forgetting waits for a report that is reading; one that keeps reading
// makes it say so and fail, never claim that the history is gone.
TEST(ForgetTest, ForgettingWaitsForReadersOrSaysWhyNot)
{
    {
        SCOPED_TRACE("a reader that finishes");
        TempFolder folder;
        const std::string path = folder.File(CHistoryStore::FileName);
        Record(path, 3000);
        Reader reader(path);
        std::thread finish([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            reader.LetGo();
        });
        const Outcome done = Forget(path, "yes\n");
        finish.join();
        EXPECT_EQ(done.exit, 0) << done.complained;
        EXPECT_NE(done.said.find("The history is deleted."), std::string::npos);
        EXPECT_EQ(fs::file_size(path + "-wal"), 0u);
        EXPECT_LT(fs::file_size(path), 100u * 1024);
    }
    {
        SCOPED_TRACE("a reader that keeps reading");
        TempFolder folder;
        const std::string path = folder.File(CHistoryStore::FileName);
        Record(path, 3000);
        Reader reader(path);
        const Outcome refused = Forget(path, "yes\n");
        EXPECT_NE(refused.exit, 0);
        EXPECT_EQ(refused.said.find("The history is deleted."), std::string::npos) << refused.said;
        EXPECT_NE(refused.complained.find("still reading"), std::string::npos) << refused.complained;
        EXPECT_EQ(std::count(refused.complained.begin(), refused.complained.end(), '\n'), 1);
    }
}
