// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/HistoryStore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <csignal>

#include "app/history/HistorySchema.h"
#include "platform/system/WallClock.h"
#include "tests/app/history/HistoryTestSupport.h"
#include "tests/app/history/SqliteFileHooks.h"

using namespace history_test;

namespace {

std::string Today() { return LocalDate(ReadWallClock()); }

// A file some other program made with SQLite.
void WriteForeignDatabase(const std::string& path)
{
    CSqliteDb db;
    ASSERT_EQ(db.Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), SQLITE_OK);
    ASSERT_EQ(db.Exec("CREATE TABLE recipes(name TEXT); INSERT INTO recipes VALUES('bread');"), SQLITE_OK);
}

// A history of ours whose later pages were overwritten: the header still
// reads, the tables do not.
void WriteDamagedHistory(const std::string& path)
{
    {
        CHistoryStore store;
        ASSERT_EQ(store.Open(path), CHistoryStore::OpenResult::Opened);
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(store.AddAnswer(Answered(Sum(i % 10, HistoryOperatorPlus, 3), 5)));
    }
    std::string bytes = ReadBytes(path);
    ASSERT_GT(bytes.size(), 8192u);
    for (size_t i = 4096; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    WriteBytes(path, bytes);
}

}  // namespace

// Whatever is in the way is kept under a dated name in the same folder, and
// a new history begins beside it.
TEST(HistoryStoreTest, FilesThatAreNotAHistoryAreKeptAside)
{
    struct Case {
        const char* name;
        void (*write)(const std::string&);
        const char* reason;
    };
    const Case cases[] = {
        {"random bytes", [](const std::string& p) { WriteBytes(p, std::string(3000, '\x5a') + "not sqlite"); },
         "damaged"},
        {"another program's database", WriteForeignDatabase, "not-sumbee"},
        {"a history with damaged pages", WriteDamagedHistory, "damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.File(CHistoryStore::FileName);
        c.write(path);
        const std::string before = ReadBytes(path);

        CHistoryStore store;
        ASSERT_EQ(store.Open(path), CHistoryStore::OpenResult::Opened) << store.Problem();
        const std::string kept = path + "." + c.reason + "-" + Today();
        EXPECT_EQ(store.Kept(), kept);
        EXPECT_EQ(ReadBytes(kept), before);
        EXPECT_TRUE(store.AddAnswer(Answered(Sum(2, HistoryOperatorPlus, 3), 5)));
        store.Close();
        EXPECT_EQ(CountOf(path, "SELECT count(*) FROM answer"), 1);
        EXPECT_EQ(IntegrityOf(path), "ok");
    }
}

TEST(HistoryStoreTest, AsideNamesNeverReplaceAKeptFile)
{
    TempFolder folder;
    const std::string path = folder.File("h");
    EXPECT_EQ(CHistoryStore::AsideName(path, "damaged", "2026-12-17"), path + ".damaged-2026-12-17");
    WriteBytes(path + ".damaged-2026-12-17", "one");
    WriteBytes(path + ".damaged-2026-12-17-2", "two");
    EXPECT_EQ(CHistoryStore::AsideName(path, "damaged", "2026-12-17"), path + ".damaged-2026-12-17-3");
}

TEST(HistoryStoreTest, ANewerHistoryIsLeftUntouched)
{
    TempFolder folder;
    const std::string path = folder.File(CHistoryStore::FileName);
    {
        CHistoryStore store;
        ASSERT_EQ(store.Open(path), CHistoryStore::OpenResult::Opened);
        ASSERT_TRUE(store.AddAnswer(Answered(Sum(2, HistoryOperatorPlus, 3), 5)));
        store.Close();
        CSqliteDb db;
        ASSERT_EQ(db.Open(path, SQLITE_OPEN_READWRITE), SQLITE_OK);
        ASSERT_EQ(db.Exec("PRAGMA user_version = 9"), SQLITE_OK);
    }
    const std::string before = ReadBytes(path);
    CHistoryStore store;
    EXPECT_EQ(store.Open(path), CHistoryStore::OpenResult::Newer);
    EXPECT_FALSE(store.IsOpen());
    EXPECT_FALSE(store.AddAnswer(Answered(Sum(1, HistoryOperatorPlus, 1), 2)));
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{CHistoryStore::FileName});
}

