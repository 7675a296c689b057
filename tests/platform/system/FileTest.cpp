// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/File.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/FullDisk.h"

namespace fs = std::filesystem;

namespace {

TEST(FileTest, ModuleFileNameIsThisExecutable)
{
    const std::string path = ModuleFileName();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(fs::path(path).is_absolute());
    EXPECT_TRUE(fs::equivalent(path, "/proc/self/exe"));
}

// A file of its own in a fresh folder, removed with the folder.
class FileFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("sumbee-file-" + std::to_string(std::random_device()()));
        fs::create_directories(folder);
        path = (folder / "Sconf.dat").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string Contents(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder;
    std::string path;
};

TEST_F(FileFolderTest, OpenModesKeepOrCreate)
{
    CFile file;
    EXPECT_FALSE(file.Open(path, CFile::OpenMode::ReadWriteExisting));
    EXPECT_FALSE(file.Open(path, CFile::OpenMode::WriteExisting));
    EXPECT_FALSE(fs::exists(path));

    const uint8_t longer[6] = {'a', 'b', 'c', 'd', 'e', 'f'};
    ASSERT_TRUE(file.CreateWith(path, longer, sizeof longer));
    EXPECT_EQ(Contents(path), "abcdef");
    const uint8_t shorter[2] = {'X', 'Y'};
    ASSERT_TRUE(file.Open(path, CFile::OpenMode::WriteExisting));
    EXPECT_TRUE(file.WriteAtStart(shorter, sizeof shorter));
    EXPECT_TRUE(file.Sync());
    ASSERT_TRUE(file.Open(path, CFile::OpenMode::ReadWriteExisting));
    uint8_t buffer[8] = {};
    EXPECT_EQ(file.ReadAtStart(buffer, sizeof buffer), 6u);
    EXPECT_EQ(std::string(buffer, buffer + 6), "XYcdef");

    // Over an existing file CreateWith leaves exactly the new bytes.
    ASSERT_TRUE(file.CreateWith(path, shorter, sizeof shorter));
    EXPECT_EQ(Contents(path), "XY");
    file.Close();
    // Nothing is left over from the making of the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    const std::string other = (folder / "other").string();
    ASSERT_TRUE(file.Open(other, CFile::OpenMode::CreateOrOpen));
    EXPECT_EQ(fs::file_size(other), 0u);
    ASSERT_TRUE(file.Open(path, CFile::OpenMode::CreateOrOpen));
    EXPECT_EQ(file.ReadAtStart(buffer, sizeof buffer), 2u);
}

// Whatever stands at the path that is not a regular file of its own is
// refused by every way of opening, without waiting, and nothing is written
// through it or created where a link points.
TEST_F(FileFolderTest, RefusesLinksAndAnythingButARegularFile)
{
    const fs::path target = folder / "target";
    struct Case {
        const char* name;
        std::function<bool()> make;
    };
    const Case cases[] = {
        {"a link to a file", [&] {
             std::ofstream(target) << "keep";
             fs::create_symlink(target, path);
             return true;
         }},
        {"a dangling link", [&] {
             fs::create_symlink(target, path);
             return true;
         }},
        {"a link to a folder", [&] {
             fs::create_directory(target);
             fs::create_directory_symlink(target, path);
             return true;
         }},
        {"a FIFO", [&] { return ::mkfifo(path.c_str(), 0600) == 0; }},
        {"a folder", [&] { return fs::create_directory(path); }},
        // Making a device takes the right to; without it the case is left out.
        {"a device", [&] { return ::mknod(path.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(path);
        fs::remove_all(target);
        if (!c.make())
            continue;
        CFile file;
        EXPECT_FALSE(file.Open(path, CFile::OpenMode::ReadWriteExisting));
        EXPECT_FALSE(file.Open(path, CFile::OpenMode::WriteExisting));
        EXPECT_FALSE(file.Open(path, CFile::OpenMode::CreateOrOpen));
        const uint8_t bytes[8] = {0, '1', '1', '1', '1', '1', 0, 0};
        EXPECT_FALSE(file.CreateWith(path, bytes, sizeof bytes));
        EXPECT_FALSE(file.IsOpen());
        uint8_t buffer[8];
        EXPECT_EQ(file.ReadAtStart(buffer, sizeof buffer), 0u);
        EXPECT_FALSE(file.WriteAtStart(buffer, sizeof buffer));
        if (fs::is_regular_file(target)) {
            EXPECT_EQ(Contents(target), "keep");
        } else if (!fs::is_directory(target)) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(target)));
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()),
                  fs::exists(fs::symlink_status(target)) ? 2 : 1);
    }
}

// With no room for a single byte (a file size limit in a child process
// stands for a full disk) a new file is not left behind, empty or not.
TEST_F(FileFolderTest, AFailedCreationLeavesNothing)
{
    EXPECT_TRUE(OnAFullDisk([this] {
        CFile file;
        const uint8_t bytes[8] = {0, '1', '1', '1', '1', '1', 0, 0};
        return !file.CreateWith(path, bytes, sizeof bytes);
    })) << "the creation claimed success";
    EXPECT_TRUE(fs::is_empty(folder));
}

namespace {
int writesObserved = 0;
void CountWrite() { ++writesObserved; }
}  // namespace

// A host that must be told of changed files hears of every write, and of
// nothing else.
TEST_F(FileFolderTest, WritesAreReportedToTheObserver)
{
    writesObserved = 0;
    SetFileWriteObserver(CountWrite);
    CFile file;
    const uint8_t bytes[2] = {'X', 'Y'};
    ASSERT_TRUE(file.CreateWith(path, bytes, sizeof bytes));  // made
    EXPECT_EQ(writesObserved, 1);
    ASSERT_TRUE(file.CreateWith(path, bytes, sizeof bytes));  // written over
    EXPECT_EQ(writesObserved, 2);
    ASSERT_TRUE(file.Open(path, CFile::OpenMode::ReadWriteExisting));
    uint8_t buffer[2] = {};
    EXPECT_EQ(file.ReadAtStart(buffer, sizeof buffer), 2u);
    EXPECT_TRUE(file.WriteAtStart(bytes, 0));
    EXPECT_EQ(writesObserved, 2);  // reading and writing nothing change nothing
    EXPECT_TRUE(file.WriteAtStart(bytes, 1));
    EXPECT_EQ(writesObserved, 3);
    SetFileWriteObserver(nullptr);
    EXPECT_TRUE(file.WriteAtStart(bytes, 1));
    EXPECT_EQ(writesObserved, 3);
}

TEST_F(FileFolderTest, OnlyOneOpenFileHoldsTheLock)
{
    CFile first;
    CFile second;
    ASSERT_TRUE(first.Open(path, CFile::OpenMode::CreateOrOpen));
    ASSERT_TRUE(second.Open(path, CFile::OpenMode::CreateOrOpen));
    EXPECT_EQ(first.TryLockExclusive(), CFile::LockResult::Locked);
    EXPECT_EQ(second.TryLockExclusive(), CFile::LockResult::HeldElsewhere);
    first.Close();
    EXPECT_EQ(second.TryLockExclusive(), CFile::LockResult::Locked);
    EXPECT_EQ(first.TryLockExclusive(), CFile::LockResult::Failed);
}

TEST(FileTest, FolderOfCutsAtTheLastSlash)
{
    EXPECT_EQ(FolderOf("/home/ann/.config/sumbee/Sconf.dat"), "/home/ann/.config/sumbee");
    EXPECT_EQ(FolderOf("/Sconf.dat"), "/");
    EXPECT_EQ(FolderOf("Sconf.dat"), ".");
}

}  // namespace
