// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/HistoryRecorder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <csignal>
#include <random>
#include <thread>
#include <vector>

#include "app/history/HistoryReader.h"
#include "app/history/HistorySchema.h"
#include "platform/system/WallClock.h"
#include "tests/app/history/HistoryTestSupport.h"
#include "tests/app/history/SqliteFileHooks.h"

using namespace history_test;

namespace {

// Answers go in through CHistoryRecorder, and the tests then check what reached the SQLite history
// behind it. The first uses an in-memory history and a hand-set clock to check the times, the
// second a path that cannot be opened, and the third a child process that is killed while it
// records. Row holds the columns of an answer that the timing test compares, read back in the
// order they were recorded.
struct Row {
    int64_t attempt, ms, right;
    bool inQuiz;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& r)
{
    return out << "{try " << r.attempt << ", " << r.ms << " ms, right " << r.right << (r.inQuiz ? ", quiz}" : "}");
}

// Reads the table itself rather than asking the recorder. An answer belongs to a quiz when its
// quiz_id is not null.
std::vector<Row> Rows(CHistoryStore& store)
{
    std::vector<Row> rows;
    CSqliteStatement query(store.Handle(), "SELECT try, ms, is_right, quiz_id IS NOT NULL FROM answer ORDER BY id");
    while (query.Step() == SQLITE_ROW)
        rows.push_back({query.Int(0), query.Int(1), query.Int(2), query.Int(3) != 0});
    return rows;
}

// A history of version 1 with `answers` answers, as an older Sumbee left it.
void MakeVersion1History(const std::string& path, int answers)
{
    CSqliteDb db;
    ASSERT_EQ(db.Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), SQLITE_OK);
    std::string error;
    ASSERT_TRUE(HistorySchema::Upgrade(db, 1, error)) << error;
    const std::string fill = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                             std::to_string(answers) +
                             ") INSERT INTO answer(at_ms, offset_min, mode, level, op1, operator, op2, expected, "
                             "given, is_right, try, ms) SELECT 1797000000000 + i * 1000, 0, 1, 1, i % 10, 1, 3, "
                             "i % 10 + 3, i % 10 + 3, 1, 1, 1500 FROM n";
    ASSERT_EQ(db.Exec(fill.c_str()), SQLITE_OK);
}

}  // namespace

// Each answer's time runs from the problem's showing (a new board, a quiz's
// start) or from the previous verdict, on the recorder's own clock.
TEST(HistoryRecorderTest, TimesEachAnswerFromTheShowingOrThePreviousVerdict)
{
    // The recorder's clock reads this variable by reference, so it is declared first and outlives
    // the recorder.
    int64_t now = 1000;
    CHistoryRecorder recorder;
    // The first clock stands still at At(0), so the expected times can come only from the second,
    // which the test moves by hand.
    recorder.SetClocks([] { return At(0); }, [&now] { return now; });
    recorder.StartInMemory();
    ASSERT_TRUE(recorder.IsRecording());
    const HistoryProblem p = Sum(3, HistoryOperatorPlus, 4);
    const HistoryProblem q = Sum(5, HistoryOperatorMinus, 2);

    now = 1500;
    recorder.ProblemShown();
    now = 3500;
    recorder.Answer(p, 8, false, false, 1);
    now = 4000;
    recorder.Answer(p, 6, false, false, 2);
    now = 4600;
    recorder.Answer(p, 7, true, false, 3);
    now = 7600;
    // No ProblemShown comes before this new problem, so its time runs from the verdict at 4600:
    // 3000 ms.
    recorder.Answer(q, 3, true, false, 1);
    now = 9000;
    // Restarts the timing at 9000, which makes the next answer 400 ms; from the verdict at 7600 it
    // would be 1800.
    recorder.QuizStarted(2, 1, 2, 1);
    now = 9400;
    recorder.Answer(q, 1, false, true, 1);
    now = 9900;
    recorder.Answer(q, 3, true, true, 1);
    recorder.QuizEnded({1, 1, 1, true});

    const std::vector<Row> expected = {
        {1, 2000, 0, false}, {2, 500, 0, false}, {3, 600, 1, false}, {1, 3000, 1, false},
        {1, 400, 0, true},   {1, 500, 1, true},
    };
    EXPECT_EQ(Rows(*recorder.Store()), expected);
}

