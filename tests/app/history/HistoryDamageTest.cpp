// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "app/history/HistoryCommands.h"
#include "app/history/HistoryRecorder.h"
#include "app/history/HistoryStore.h"
#include "platform/system/WallClock.h"
#include "tests/app/history/HistoryTestSupport.h"
#include "tests/app/history/SqliteFileHooks.h"
#include "tests/support/FullDisk.h"

using namespace history_test;

namespace {

std::string Today() { return LocalDate(ReadWallClock()); }

// Records `count` answers of practice `mode` and closes the history.
void Record(const std::string& path, int count, int32_t mode = 1)
{
    CHistoryStore store;
    ASSERT_EQ(store.Open(path), CHistoryStore::OpenResult::Opened) << store.Problem();
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(store.AddAnswer(Answered(Sum(i % 10, HistoryOperatorPlus, 3, mode), 5)));
}

// Records `count` answers and ends the process as a kill would, leaving the
// log and the tie as they were.
void RecordAndDie(const std::string& path, int count, int32_t mode = 1)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CHistoryStore store;
        if (store.Open(path) != CHistoryStore::OpenResult::Opened)
            ::_exit(2);
        for (int i = 0; i < count; ++i)
            if (!store.AddAnswer(Answered(Sum(i % 10, HistoryOperatorPlus, 3, mode), 5)))
                ::_exit(3);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_GT(fs::file_size(path + "-wal"), 0u);
}

// What --report and --export-csv say, and their exit codes.
struct TaskOutcome {
    int reportExit;
    int exportExit;
    std::string said;
};

TaskOutcome RunReadingTasks(const TempFolder& folder, const std::string& path)
{
    testing::internal::CaptureStderr();
    TaskOutcome outcome{};
    outcome.reportExit = WriteHistoryReport(path, folder.File("report.html"), At(0), stderr);
    outcome.exportExit = ExportHistoryCsv(path, folder.File("answers.csv"), stderr);
    outcome.said = testing::internal::GetCapturedStderr();
    return outcome;
}

}  // namespace

// A page in the middle of the file overwritten: the last page of every table
// still reads, so only a check of the whole file finds it. The report and the
// export refuse it in a sentence; the store keeps it aside and begins anew;
// the next report names the file kept aside.
TEST(HistoryDamageTest, DamageInAMiddlePageIsNoticed)
{
    TempFolder folder;
    const std::string path = folder.File(CHistoryStore::FileName);
    Record(path, 3000);
    std::string bytes = ReadBytes(path);
    const size_t pageSize = 4096;
    const size_t pages = bytes.size() / pageSize;
    ASSERT_GT(pages, 20u);
    for (size_t i = 0; i < pageSize; ++i)
        bytes[pages / 2 * pageSize + i] = char(i * 13 + 5);
    WriteBytes(path, bytes);

    const TaskOutcome outcome = RunReadingTasks(folder, path);
    EXPECT_NE(outcome.reportExit, 0);
    EXPECT_NE(outcome.exportExit, 0);
    EXPECT_EQ(std::count(outcome.said.begin(), outcome.said.end(), '\n'), 2) << outcome.said;
    EXPECT_NE(outcome.said.find("The history is damaged"), std::string::npos) << outcome.said;
    EXPECT_FALSE(fs::exists(folder.File("report.html")));

    CHistoryStore store;
    ASSERT_EQ(store.Open(path), CHistoryStore::OpenResult::Opened) << store.Problem();
    const std::string kept = path + ".damaged-" + Today();
    EXPECT_EQ(store.Kept(), kept);
    EXPECT_EQ(ReadBytes(kept), bytes);
    EXPECT_TRUE(store.AddAnswer(Answered(Sum(2, HistoryOperatorPlus, 3), 5)));
    store.Close();

    std::string html;
    std::string problem;
    ASSERT_TRUE(RenderHistoryReport(path, At(0), html, problem)) << problem;
    EXPECT_NE(html.find(CHistoryStore::FileName + std::string(".damaged-") + Today()), std::string::npos);
}

