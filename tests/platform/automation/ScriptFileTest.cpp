// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/ScriptFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

class ScriptFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("sumbee-script-" + std::to_string(std::random_device()()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Write(const std::string& name, const std::string& text) const
    {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    fs::path folder;
};

TEST_F(ScriptFileTest, ReadsAFileWhole)
{
    std::string text;
    std::string problem;
    ASSERT_TRUE(ReadScriptFile(Write("ok", "tap 10 10\nquit\n"), text, problem)) << problem;
    EXPECT_EQ(text, "tap 10 10\nquit\n");
    ASSERT_TRUE(ReadScriptFile(Write("empty", ""), text, problem)) << problem;
    EXPECT_EQ(text, "");
    EXPECT_FALSE(ReadScriptFile((folder / "missing").string(), text, problem));
    EXPECT_EQ(problem, "No such file or directory");
}

// A folder or a device is refused before anything is read; so is a file
// longer than the bound, by its size.
TEST_F(ScriptFileTest, RefusesFoldersDevicesAndLongFilesAtOnce)
{
    std::string text = "left over";
    std::string problem;
    EXPECT_FALSE(ReadScriptFile(folder.string(), text, problem));
    EXPECT_EQ(problem, "it is a folder");
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(ReadScriptFile("/dev/zero", text, problem));
    EXPECT_EQ(problem, "it is neither a file nor a pipe");

    const std::string path = Write("long", "");
    fs::resize_file(path, MaxScriptBytes + 1);
    EXPECT_FALSE(ReadScriptFile(path, text, problem));
    EXPECT_EQ(problem, "it is longer than 4 MiB");
    fs::resize_file(path, MaxScriptBytes);
    EXPECT_TRUE(ReadScriptFile(path, text, problem)) << problem;
    EXPECT_EQ(text.size(), MaxScriptBytes);
}

// A stream gives no size: it is read up to one byte past the bound. Standard
// input may be anything, a device too, but is bounded the same way.
TEST_F(ScriptFileTest, AnEndlessStreamStopsAtTheBound)
{
    // The writer learns that the reader is gone from its write's error.
    const auto oldPipeAction = ::signal(SIGPIPE, SIG_IGN);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::thread writer([write = ends[1]] {
        const std::string line = "wait 1\n";
        while (::write(write, line.data(), line.size()) > 0) {
        }
        ::close(write);
    });
    std::string text;
    std::string problem;
    EXPECT_FALSE(ReadScriptFrom(ends[0], false, 1000, text, problem));
    EXPECT_EQ(problem, "it is longer than 1000 bytes");
    ::close(ends[0]);
    writer.join();
    ::signal(SIGPIPE, oldPipeAction);

    const int zero = ::open("/dev/zero", O_RDONLY);
    ASSERT_GE(zero, 0);
    EXPECT_FALSE(ReadScriptFrom(zero, true, MaxScriptBytes, text, problem));
    EXPECT_EQ(problem, "it is longer than 4 MiB");
    EXPECT_TRUE(text.empty());
    ::close(zero);
}

}  // namespace
