// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/File.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(FileTest, ModuleFileNameIsThisExecutable)
{
    const std::string path = ModuleFileName();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(fs::path(path).is_absolute());
    EXPECT_TRUE(fs::equivalent(path, "/proc/self/exe"));
}

TEST(FileTest, OpenModesCreateEmptyOrKeep)
{
    const fs::path path = fs::temp_directory_path() / ("sumbee-file-" + std::to_string(std::random_device()()) + ".bin");
    fs::remove(path);
    CFile file;
    EXPECT_FALSE(file.Open(path.string(), CFile::OpenMode::ReadWriteExisting));
    EXPECT_FALSE(file.Open(path.string(), CFile::OpenMode::WriteExisting));
    EXPECT_FALSE(fs::exists(path));

    const uint8_t longer[6] = {'a', 'b', 'c', 'd', 'e', 'f'};
    ASSERT_TRUE(file.Open(path.string(), CFile::OpenMode::CreateForWrite));
    EXPECT_TRUE(file.WriteAtStart(longer, sizeof longer));
    const uint8_t shorter[2] = {'X', 'Y'};
    ASSERT_TRUE(file.Open(path.string(), CFile::OpenMode::WriteExisting));
    EXPECT_TRUE(file.WriteAtStart(shorter, sizeof shorter));
    ASSERT_TRUE(file.Open(path.string(), CFile::OpenMode::ReadWriteExisting));
    uint8_t buffer[8] = {};
    EXPECT_EQ(file.ReadAtStart(buffer, sizeof buffer), 6u);
    EXPECT_EQ(std::string(buffer, buffer + 6), "XYcdef");

    ASSERT_TRUE(file.Open(path.string(), CFile::OpenMode::CreateForWrite));
    file.Close();
    EXPECT_EQ(fs::file_size(path), 0u);
    fs::remove(path);
}

TEST(FileTest, DirectoryDoesNotOpenForWriting)
{
    CFile file;
    const std::string directory = fs::temp_directory_path().string();
    EXPECT_FALSE(file.Open(directory, CFile::OpenMode::ReadWriteExisting));
    EXPECT_FALSE(file.Open(directory, CFile::OpenMode::WriteExisting));
    EXPECT_FALSE(file.Open(directory, CFile::OpenMode::CreateForWrite));
    uint8_t buffer[8];
    EXPECT_EQ(file.ReadAtStart(buffer, sizeof buffer), 0u);
    EXPECT_FALSE(file.WriteAtStart(buffer, sizeof buffer));
}

}  // namespace