TEST(HistoryStoreTest, LinksAndOtherKindsOfFileAreRefusedAndLeftAlone)
{
    TempFolder folder;
    const std::string path = folder.File(CHistoryStore::FileName);
    const std::string target = folder.File("elsewhere");
    WriteBytes(target, "someone's file");
    fs::create_symlink(target, path);
    CHistoryStore store;
    EXPECT_EQ(store.Open(path), CHistoryStore::OpenResult::Refused);
    EXPECT_EQ(ReadBytes(target), "someone's file");

    // A link where the write-ahead log would go is refused too.
    fs::remove(path);
    fs::create_symlink(target, path + "-wal");
    EXPECT_EQ(store.Open(path), CHistoryStore::OpenResult::Refused);
    EXPECT_EQ(ReadBytes(target), "someone's file");

    fs::remove(path + "-wal");
    fs::create_directory(path);
    EXPECT_EQ(store.Open(path), CHistoryStore::OpenResult::Refused);
    EXPECT_TRUE(fs::is_directory(path));
}

TEST(HistoryStoreTest, AFolderThatCannotBeWrittenGivesNoHistory)
{
    TempFolder folder;
    // Permissions do not bind the superuser; /proc takes no new files from anyone.
    std::string readOnly = folder.Path();
    if (::geteuid() == 0)
        readOnly = "/proc";
    else
        fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    CHistoryStore store;
    EXPECT_EQ(store.Open(readOnly + "/" + CHistoryStore::FileName), CHistoryStore::OpenResult::Failed);
    EXPECT_FALSE(store.Problem().empty());
    EXPECT_FALSE(fs::exists(readOnly + "/" + CHistoryStore::FileName));
}