// Damage met while the trainer records (pages overwritten under the open
// history, as a failing disk would): the file and its log go aside with one
// line, a new history begins in the same run, opened on its own thread, and
// the answer that met the damage and every later one are recorded in it.
TEST(HistoryDamageTest, DamageMetWhileRecordingBeginsANewHistory)
{
    TempFolder folder;
    const std::string path = folder.File(CHistoryStore::FileName);
    Record(path, 3000);
    testing::internal::CaptureStderr();
    CHistoryRecorder recorder;
    recorder.SetClocks([] { return At(0); }, [] { return int64_t(0); });
    recorder.Start(path, true);
    ASSERT_TRUE(recorder.IsRecording());
    {
        // Every page but the first overwritten (the session just begun is in
        // the log); a commit of another connection makes the recorder's
        // connection read its pages anew.
        CSqliteDb other;
        ASSERT_EQ(other.Open(path, SQLITE_OPEN_READWRITE), SQLITE_OK);
        const int64_t version = other.QueryInt("PRAGMA user_version");
        std::string bytes = ReadBytes(path);
        ASSERT_GT(bytes.size(), 20 * 4096u);
        for (size_t i = 4096; i < bytes.size(); ++i)
            bytes[i] = char(i * 7);
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.write(bytes.data(), std::streamsize(bytes.size()));
        file.close();
        ASSERT_EQ(other.Exec(("PRAGMA user_version = " + std::to_string(version)).c_str()), SQLITE_OK);
    }
    for (int32_t i = 0; i < 5; ++i)
        recorder.Answer(Sum(i, HistoryOperatorPlus, 4, 3), i + 4, true, false, 1);
    recorder.LevelRaised(3, 1, 2);
    ASSERT_TRUE(recorder.IsRecording());
    recorder.Answer(Sum(9, HistoryOperatorPlus, 4, 3), 13, true, false, 1);
    recorder.Stop();
    const std::string said = testing::internal::GetCapturedStderr();

    const std::string kept = path + ".damaged-" + Today();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(kept), std::string::npos) << said;
    EXPECT_GT(fs::file_size(kept), 20 * 4096u);
    EXPECT_TRUE(fs::exists(kept + "-wal")) << "the log went aside with the file";
    EXPECT_EQ(CHistoryStore::SetAsideFiles(path), std::vector<std::string>{fs::path(kept).filename().string()});
    EXPECT_EQ(IntegrityOf(path), "ok");
    EXPECT_EQ(CountOf(path, "SELECT count(*) FROM answer WHERE mode = 3"), 6);
    EXPECT_EQ(CountOf(path, "SELECT count(*) FROM answer"), 6);
    EXPECT_EQ(CountOf(path, "SELECT sum(answers) FROM mode_level_total"), 6);
    EXPECT_EQ(CountOf(path, "SELECT count(*) FROM level_raise"), 1);
    EXPECT_EQ(CountOf(path, "SELECT count(*) FROM session WHERE ended_ms IS NOT NULL"), 1);
    EXPECT_EQ(CountOf(path, "SELECT count(DISTINCT session_id) FROM answer"), 1);
    for (const std::string& name : FolderNames(folder.Path()))
        EXPECT_EQ(name.find("-early-"), std::string::npos) << name << " was left behind";
}