// However many events follow, a history that cannot be used costs one line.
TEST(HistoryRecorderTest, AnUnusableHistoryIsReportedOnceAndLeftAlone)
{
    TempFolder folder;
    const std::string path = folder.File(CHistoryStore::FileName);
    // A directory under the history's name cannot be opened as a database.
    fs::create_directory(path);
    testing::internal::CaptureStderr();
    {
        // The recorder lives in an inner block so that anything its destructor prints is captured
        // and counted too.
        CHistoryRecorder recorder;
        recorder.Start(path, true);
        for (int i = 0; i < 5; ++i)
            recorder.Answer(Sum(i, HistoryOperatorPlus, 1), i + 1, true, false, 1);
        recorder.LevelRaised(1, 1, 2);
        recorder.QuizStarted(1, 2, 5, 2);
        recorder.QuizEnded({5, 0, 40, true});
        EXPECT_FALSE(recorder.IsRecording());
        recorder.Stop();
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(path), std::string::npos) << err;
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_TRUE(fs::is_empty(path));
}

// A history whose folder arrives late (the browser's, read in after the first
// frame) still gets the events from before, in order and in the same session
// and quiz; one that never arrives is left untouched.
TEST(HistoryRecorderTest, EventsBeforeTheFolderArrivesAreWrittenOnceItDoes)
{
    TempFolder folder;
    const std::string path = folder.File(CHistoryStore::FileName);
    bool arrived = false;
    CHistoryRecorder recorder;
    recorder.SetClocks([] { return At(0); }, [] { return int64_t(0); });
    recorder.StartWhenReady(path, [&arrived] { return arrived; });
    recorder.Answer(Sum(1, HistoryOperatorPlus, 1), 2, true, false, 1);
    recorder.LevelRaised(1, 1, 2);
    recorder.QuizStarted(1, 2, 5, 2);
    recorder.Answer(Sum(2, HistoryOperatorPlus, 1), 4, false, true, 1);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(recorder.EventsWaiting(), 4u);
    arrived = true;
    recorder.QuizEnded({0, 1, 30, true});
    EXPECT_EQ(recorder.EventsWaiting(), 0u);
    CHistoryStore* store = recorder.Store();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(Rows(*store), (std::vector<Row>{{1, 0, 1, false}, {1, 0, 0, true}}));
    const char* counts = "SELECT 1000 * (SELECT count(*) FROM session) + (SELECT count(*) FROM level_raise) * 100"
                         " + (SELECT count(*) FROM quiz WHERE finished = 1 AND wrong_count = 1) * 10"
                         " + (SELECT count(*) FROM answer WHERE session_id = (SELECT id FROM session))";
    CSqliteStatement query(store->Handle(), counts);
    ASSERT_EQ(query.Step(), SQLITE_ROW);
    EXPECT_EQ(query.Int(0), 1112);
}

TEST(HistoryRecorderTest, EventsWaitingForAFolderThatNeverArrivesAreDropped)
{
    TempFolder folder;
    const std::string path = folder.File(CHistoryStore::FileName);
    CHistoryRecorder recorder;
    recorder.StartWhenReady(path, [] { return false; });
    recorder.Answer(Sum(1, HistoryOperatorPlus, 1), 2, true, false, 1);
    EXPECT_EQ(recorder.EventsWaiting(), 1u);
    recorder.Stop();
    EXPECT_EQ(recorder.EventsWaiting(), 0u);
    EXPECT_FALSE(fs::exists(path));
}