// A version 1 history (before the running totals) with answers in it is
// brought to the current version, and its totals come out as if they had
// been kept from the start.
TEST(HistoryStoreTest, AnOlderHistoryIsUpgradedWithItsTotals)
{
    TempFolder folder;
    const std::string older = folder.File("older.sqlite");
    const std::string current = folder.File("current.sqlite");
    const HistoryAnswer answers[] = {
        Answered(Sum(3, HistoryOperatorPlus, 4), 7, 1500, At(-2)),
        Answered(Sum(3, HistoryOperatorPlus, 4), 8, 3500, At(-2)),
        Answered(Sum(9, HistoryOperatorMinus, 5, 2, 1), 4, 900, At(-1)),
        Answered(Sum(6, HistoryOperatorPlus, 5), 11, 1200, At(-1)),
        Answered(Sum(40, HistoryOperatorPlus, 17, 1, 2), 57, 4200, At(0)),
        Answered(Sum(40, HistoryOperatorPlus, 17, 1, 2), 50, 200000, At(0)),
    };
    {
        CSqliteDb db;
        ASSERT_EQ(db.Open(older, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), SQLITE_OK);
        std::string error;
        ASSERT_TRUE(HistorySchema::Upgrade(db, 1, error)) << error;
        EXPECT_EQ(db.QueryInt("PRAGMA user_version"), 1);
        EXPECT_EQ(db.QueryInt("SELECT count(*) FROM sqlite_schema WHERE name = 'day_total'"), 0);
    }
    CHistoryStore upgraded;
    CHistoryStore fresh;
    // Version 1's answer table is the current one's: the same store writes both.
    {
        CSqliteDb db;
        ASSERT_EQ(db.Open(older, SQLITE_OPEN_READWRITE), SQLITE_OK);
        for (const HistoryAnswer& a : answers) {
            const HistoryProblem& p = a.problem;
            const std::string sql =
                "INSERT INTO answer(at_ms, offset_min, mode, level, op1, operator, op2, expected, given, is_right, "
                "try, ms) VALUES(" +
                std::to_string(a.at.utcMs) + ",0," + std::to_string(p.mode) + "," + std::to_string(p.level) + "," +
                std::to_string(p.op1) + "," + std::to_string(p.operatorSign) + "," + std::to_string(p.op2) + "," +
                std::to_string(p.expected) + "," + std::to_string(a.given) + "," + (a.right ? "1" : "0") + ",1," +
                std::to_string(a.milliseconds) + ")";
            ASSERT_EQ(db.Exec(sql.c_str()), SQLITE_OK) << db.Error();
        }
    }
    ASSERT_EQ(upgraded.Open(older), CHistoryStore::OpenResult::Opened) << upgraded.Problem();
    ASSERT_EQ(fresh.Open(current), CHistoryStore::OpenResult::Opened);
    for (const HistoryAnswer& a : answers)
        ASSERT_TRUE(fresh.AddAnswer(a));
    upgraded.Close();
    fresh.Close();
    EXPECT_EQ(CountOf(older, "PRAGMA user_version"), HistorySchema::CurrentVersion);
    EXPECT_EQ(CountOf(older, "SELECT answers FROM fact_total WHERE operator = 1 AND a = 6 AND b = 5"), 1);
    const char* totals[] = {
        "SELECT group_concat(day || ':' || answers || ':' || right_count || ':' || ms_total) FROM day_total",
        "SELECT group_concat(mode || ':' || level || ':' || answers || ':' || right_count) FROM mode_level_total",
        "SELECT group_concat(mode || ':' || level || ':' || band || ':' || answers) FROM answer_time",
        "SELECT group_concat(operator || ':' || a || ':' || b || ':' || answers || ':' || right_ms_total) FROM fact_total",
        "SELECT group_concat(op1 || ':' || given || ':' || misses) FROM miss_total",
    };
    for (const char* sql : totals) {
        CSqliteDb a, b;
        ASSERT_EQ(a.Open(older, SQLITE_OPEN_READONLY), SQLITE_OK);
        ASSERT_EQ(b.Open(current, SQLITE_OPEN_READONLY), SQLITE_OK);
        CSqliteStatement left(a.Handle(), sql), right(b.Handle(), sql);
        ASSERT_EQ(left.Step(), SQLITE_ROW);
        ASSERT_EQ(right.Step(), SQLITE_ROW);
        EXPECT_FALSE(left.Text(0).empty()) << sql;
        EXPECT_EQ(left.Text(0), right.Text(0)) << sql;
    }
}

