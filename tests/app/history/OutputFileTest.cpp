// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/OutputFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/history/HistoryCommands.h"
#include "app/history/HistoryStore.h"
#include "tests/app/history/HistoryTestSupport.h"

using namespace history_test;

namespace {

auto Writes(const std::string& bytes)
{
    return [bytes](FILE* out, std::string&) { return std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size(); };
}

bool IsLink(const std::string& path) { return fs::is_symlink(fs::symlink_status(path)); }

int CountTemporaries(const std::string& folder)
{
    int count = 0;
    for (const std::string& name : FolderNames(folder))
        count += name.find(".part-") != std::string::npos ? 1 : 0;
    return count;
}

void MakeOld(const std::string& path)
{
    const timespec times[2] = {{std::time(nullptr) - 600, 0}, {std::time(nullptr) - 600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

}  // namespace

// Links planted at the old fixed temporary name and at the first names this
// process would try are passed over, never written through.
TEST(OutputFileTest, ALinkAtEachTemporaryNameIsNotFollowed)
{
    TempFolder folder;
    const std::string victim = folder.File("victim");
    WriteBytes(victim, "keep me");
    const std::string target = folder.File("Sumbee report.html");
    std::vector<std::string> links = {target + ".part"};
    for (int attempt = 1; attempt <= 3; ++attempt)
        links.push_back(OutputTemporaryName(target, long(::getpid()), attempt));
    for (const std::string& link : links)
        ASSERT_EQ(::symlink(victim.c_str(), link.c_str()), 0);

    std::string problem;
    ASSERT_TRUE(WriteOutputFile(target, Writes("the report"), problem)) << problem;
    EXPECT_EQ(ReadBytes(victim), "keep me");
    EXPECT_FALSE(IsLink(target));
    EXPECT_EQ(ReadBytes(target), "the report");
    for (const std::string& link : links)
        EXPECT_TRUE(IsLink(link)) << link;
}

// What stands at the target and is not a regular file is refused in a
// sentence, left as it is, and no temporary file stays behind.
TEST(OutputFileTest, ATargetThatIsNotARegularFileIsRefused)
{
    struct Case {
        const char* name;
        void (*make)(const std::string& target, const std::string& victim);
        const char* says;
    };
    const Case cases[] = {
        {"a link", [](const std::string& t, const std::string& v) { ASSERT_EQ(::symlink(v.c_str(), t.c_str()), 0); },
         "is a link"},
        {"a folder", [](const std::string& t, const std::string&) { fs::create_directory(t); }, "is a folder"},
        {"a FIFO", [](const std::string& t, const std::string&) { ASSERT_EQ(::mkfifo(t.c_str(), 0600), 0); },
         "is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string victim = folder.File("victim");
        WriteBytes(victim, "keep me");
        const std::string target = folder.File("out.csv");
        c.make(target, victim);
        std::string problem;
        EXPECT_FALSE(WriteOutputFile(target, Writes("rows"), problem));
        EXPECT_NE(problem.find(target + " " + c.says), std::string::npos) << problem;
        EXPECT_EQ(ReadBytes(victim), "keep me");
        EXPECT_EQ(CountTemporaries(folder.Path()), 0);
    }
}

// A write that fails leaves the file that was there, and nothing else.
TEST(OutputFileTest, AFailedWriteLeavesTheOldFile)
{
    TempFolder folder;
    const std::string target = folder.File("out.csv");
    WriteBytes(target, "yesterday's rows");
    std::string problem;
    auto failing = [](FILE* out, std::string& why) {
        std::fputs("half a ro", out);
        why = "the history could not be read";
        return false;
    };
    EXPECT_FALSE(WriteOutputFile(target, failing, problem));
    EXPECT_EQ(problem, "the history could not be read");
    EXPECT_EQ(ReadBytes(target), "yesterday's rows");
    EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"out.csv"});
}

// Temporary files of killed runs are removed; one still locked by a run that
// writes it, or made a moment ago, is not.
TEST(OutputFileTest, TemporariesOfKilledRunsAreCleanedUp)
{
    TempFolder folder;
    const std::string target = folder.File("out.csv");
    const std::string killed = OutputTemporaryName(target, 999999, 1);
    const std::string writing = OutputTemporaryName(target, 999998, 1);
    const std::string fresh = OutputTemporaryName(target, 999997, 1);
    for (const std::string& name : {killed, writing, fresh})
        WriteBytes(name, "half a ro");
    MakeOld(killed);
    MakeOld(writing);
    const int held = ::open(writing.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    std::string problem;
    ASSERT_TRUE(WriteOutputFile(target, Writes("rows"), problem)) << problem;
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(writing));
    EXPECT_TRUE(fs::exists(fresh));
    ::close(held);
}

// Two reports into the same file at once, as two clicks on the desktop
// action make, both succeed, and the file is one whole report.
TEST(OutputFileTest, TwoReportsAtOnceBothSucceed)
{
    TempFolder folder;
    const std::string history = folder.File(CHistoryStore::FileName);
    {
        CHistoryStore store;
        ASSERT_EQ(store.Open(history), CHistoryStore::OpenResult::Opened);
        for (int i = 0; i < 50; ++i)
            ASSERT_TRUE(store.AddAnswer(Answered(Sum(i % 10, HistoryOperatorPlus, 3), 5)));
    }
    const std::string target = folder.File("Sumbee report.html");
    constexpr int Rounds = 20;
    pid_t children[2];
    for (pid_t& child : children) {
        child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int failures = 0;
            for (int round = 0; round < Rounds; ++round)
                failures += WriteHistoryReport(history, target, At(0), stderr) != 0 ? 1 : 0;
            ::_exit(failures);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "reports that failed";
    }
    std::string html;
    std::string problem;
    ASSERT_TRUE(RenderHistoryReport(history, At(0), html, problem)) << problem;
    EXPECT_EQ(ReadBytes(target), html);
    EXPECT_EQ(CountTemporaries(folder.Path()), 0);
}