// The program killed at random moments, many times over one file: every
// answer whose recording had returned is there after the next start, at
// most the one being written is lost, and the file and its totals are sound
// every time, as the next run judges them. Every other kill waits for the first answer, so the
// answers counted do not depend on how fast the machine is; the others may
// land anywhere, also while the history is being made.
TEST(HistoryRecorderTest, KilledAtRandomMomentsLosesAtMostTheAnswerBeingWritten)
{
    TempFolder folder;
    const std::string path = folder.File(CHistoryStore::FileName);
    std::mt19937 random(20261217);
    int64_t total = 0;
    constexpr int Rounds = 100;
    constexpr int32_t PerRound = 3000;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const bool afterAnAnswer = round % 2 == 1;
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ends[0]);
            // Opened as the trainer opens it, on a thread of its own, so the
            // first answers may come while it is being opened; at most
            // PerRound of them, fewer than the recorder keeps in memory
            // meanwhile, so a slow opening on a busy machine drops none.
            CHistoryRecorder recorder;
            recorder.Start(path, true);
            for (int32_t i = 0; i < PerRound; ++i) {
                const HistoryProblem problem = Sum(i % 10, HistoryOperatorPlus, (i / 10) % 10);
                recorder.Answer(problem, problem.expected + i % 3, i % 3 == 0, false, 1);
                if (i % 97 == 5)
                    recorder.LevelRaised(1, 1, 2);
                if (::write(ends[1], &i, sizeof i) != ssize_t(sizeof i))
                    ::_exit(3);
            }
            ::pause();
            ::_exit(4);
        }
        ::close(ends[1]);
        int64_t acknowledged = 0;
        int32_t index;
        if (afterAnAnswer && ::read(ends[0], &index, sizeof index) == ssize_t(sizeof index))
            ++acknowledged;
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
        ::kill(child, SIGKILL);
        while (::read(ends[0], &index, sizeof index) == ssize_t(sizeof index))
            ++acknowledged;
        ::close(ends[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
        if (afterAnAnswer) {
            ASSERT_GE(acknowledged, 1);
        }

        if (fs::exists(path)) {
            // The file as the kill left it (a copy, since any opening takes
            // the log in) is not a history made in part.
            const std::string copy = folder.File("as-left.sqlite");
            fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
            fs::remove(copy + "-wal");
            if (fs::exists(path + "-wal"))
                fs::copy_file(path + "-wal", copy + "-wal");
            const int64_t version = CountOf(copy, "PRAGMA user_version");
            EXPECT_TRUE(version == 0 || version == HistorySchema::CurrentVersion)
                << "a history made in part: " << version;
        }
        {
            // The next run's opening: nothing set aside, nothing damaged, and
            // a journal left by the kill folded in.
            CHistoryRecorder next;
            next.Start(path, false);
            ASSERT_NE(next.Store(), nullptr);
            EXPECT_EQ(next.Store()->Kept(), "");
            EXPECT_TRUE(next.Store()->Notes().empty()) << next.Store()->Notes().front();
            next.Stop();
        }
        ASSERT_EQ(IntegrityOf(path), "ok");
        const int64_t answers = CountOf(path, "SELECT count(*) FROM answer");
        EXPECT_GE(answers, total + acknowledged);
        EXPECT_LE(answers, total + acknowledged + 1);
        EXPECT_EQ(CountOf(path, "SELECT ifnull(max(id), 0) FROM answer"), answers) << "an answer is missing in between";
        EXPECT_EQ(CountOf(path, "SELECT ifnull(sum(answers), 0) FROM mode_level_total"), answers);
        EXPECT_EQ(CountOf(path, "SELECT ifnull(sum(answers), 0) FROM day_total"), answers);
        total = answers;
    }
    EXPECT_GE(total, Rounds / 2) << "each kill after an answer leaves at least that answer";
}