// A log left by a killed run, then a log that is not this history's beside
// an older copy of the file: the log is kept aside, never taken in, and the
// history goes on from the copy.
TEST(HistoryDamageTest, ALogOfAnotherHistoryIsKeptAsideNotTakenIn)
{
    struct Case {
        const char* name;
        bool otherHistorysLog;
    };
    for (const Case c : {Case{"its own later log beside an older backup", false},
                         Case{"another history's log beside an older backup", true}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.File(CHistoryStore::FileName);
        Record(path, 20);
        const std::string backup = ReadBytes(path);
        RecordAndDie(path, 40);
        if (c.otherHistorysLog) {
            const std::string other = folder.File("other.sqlite");
            RecordAndDie(other, 60, 2);
            fs::copy_file(other + "-wal", path + "-wal", fs::copy_options::overwrite_existing);
        }
        fs::remove(path);
        WriteBytes(path, backup);
        const std::string log = ReadBytes(path + "-wal");

        const TaskOutcome outcome = RunReadingTasks(folder, path);
        EXPECT_NE(outcome.reportExit, 0);
        EXPECT_NE(outcome.exportExit, 0);
        EXPECT_NE(outcome.said.find("log beside it that was not written for it"), std::string::npos) << outcome.said;

        CHistoryStore store;
        ASSERT_EQ(store.Open(path), CHistoryStore::OpenResult::Opened) << store.Problem();
        const std::string kept = path + "-wal.foreign-" + Today();
        ASSERT_EQ(store.Notes().size(), 1u);
        EXPECT_NE(store.Notes()[0].find(kept), std::string::npos) << store.Notes()[0];
        EXPECT_EQ(ReadBytes(kept), log);
        store.Close();
        EXPECT_EQ(IntegrityOf(path), "ok");
        EXPECT_EQ(CountOf(path, "SELECT count(*) FROM answer"), 20);
        EXPECT_EQ(CountOf(path, "SELECT count(*) FROM answer WHERE mode = 2"), 0);
        EXPECT_EQ(CountOf(path, "SELECT sum(answers) FROM mode_level_total"), 20);
    }
}

// Killed while the history copies its log into the file, as it does when it
// is closed or forgotten: the file is then changed in part and the log is
// still there. The log is the history's own and is taken in, never set aside.
TEST(HistoryDamageTest, AKillWhileTheLogIsCopiedInLeavesALogThatBelongs)
{
    struct Case {
        const char* name;
        bool forget;
        int64_t answersAfter;
    };
    for (const Case c : {Case{"closing", false, 150}, Case{"forgetting", true, 0}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.File(CHistoryStore::FileName);
        Record(path, 30);
        constexpr int Killed = 7;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Stopped once pages of the log were written into the file, before
            // the file is synced and the log removed.
            bool armed = false, written = false;
            CSqliteFileHooks hooks([&](FileEvent event) {
                written = written || (armed && event == FileEvent::DatabaseWrite);
                if (written && event == FileEvent::DatabaseSync)
                    ::_exit(Killed);
            });
            CHistoryStore store;
            if (store.Open(path) != CHistoryStore::OpenResult::Opened)
                ::_exit(2);
            // Fewer pages than make the log thread checkpoint, enough to grow the file.
            for (int i = 0; i < 120; ++i)
                if (!store.AddAnswer(Answered(Sum(i % 10, HistoryOperatorPlus, 4), 4)))
                    ::_exit(3);
            armed = true;
            if (c.forget)
                store.Forget();
            else
                store.Close();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == Killed) << "not stopped in the copy: " << status;
        ASSERT_GT(fs::file_size(path + "-wal"), 0u);

        CHistoryStore store;
        ASSERT_EQ(store.Open(path), CHistoryStore::OpenResult::Opened) << store.Problem();
        EXPECT_TRUE(store.Notes().empty()) << store.Notes().front();
        EXPECT_EQ(store.Kept(), "");
        store.Close();
        EXPECT_TRUE(CHistoryStore::SetAsideFiles(path).empty());
        EXPECT_EQ(IntegrityOf(path), "ok");
        EXPECT_EQ(CountOf(path, "SELECT count(*) FROM answer"), c.answersAfter);
        EXPECT_EQ(CountOf(path, "SELECT ifnull(sum(answers), 0) FROM mode_level_total"), c.answersAfter);
    }
}

// The report and the export read a log left by a killed run without copying
// it into the file, even as the last ones to close it: only the trainer's
// store does that, with the tie marked.
TEST(HistoryDamageTest, ReadingLeavesTheFileAndItsLogAsTheyAre)
{
    TempFolder folder;
    const std::string path = folder.File(CHistoryStore::FileName);
    Record(path, 30);
    RecordAndDie(path, 40);
    const std::string file = ReadBytes(path);
    const std::string log = ReadBytes(path + "-wal");
    const std::string tie = ReadBytes(path + "-tie");

    const TaskOutcome outcome = RunReadingTasks(folder, path);
    EXPECT_EQ(outcome.reportExit, 0) << outcome.said;
    EXPECT_EQ(outcome.exportExit, 0) << outcome.said;
    const std::string csv = ReadBytes(folder.File("answers.csv"));
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 71) << "a heading and every answer";
    EXPECT_TRUE(ReadBytes(path) == file) << "the file was changed";
    EXPECT_TRUE(ReadBytes(path + "-wal") == log) << "the log was changed";
    EXPECT_EQ(ReadBytes(path + "-tie"), tie);

    CHistoryStore store;
    ASSERT_EQ(store.Open(path), CHistoryStore::OpenResult::Opened) << store.Problem();
    EXPECT_TRUE(store.Notes().empty()) << store.Notes().front();
}