// A full disk (a file size limit in a child process stands for it): the
// writes that do not fit fail, the ones before them stay, and the file is
// still a sound database.
TEST(HistoryStoreTest, AFullDiskFailsTheWriteAndKeepsTheFileSound)
{
    TempFolder folder;
    const std::string path = folder.File(CHistoryStore::FileName);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::signal(SIGXFSZ, SIG_IGN);
        CHistoryStore store;
        if (store.Open(path) != CHistoryStore::OpenResult::Opened)
            ::_exit(2);
        // Room for a few dozen answers beyond the files' present size (each
        // commit adds its changed pages, some 24 KiB, to the log).
        std::error_code error;
        const rlim_t size = std::max(fs::file_size(path, error), fs::file_size(path + "-wal", error)) + 1024 * 1024;
        const rlimit limit{size, size};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        int32_t written = 0;
        while (written < 100000 && store.AddAnswer(Answered(Sum(written % 10, HistoryOperatorPlus, 1), 0)))
            ++written;
        const bool failed = written < 100000 && !store.Problem().empty();
        (void)!::write(pipeEnds[1], &written, sizeof written);
        ::_exit(failed ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    int32_t written = -1;
    EXPECT_EQ(::read(pipeEnds[0], &written, sizeof written), ssize_t(sizeof written));
    ::close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the writes did not fail as the disk filled";
    EXPECT_GT(written, 10);
    EXPECT_EQ(IntegrityOf(path), "ok");
    EXPECT_EQ(CountOf(path, "SELECT count(*) FROM answer"), written);
    EXPECT_EQ(CountOf(path, "SELECT sum(answers) FROM mode_level_total"), written);
}

TEST(HistoryStoreTest, ForgettingLeavesAnEmptyHistoryThatGoesOn)
{
    TempFolder folder;
    const std::string path = folder.File(CHistoryStore::FileName);
    CHistoryStore store;
    ASSERT_EQ(store.Open(path), CHistoryStore::OpenResult::Opened);
    ASSERT_TRUE(store.BeginSession(At(0)));
    ASSERT_TRUE(store.StartQuiz({At(0), 1, 1, 5, 2}));
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(store.AddAnswer(Answered(Sum(i % 10, HistoryOperatorPlus, 2), 77)));
    ASSERT_TRUE(store.AddLevelRaise({At(0), 1, 1, 2}));
    ASSERT_TRUE(store.Forget()) << store.Problem();
    for (const char* table : {"answer", "session", "quiz", "level_raise", "day_total", "mode_level_total",
                              "answer_time", "fact_total", "miss_total"}) {
        CSqliteStatement count(store.Handle(), ("SELECT count(*) FROM " + std::string(table)).c_str());
        ASSERT_EQ(count.Step(), SQLITE_ROW);
        EXPECT_EQ(count.Int(0), 0) << table;
    }
    EXPECT_TRUE(store.AddAnswer(Answered(Sum(1, HistoryOperatorPlus, 2), 3)));
}

// The log is synced away from the writing thread, at least once a second
// while answers arrive and at most about once a second.
TEST(HistoryStoreTest, TheLogIsSyncedOnceASecondWhileAnswersArrive)
{
    TempFolder folder;
    CHistoryStore store;
    ASSERT_EQ(store.Open(folder.File(CHistoryStore::FileName)), CHistoryStore::OpenResult::Opened);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; std::chrono::steady_clock::now() - start < std::chrono::milliseconds(2500); ++i) {
        ASSERT_TRUE(store.AddAnswer(Answered(Sum(i % 10, HistoryOperatorPlus, 2), 3)));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));  // the last second's sync
    EXPECT_GE(store.LogSyncs(), 3);
    EXPECT_LE(store.LogSyncs(), 5);
}

// After the log thread's checkpoint has copied the whole log into the file,
// the log begins anew on that thread, with the sync SQLite makes of its new
// header; the next answer's commit on the writing thread then syncs nothing.
TEST(HistoryStoreTest, TheLogBeginsAnewAwayFromTheWritingThread)
{
    TempFolder folder;
    const std::string path = folder.File(CHistoryStore::FileName);
    const std::thread::id writer = std::this_thread::get_id();
    std::atomic<int> writerSyncs{0};
    CSqliteFileHooks hooks([&](FileEvent event) {
        if (std::this_thread::get_id() == writer && (event == FileEvent::LogSync || event == FileEvent::DatabaseSync))
            ++writerSyncs;
    });
    CHistoryStore store;
    ASSERT_EQ(store.Open(path), CHistoryStore::OpenResult::Opened);
    const auto salt = [&] {
        const std::string header = ReadBytes(path + "-wal").substr(0, 24);
        return header.size() == 24 ? header.substr(16) : std::string();
    };
    // More pages than make the log thread checkpoint. The log's salt is
    // taken before them: on a slow machine the checkpoint, and the new log,
    // may come while they are still being written.
    ASSERT_TRUE(store.AddAnswer(Answered(Sum(0, HistoryOperatorPlus, 0), 3)));
    const std::string before = salt();
    for (int i = 1; i < 400; ++i)
        ASSERT_TRUE(store.AddAnswer(Answered(Sum(i % 10, HistoryOperatorPlus, i % 7), 3)));
    const auto start = std::chrono::steady_clock::now();
    while (salt() == before && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_NE(salt(), before) << "the log was not begun anew after the checkpoint";
    writerSyncs = 0;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(store.AddAnswer(Answered(Sum(1, HistoryOperatorPlus, 1), 2)));
    EXPECT_EQ(writerSyncs, 0);
    store.Close();
    EXPECT_EQ(CountOf(path, "SELECT count(*) FROM answer"), 403);
}