// After "Wrong three times!" the board counts tries afresh at the same
// problem; the record counts on, so no later try reads as the first.
TEST(HistoryRecorderTest, TriesCountOnAfterTheAnswerWasTold)
{
    CHistoryRecorder recorder;
    recorder.StartInMemory();
    ASSERT_TRUE(recorder.IsRecording());
    const HistoryProblem p = Sum(8, HistoryOperatorPlus, 5);
    const HistoryProblem q = Sum(2, HistoryOperatorPlus, 2);
    for (int32_t attempt = 1; attempt <= 3; ++attempt)
        recorder.Answer(p, 12, false, false, attempt);
    recorder.Answer(p, 14, false, false, 1);  // the answer was told: the board starts at 1 again
    recorder.Answer(p, 13, true, false, 2);
    recorder.Answer(q, 4, true, false, 1);
    recorder.Answer(q, 5, false, false, 1);  // a new problem after a right answer starts at 1
    CSqliteStatement tries(recorder.Store()->Handle(), "SELECT group_concat(try, ' ') FROM answer ORDER BY id");
    ASSERT_EQ(tries.Step(), SQLITE_ROW);
    EXPECT_EQ(tries.Text(0), "1 2 3 4 5 1 1");
}

// An older history of many answers is upgraded on the opening thread; what
// the child does meanwhile is kept and written in order, with its own times,
// once the upgrade is done, and the totals count it.
TEST(HistoryRecorderTest, EventsDuringAnUpgradeAreKeptInOrder)
{
    TempFolder folder;
    const std::string path = folder.File(CHistoryStore::FileName);
    {
        CSqliteDb db;
        ASSERT_EQ(db.Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), SQLITE_OK);
        std::string error;
        ASSERT_TRUE(HistorySchema::Upgrade(db, 1, error)) << error;
        ASSERT_EQ(db.Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                          "INSERT INTO answer(at_ms, offset_min, mode, level, op1, operator, op2, expected, given, "
                          "is_right, try, ms) SELECT 1797000000000 + i * 1000, 0, 1, 1, i % 10, 1, 3, i % 10 + 3, "
                          "i % 10 + 3, 1, 1, 1500 FROM n"),
                  SQLITE_OK);
    }
    int64_t now = 0;
    int64_t wall = Noon;
    CHistoryRecorder recorder;
    recorder.SetClocks([&wall] { return HistoryTime{wall, 0}; }, [&now] { return now; });
    recorder.Start(path, true);
    for (int32_t i = 0; i < 4; ++i) {
        now += 700;
        wall += 700;
        recorder.Answer(Sum(i, HistoryOperatorPlus, 5), i + 5, true, false, 1);
    }
    recorder.LevelRaised(1, 1, 2);
    recorder.Stop();
    EXPECT_EQ(CountOf(path, "PRAGMA user_version"), HistorySchema::CurrentVersion);
    EXPECT_EQ(CountOf(path, "SELECT count(*) FROM answer"), 100004);
    EXPECT_EQ(CountOf(path, "SELECT sum(answers) FROM mode_level_total"), 100004);
    EXPECT_EQ(CountOf(path, "SELECT group_concat(op1, '') FROM (SELECT op1 FROM answer WHERE id > 100000 ORDER BY id)"),
              123);
    EXPECT_EQ(CountOf(path, "SELECT sum(ms) FROM answer WHERE id > 100000"), 4 * 700);
    EXPECT_EQ(CountOf(path, "SELECT max(at_ms) FROM answer"), Noon + 4 * 700);
    EXPECT_EQ(CountOf(path, "SELECT count(*) FROM level_raise"), 1);
}