// A log or journal that is no such thing is kept aside with one line, and the
// history itself goes on untouched.
TEST(HistoryDamageTest, GarbageCompanionsAreKeptAsideWithALine)
{
    // A whole journal begun on an empty file, as the making of another
    // history leaves one: rolled back, it would empty this history.
    std::string emptyFileJournal = std::string("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8) + std::string(12, '\0') +
                                   std::string("\0\0\x02\0\0\0\x10\0", 8);
    emptyFileJournal.resize(512, '\0');
    struct Case {
        const char* companion;
        std::string bytes;
    };
    for (const Case& c : {Case{"-wal", std::string(5000, 'x')}, Case{"-journal", std::string(5000, 'x')},
                          Case{"-journal", emptyFileJournal}}) {
        SCOPED_TRACE(c.companion);
        TempFolder folder;
        const std::string path = folder.File(CHistoryStore::FileName);
        Record(path, 30);
        WriteBytes(path + c.companion, c.bytes);
        CHistoryStore store;
        ASSERT_EQ(store.Open(path), CHistoryStore::OpenResult::Opened) << store.Problem();
        ASSERT_EQ(store.Notes().size(), 1u);
        const std::string kept = path + c.companion + ".garbage-" + Today();
        EXPECT_NE(store.Notes()[0].find(kept), std::string::npos) << store.Notes()[0];
        EXPECT_EQ(ReadBytes(kept), c.bytes);
        EXPECT_TRUE(store.Kept().empty());
        store.Close();
        EXPECT_EQ(CountOf(path, "SELECT count(*) FROM answer"), 30);
    }
}

// A history being made is killed at each sync of its file in turn, the
// switch into log mode among them (its journal still beside a file whose
// header already says log): the next opening takes whatever was left without
// a line and without setting anything aside.
TEST(HistoryDamageTest, AKillWhileAHistoryIsMadeLeavesNothingToSetAside)
{
    constexpr int Killed = 7;
    int finished = 0;
    for (int killAt = 1; killAt < 40 && finished == 0; ++killAt) {
        SCOPED_TRACE("killed at sync " + std::to_string(killAt));
        TempFolder folder;
        const std::string path = folder.File(CHistoryStore::FileName);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int syncs = 0;
            CSqliteFileHooks hooks([&](FileEvent event) {
                if (event == FileEvent::DatabaseSync && ++syncs == killAt)
                    ::_exit(Killed);
            });
            CHistoryStore store;
            if (store.Open(path) != CHistoryStore::OpenResult::Opened)
                ::_exit(2);
            ::_exit(store.AddAnswer(Answered(Sum(2, HistoryOperatorPlus, 3), 5)) ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == Killed || WEXITSTATUS(status) == 0)) << status;
        if (WEXITSTATUS(status) == 0)
            ++finished;

        CHistoryStore store;
        ASSERT_EQ(store.Open(path), CHistoryStore::OpenResult::Opened) << store.Problem();
        EXPECT_TRUE(store.Notes().empty()) << store.Notes().front();
        EXPECT_EQ(store.Kept(), "");
        ASSERT_TRUE(store.AddAnswer(Answered(Sum(4, HistoryOperatorPlus, 4), 8)));
        store.Close();
        EXPECT_TRUE(CHistoryStore::SetAsideFiles(path).empty());
        EXPECT_EQ(IntegrityOf(path), "ok");
    }
    EXPECT_EQ(finished, 1) << "the making of a history never got past its syncs";
}

// A full disk fails the writes; it is no damage, so nothing is set aside and
// the history stays as it was. The history is first seen open and recording,
// so that it is the full disk that fails the writes.
TEST(HistoryDamageTest, AFullDiskNeverSetsTheHistoryAside)
{
    TempFolder folder;
    const std::string path = folder.File(CHistoryStore::FileName);
    Record(path, 30);
    RecordAndDie(path, 5);
    // Made in the child, which ends without closing it.
    std::optional<CHistoryStore> store;
    const auto opened = [&] {
        store.emplace();
        return store->Open(path) == CHistoryStore::OpenResult::Opened && store->Notes().empty() &&
               store->AddAnswer(Answered(Sum(1, HistoryOperatorPlus, 1), 2));
    };
    EXPECT_TRUE(OnAFullDisk(
        [&] {
            int written = 0;
            while (written < 200 && store->AddAnswer(Answered(Sum(1, HistoryOperatorPlus, 1), 2)))
                ++written;
            const bool failed = written < 200 && !IsHistoryDamage(sqlite3_errcode(store->Handle()));
            return failed && store->IsOpen() && !store->SetAsideAsDamaged() && store->Kept().empty() &&
                   CHistoryStore::SetAsideFiles(path).empty();
        },
        opened));
    EXPECT_TRUE(CHistoryStore::SetAsideFiles(path).empty());
    EXPECT_EQ(IntegrityOf(path), "ok");
    EXPECT_EQ(CountOf(path, "SELECT count(*) FROM answer"), 36) << "the answer before the disk was full, none after";
}