// Killed while an older history is being upgraded on the opening thread:
// every answer shown meanwhile is in the history after the next start, in
// order, with its own time, and counted in the totals.
TEST(HistoryRecorderTest, KilledDuringAnUpgradeLosesNoAnswerGivenMeanwhile)
{
    TempFolder folder;
    const std::string path = folder.File(CHistoryStore::FileName);
    constexpr int Old = 200000;
    MakeVersion1History(path, Old);
    constexpr int32_t Given = 12;
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ends[0]);
        int64_t now = 0;
        CHistoryRecorder recorder;
        recorder.SetClocks([&now] { return HistoryTime{Noon + now, 60}; }, [&now] { return now; });
        recorder.Start(path, true);
        for (int32_t i = 0; i < Given; ++i) {
            now += 700;
            recorder.Answer(Sum(i % 10, HistoryOperatorMinus, 0, 2), i % 10, true, false, 1);
            if (i == 5)
                recorder.LevelRaised(2, 1, 2);
            // Still upgrading: the answer waits in memory and in the journal.
            const int32_t waiting = int32_t(recorder.EventsWaiting());
            if (::write(ends[1], &waiting, sizeof waiting) != ssize_t(sizeof waiting))
                ::_exit(3);
        }
        ::pause();
        ::_exit(4);
    }
    ::close(ends[1]);
    std::vector<int32_t> acknowledged;
    int32_t waiting = 0;
    while (acknowledged.size() < size_t(Given) && ::read(ends[0], &waiting, sizeof waiting) == ssize_t(sizeof waiting))
        acknowledged.push_back(waiting);
    ::kill(child, SIGKILL);
    ::close(ends[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(acknowledged.size(), size_t(Given));
    ASSERT_EQ(acknowledged.back(), Given + 1) << "the upgrade ended before the kill";
    EXPECT_EQ(CountOf(path, "PRAGMA user_version"), 1) << "the kill came after the upgrade";

    CHistoryRecorder next;
    next.Start(path, false);
    ASSERT_TRUE(next.IsRecording());
    next.Stop();
    EXPECT_EQ(CountOf(path, "PRAGMA user_version"), HistorySchema::CurrentVersion);
    EXPECT_EQ(CountOf(path, "SELECT count(*) FROM answer"), Old + Given);
    EXPECT_EQ(CountOf(path, "SELECT sum(answers) FROM mode_level_total"), Old + Given);
    EXPECT_EQ(CountOf(path, "SELECT count(*) FROM answer WHERE mode = 2 AND level = 1 AND operator = 2"), Given);
    EXPECT_EQ(CountOf(path, "SELECT sum(ms) FROM answer WHERE id > " + std::to_string(Old)), Given * 700);
    EXPECT_EQ(CountOf(path, "SELECT max(at_ms) - min(at_ms) FROM answer WHERE id > " + std::to_string(Old)),
              (Given - 1) * 700);
    EXPECT_EQ(CountOf(path, "SELECT group_concat(op1, '') FROM (SELECT op1 FROM answer WHERE id > " +
                                std::to_string(Old) + " ORDER BY id)"),
              12345678901);  // "012345678901", read as a number
    EXPECT_EQ(CountOf(path, "SELECT count(*) FROM level_raise WHERE mode = 2 AND to_level = 2"), 1);
    EXPECT_EQ(CountOf(path, "SELECT count(DISTINCT session_id) FROM answer WHERE id > " + std::to_string(Old)), 1);
    EXPECT_EQ(CountOf(path, "SELECT count(*) FROM session WHERE started_ms = " + std::to_string(Noon) +
                                " AND offset_min = 60"),
              1);
    for (const std::string& name : FolderNames(folder.Path()))
        EXPECT_EQ(name.find("-early-"), std::string::npos) << name << " was left behind";
}

// A journal whose events the killed run had already written in part (it was
// killed before it removed the journal) adds only the rest.
TEST(HistoryRecorderTest, AJournalPartlyWrittenAlreadyIsFoldedWithoutDuplicates)
{
    TempFolder folder;
    const std::string path = folder.File(CHistoryStore::FileName);
    const HistoryTime start = At(0);
    CHistoryJournal journal;
    journal.Begin(path, start);
    std::vector<HistoryAnswer> answers;
    for (int32_t i = 0; i < 5; ++i) {
        answers.push_back(Answered(Sum(i, HistoryOperatorPlus, 2), i + 2, 1000 + i, At(0, 1000 * (i + 1))));
        answers.back().typed = i == 3 ? "5_" : "";
        journal.Add(answers.back());
    }
    journal.Add(HistoryLevelRaise{At(0, 9000), 1, 1, 2});
    journal.Close();
    {
        CHistoryStore store;
        ASSERT_EQ(store.Open(path), CHistoryStore::OpenResult::Opened);
        ASSERT_TRUE(store.BeginSession(start));
        ASSERT_TRUE(store.AddAnswer(answers[0]));
        ASSERT_TRUE(store.AddAnswer(answers[1]));
    }
    CHistoryRecorder next;
    next.SetClocks([] { return At(1); }, [] { return int64_t(0); });
    next.Start(path, false);
    ASSERT_TRUE(next.IsRecording());
    next.Stop();
    EXPECT_EQ(CountOf(path, "SELECT count(*) FROM answer"), 5);
    EXPECT_EQ(CountOf(path, "SELECT sum(op1 * 10 + (ms - 1000)) FROM answer WHERE session_id = 1"), 0 + 11 + 22 + 33 + 44);
    EXPECT_EQ(CountOf(path, "SELECT count(*) FROM answer WHERE typed = '5_'"), 1);
    EXPECT_EQ(CountOf(path, "SELECT count(*) FROM level_raise WHERE session_id = 1"), 1);
    EXPECT_EQ(CountOf(path, "SELECT count(*) FROM session"), 2);
    EXPECT_FALSE(fs::exists(journal.Path()));
}

// A journal left beside the history that cannot be read as one is kept
// aside with one line, once; one a kill left empty holds nothing and goes.
TEST(HistoryRecorderTest, AJournalThatCannotBeReadIsKeptAsideWithALine)
{
    TempFolder folder;
    const std::string path = folder.File(CHistoryStore::FileName);
    const std::string garbage = path + "-early-1797508800000-4242";
    const std::string empty = path + "-early-1797508800001-4243";
    WriteBytes(garbage, "sumbee-early 9 what\nA 1 2 3\n");
    WriteBytes(empty, "");
    const std::string kept = garbage + ".garbage-" + LocalDate(ReadWallClock());
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        testing::internal::CaptureStderr();
        CHistoryRecorder recorder;
        recorder.Start(path, false);
        ASSERT_TRUE(recorder.IsRecording());
        recorder.Stop();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), run == 0 ? 1 : 0) << said;
        if (run == 0) {
            EXPECT_NE(said.find(kept), std::string::npos) << said;
        }
    }
    EXPECT_EQ(ReadBytes(kept), "sumbee-early 9 what\nA 1 2 3\n");
    EXPECT_FALSE(fs::exists(garbage));
    EXPECT_FALSE(fs::exists(empty));
    EXPECT_EQ(CHistoryStore::SetAsideFiles(path), std::vector<std::string>{fs::path(kept).filename().string()});
}

// A report asked for while the trainer upgrades an older history says so:
// the upgrade on the opening thread is held at its first write of the log,
// with the history's write lock taken, while the report is asked for.
TEST(HistoryRecorderTest, ReadingAHistoryBeingUpgradedSaysSo)
{
    TempFolder folder;
    const std::string path = folder.File(CHistoryStore::FileName);
    MakeVersion1History(path, 2000);
    std::mutex lock;
    std::condition_variable changed;
    bool held = false, released = false;
    CSqliteDb db;
    std::string problem;
    {
        CSqliteFileHooks hooks([&](FileEvent event) {
            std::unique_lock<std::mutex> guard(lock);
            if (event != FileEvent::LogWrite || held)
                return;
            held = true;
            changed.notify_all();
            changed.wait(guard, [&] { return released; });
        });
        CHistoryRecorder recorder;
        recorder.Start(path, true);
        {
            std::unique_lock<std::mutex> guard(lock);
            EXPECT_TRUE(changed.wait_for(guard, std::chrono::seconds(60), [&] { return held; }));
        }
        if (held) {
            EXPECT_FALSE(OpenHistoryForReading(path, db, problem));
            EXPECT_EQ(problem, UpgradingSentence());
            db.Close();
        }
        {
            const std::lock_guard<std::mutex> guard(lock);
            released = true;
        }
        changed.notify_all();
        EXPECT_TRUE(recorder.IsRecording());
        recorder.Stop();
    }
    EXPECT_TRUE(OpenHistoryForReading(path, db, problem)) << problem;
    EXPECT_EQ(db.QueryInt("PRAGMA user_version"), HistorySchema::CurrentVersion);
    EXPECT_EQ(db.QueryInt("SELECT sum(answers) FROM mode_level_total"), 2000);
}
