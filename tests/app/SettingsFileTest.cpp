// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/support/FullDisk.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// These tests run LoadSettings and SaveSettings against a real file in a temporary folder made for
// each test, and check both the decoded settings and the bytes left on disk. The stored record is
// eight bytes, with the five settings as digits in bytes 1 to 5. Loading may create or repair the
// file, while saving only overwrites one that is already there, so several tests call the
// fixture's Load first just to have a file. The later tests put something unusable in the file's
// place, or take rights away, and expect the defaults.
const Bytes DefaultBytes = {0x00, 0x31, 0x31, 0x31, 0x31, 0x31, 0x00, 0x00};

// The five settings that the file holds. The quiz flag is left out because it is not stored, so
// comparing two Fields says nothing about it.
struct Fields {
    int32_t mode, level, countLevel, soundOn, backward;
};

Fields FieldsOf(const AppSettings& s) { return {s.mode, s.level, s.countLevel, s.soundOn, s.backward}; }

bool operator==(const Fields& a, const Fields& b)
{
    return a.mode == b.mode && a.level == b.level && a.countLevel == b.countLevel && a.soundOn == b.soundOn &&
           a.backward == b.backward;
}

// Lets a failed EXPECT_EQ print the settings by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Fields& f)
{
    return out << "{mode " << f.mode << ", level " << f.level << ", countLevel " << f.countLevel << ", sound "
               << f.soundOn << ", backward " << f.backward << "}";
}

// What DefaultBytes decodes to: the digit 0x31 stands for the first mode, for level 0 and for a
// flag that is on, while 0x32 in a flag's place means off.
const Fields Defaults = {ModeCount, 0, 0, 1, 1};

// Settings that differ from the defaults in every field, so a load that
// forgets to set a field shows.
AppSettings Scrambled()
{
    AppSettings s;
    s.mode = 77;
    s.level = -3;
    s.countLevel = 42;
    s.soundOn = 9;
    s.backward = -1;
    s.quizActive = 0;
    return s;
}

// The same seed gives the same bytes again, so a failure can be repeated from the seed in its
// trace.
Bytes RandomBytes(size_t count, unsigned seed)
{
    std::mt19937 engine(seed);
    // The distribution runs over int because the standard does not allow it a character-sized
    // type; the cast below brings each value back to a byte.
    std::uniform_int_distribution<int> byte(0, 255);
    Bytes bytes(count);
    for (auto& b : bytes)
        b = static_cast<uint8_t>(byte(engine));
    return bytes;
}

// Permission bits do not hold root back, so the tests that rely on them skip themselves when this
// is true.
bool RunningAsRoot() { return geteuid() == 0; }

class SettingsFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "sumbee-settings-XXXXXX").string();
        // mkdtemp replaces the X's inside the string's own buffer, so the pattern is the folder's
        // real name afterwards. A fatal failure here keeps the test body from running.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory = pattern;
        file = fs::path(directory) / "Sconf.dat";
    }

    void TearDown() override
    {
        // The calls below take an error_code so that they report failure there instead of throwing
        // during clean-up.
        std::error_code error;
        // Some tests take away the folder's write right, and without it remove_all could not
        // delete what the folder holds.
        fs::permissions(directory, fs::perms::owner_all, fs::perm_options::add, error);
        if (fs::exists(file, error))
            fs::permissions(file, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(directory, error);
    }

    void WriteFile(const Bytes& bytes)
    {
        // Truncation matters when a test writes twice: a shorter content would otherwise keep the
        // tail of the longer one.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good());
    }

    // A file that is missing or cannot be opened reads as no bytes, just like an empty one, so
    // tests of absence ask the file system instead.
    Bytes ReadFile()
    {
        std::ifstream in(file, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Loads over scrambled settings, so a result equal to the defaults was really set by
    // LoadSettings. The call can also create or rewrite the file, and some tests use it for that
    // alone.
    Fields Load()
    {
        AppSettings settings = Scrambled();
        LoadSettings(settings, directory);
        return FieldsOf(settings);
    }

    // Passes quizActive separately because Fields has no place for it; a test can set it to 1 to
    // show that it does not reach the file.
    void Save(Fields f, int32_t quizActive = 0)
    {
        AppSettings settings;
        settings.mode = f.mode;
        settings.level = f.level;
        settings.countLevel = f.countLevel;
        settings.soundOn = f.soundOn;
        settings.backward = f.backward;
        settings.quizActive = quizActive;
        SaveSettings(settings, directory);
    }

    std::string directory;
    // Must be the name that LoadSettings and SaveSettings use inside the directory, or the byte
    // checks would look at a different file.
    fs::path file;
};

TEST_F(SettingsFileTest, MissingFileIsCreatedWithDefaults)
{
    EXPECT_EQ(Load(), Defaults);
    EXPECT_EQ(ReadFile(), DefaultBytes);
}

TEST_F(SettingsFileTest, LoadLeavesQuizFlagAlone)
{
    WriteFile({0x00, 0x32, 0x31, 0x31, 0x31, 0x31, 0x00, 0x00});
    // Uses its own AppSettings rather than the fixture's Load, whose result drops the quiz flag.
    // The mode check at the end proves that the file was read: 0x32 is ModeAdd.
    AppSettings settings;
    settings.quizActive = 1;
    LoadSettings(settings, directory);
    EXPECT_EQ(settings.quizActive, 1);
    EXPECT_EQ(settings.mode, ModeAdd);
}

// One file content, the settings it must decode to, and the bytes that must be on disk after the
// load.
struct DecodeCase {
    const char* name;
    Bytes file;
    Fields expected;
    Bytes rewritten;
};

// Adds only the parameter interface, because SettingsFileTest already derives from testing::Test
// and TestWithParam would bring in a second copy of that base.
class SettingsDecodeTest : public SettingsFileTest, public testing::WithParamInterface<DecodeCase> {};

TEST_P(SettingsDecodeTest, DecodesAndRepairs)
{
    WriteFile(GetParam().file);
    EXPECT_EQ(Load(), GetParam().expected);
    EXPECT_EQ(ReadFile(), GetParam().rewritten);
}

// A digit out of range falls back to its own field's default and is repaired in place, without
// touching its neighbours. In LevelsBeyondSix, 0x37 and 0x30 both become 0x31, level 0, while the
// mode 0x32 stays. ThreeBytes keeps its two digits, ModeMix and level 2, and is filled up to eight
// bytes with defaults. LongerKeepsTail has only byte 3 repaired, from 0x39 to 0x31, and keeps
// everything from byte 8 on.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsDecodeTest,
    testing::Values(
        DecodeCase{"AllValid",
                   {0x00, 0x33, 0x36, 0x32, 0x32, 0x31, 0x00, 0x00},
                   {ModeSub, 5, 1, 0, 1},
                   {0x00, 0x33, 0x36, 0x32, 0x32, 0x31, 0x00, 0x00}},
        DecodeCase{"HighestOfEach",
                   {0x00, 0x34, 0x36, 0x36, 0x32, 0x32, 0x00, 0x00},
                   {ModeMix, 5, 5, 0, 0},
                   {0x00, 0x34, 0x36, 0x36, 0x32, 0x32, 0x00, 0x00}},
        DecodeCase{"ModeFive",
                   {0x00, 0x35, 0x32, 0x32, 0x31, 0x31, 0x00, 0x00},
                   {ModeCount, 1, 1, 1, 1},
                   {0x00, 0x31, 0x32, 0x32, 0x31, 0x31, 0x00, 0x00}},
        DecodeCase{"ModeZero",
                   {0x00, 0x30, 0x32, 0x32, 0x31, 0x31, 0x00, 0x00},
                   {ModeCount, 1, 1, 1, 1},
                   {0x00, 0x31, 0x32, 0x32, 0x31, 0x31, 0x00, 0x00}},
        DecodeCase{"SoundZero",
                   {0x00, 0x32, 0x31, 0x31, 0x30, 0x32, 0x00, 0x00},
                   {ModeAdd, 0, 0, 1, 0},
                   {0x00, 0x32, 0x31, 0x31, 0x31, 0x32, 0x00, 0x00}},
        DecodeCase{"LevelsBeyondSix",
                   {0x00, 0x32, 0x37, 0x30, 0x31, 0x31, 0x00, 0x00},
                   {ModeAdd, 0, 0, 1, 1},
                   {0x00, 0x32, 0x31, 0x31, 0x31, 0x31, 0x00, 0x00}},
        DecodeCase{"NotDigitsAtAll",
                   {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'},
                   Defaults,
                   {'A', 0x31, 0x31, 0x31, 0x31, 0x31, 'G', 'H'}},
        DecodeCase{"ReservedBytesKept",
                   {0xAA, 0x33, 0x31, 0x31, 0x31, 0x31, 0xBB, 0xFF},
                   {ModeSub, 0, 0, 1, 1},
                   {0xAA, 0x33, 0x31, 0x31, 0x31, 0x31, 0xBB, 0xFF}},
        DecodeCase{"Empty", {}, Defaults, DefaultBytes},
        DecodeCase{"ThreeBytes",
                   {0x00, 0x34, 0x33},
                   {ModeMix, 2, 0, 1, 1},
                   {0x00, 0x34, 0x33, 0x31, 0x31, 0x31, 0x00, 0x00}},
        DecodeCase{"LongerKeepsTail",
                   {0x07, 0x32, 0x32, 0x39, 0x32, 0x32, 0x07, 0x07, 0x39, 0x39, 0x00, 0x35},
                   {ModeAdd, 1, 0, 0, 0},
                   {0x07, 0x32, 0x32, 0x31, 0x32, 0x32, 0x07, 0x07, 0x39, 0x39, 0x00, 0x35}}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

// Random contents: whatever the bytes, the settings are in range, only bytes
// 1..5 change, and a second start reads back the same settings untouched.
TEST_F(SettingsFileTest, RandomContentsGiveValidSettingsAndAStableFile)
{
    // The eight-byte size runs with all twenty seeds; the size of 1 MiB runs with seed 1 only,
    // because the break below leaves the seed loop.
    for (size_t size : {size_t{8}, size_t{1} << 20}) {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << "size " << size << " seed " << seed);
            const Bytes original = RandomBytes(size, seed);
            WriteFile(original);
            const Fields first = Load();
            EXPECT_TRUE(first.mode >= 0 && first.mode <= 3);
            EXPECT_TRUE(first.level >= 0 && first.level <= 5);
            EXPECT_TRUE(first.countLevel >= 0 && first.countLevel <= 5);
            EXPECT_TRUE(first.soundOn == 0 || first.soundOn == 1);
            EXPECT_TRUE(first.backward == 0 || first.backward == 1);

            const Bytes repaired = ReadFile();
            ASSERT_EQ(repaired.size(), original.size());
            for (size_t i = 0; i < size; ++i) {
                if (i < 1 || i > 5) {
                    // A fatal check, so that a shifted large file gives one failure and not a
                    // million.
                    ASSERT_EQ(repaired[i], original[i]) << "byte " << i;
                }
            }
            // The first load has already repaired the file, so this one must find nothing to
            // change.
            EXPECT_EQ(Load(), first);
            EXPECT_EQ(ReadFile(), repaired);
            if (size > 8)
                break;  // a couple of large files are enough
        }
    }
}

TEST_F(SettingsFileTest, DirectoryInPlaceOfTheFileGivesDefaults)
{
    fs::create_directory(file);
    EXPECT_EQ(Load(), Defaults);
    EXPECT_TRUE(fs::is_directory(file));
    // Saving has no way to report failure to the caller here; the check is that the directory is
    // still in place.
    Save({ModeMix, 5, 5, 0, 0});
    EXPECT_TRUE(fs::is_directory(file));
}

// In the file's place, whatever is not a regular file of its own gives the
// defaults, and neither start-up nor shut-down writes through it, creates
// what a link names or waits on a FIFO.
TEST_F(SettingsFileTest, LinksFifosAndDevicesInPlaceOfTheFileGiveDefaultsAndStayUntouched)
{
    const fs::path target = fs::path(directory) / "elsewhere";
    const Bytes kept = {'k', 'e', 'e', 'p'};
    // make puts the object in the file's place and returns false if the system refuses, in which
    // case the loop passes over the case.
    struct Case {
        const char* name;
        bool (*make)(const fs::path& file, const fs::path& target);
    };
    const Case cases[] = {
        {"a link to a settings file", [](const fs::path& f, const fs::path& t) {
             std::ofstream(t, std::ios::binary) << "keep";
             fs::create_symlink(t, f);
             return true;
         }},
        {"a dangling link", [](const fs::path& f, const fs::path& t) {
             fs::create_symlink(t, f);
             return true;
         }},
        {"a FIFO", [](const fs::path& f, const fs::path&) { return ::mkfifo(f.c_str(), 0600) == 0; }},
        // Making a device takes the right to; without it the case is left out.
        {"a device", [](const fs::path& f, const fs::path&) {
             return ::mknod(f.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file);
        // Removing a link does not remove what it names, so the target of the round before needs
        // its own call.
        fs::remove(target);
        if (!c.make(file, target))
            continue;
        // Opening a FIFO for reading normally waits for a writer, and there is none, so a load
        // that did so would hang here.
        EXPECT_EQ(Load(), Defaults);
        Save({ModeMix, 5, 5, 0, 0});
        // symlink_status looks at the entry itself. Following the link would report a regular file
        // in the first case.
        EXPECT_EQ(fs::symlink_status(file).type() == fs::file_type::regular, false);
        // Only the first case makes a target, and its text must be unharmed. In the others nothing
        // may have appeared under that name, as would happen if a write went through the dangling
        // link.
        if (fs::exists(target)) {
            std::ifstream in(target, std::ios::binary);
            EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), kept);
        } else {
            EXPECT_FALSE(fs::exists(fs::symlink_status(target)));
        }
    }
}

// A full disk when the file is first made (a file size limit in a child
// process stands for it): the defaults stand and no empty file is left.
TEST_F(SettingsFileTest, AFullDiskAtTheFirstStartLeavesNoFile)
{
    // The comparison is made inside the lambda because what a child process changes in its memory
    // does not reach this one.
    EXPECT_TRUE(OnAFullDisk([this] {
        AppSettings settings = Scrambled();
        LoadSettings(settings, directory);
        return FieldsOf(settings) == Defaults;
    })) << "the run did not go on with the defaults";
    EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
    // Rules out leftovers under any other name too.
    EXPECT_TRUE(fs::is_empty(directory));
}

TEST_F(SettingsFileTest, MissingDirectoryGivesDefaults)
{
    AppSettings settings = Scrambled();
    LoadSettings(settings, directory + "/no/such/folder");
    EXPECT_EQ(FieldsOf(settings), Defaults);
}

TEST_F(SettingsFileTest, UnreadableFileIsRecreatedWithDefaults)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "running as root: file permissions do not bind";
    // The valid record with a ninth byte tells the two outcomes apart: a repair would keep the
    // 0x55, a new file does not have it.
    WriteFile({0x00, 0x33, 0x36, 0x32, 0x32, 0x31, 0x00, 0x00, 0x55});
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::replace);
    EXPECT_EQ(Load(), Defaults);
    // The right to read has to come back first, or ReadFile would return no bytes.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    EXPECT_EQ(ReadFile(), DefaultBytes);
}

TEST_F(SettingsFileTest, ReadOnlyFileGivesDefaultsAndStaysUnchanged)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "running as root: file permissions do not bind";
    const Bytes contents = {0x00, 0x33, 0x36, 0x32, 0x32, 0x31, 0x00, 0x00};
    WriteFile(contents);
    fs::permissions(file, fs::perms::owner_read, fs::perm_options::replace);
    // The contents are valid and would decode to ModeSub at level 5, yet the defaults are
    // expected: a file that cannot be written is not used for reading either.
    EXPECT_EQ(Load(), Defaults);
    EXPECT_EQ(ReadFile(), contents);
    Save({ModeMix, 5, 0, 0, 0});
    EXPECT_EQ(ReadFile(), contents);
}

TEST_F(SettingsFileTest, UnwritableFolderGivesDefaultsAndNoFile)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "running as root: folder permissions do not bind";
    // Read and search rights remain, so the folder can be looked into but cannot gain a file.
    // TearDown gives the write right back.
    fs::permissions(directory, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    EXPECT_EQ(Load(), Defaults);
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SettingsFileTest, SaveWritesDigitsAndZeroedReservedBytes)
{
    WriteFile({0xAA, 0x31, 0x31, 0x31, 0x31, 0x31, 0xBB, 0xCC});
    // Loading keeps bytes 0, 6 and 7 as they are, but saving sets them to 0. The digits are
    // ModeMix 0x34, level 5 as 0x36, count level 0 as 0x31, and both flags off as 0x32.
    Save({ModeMix, 5, 0, 0, 0});
    EXPECT_EQ(ReadFile(), (Bytes{0x00, 0x34, 0x36, 0x31, 0x32, 0x32, 0x00, 0x00}));
}

TEST_F(SettingsFileTest, SaveKeepsTheTailOfALongerFile)
{
    WriteFile({0x00, 0x31, 0x31, 0x31, 0x31, 0x31, 0x00, 0x00, 0x61, 0x62});
    // Only the first eight bytes are replaced; levels 2 and 3 become 0x33 and 0x34.
    Save({ModeAdd, 2, 3, 1, 0});
    EXPECT_EQ(ReadFile(), (Bytes{0x00, 0x32, 0x33, 0x34, 0x31, 0x32, 0x00, 0x00, 0x61, 0x62}));
}

TEST_F(SettingsFileTest, SaveDoesNotCreateADeletedFile)
{
    // Creates the file, so that its absence at the end is due to the removal and not to a first
    // start.
    Load();
    fs::remove(file);
    Save({ModeMix, 5, 0, 0, 0});
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SettingsFileTest, OutOfRangeValuesAreSavedAsZeroAndLoadAsDefaults)
{
    Load();
    // Mode 7 and levels -1 and 6 have no digit and are written as 0x00. The flags have no such
    // range: 5 and 3 are not zero, so both count as on, 0x31.
    Save({7, -1, 6, 5, 3});
    EXPECT_EQ(ReadFile(), (Bytes{0x00, 0x00, 0x00, 0x00, 0x31, 0x31, 0x00, 0x00}));
    EXPECT_EQ(Load(), Defaults);
}

TEST_F(SettingsFileTest, SavedSettingsComeBackAtTheNextStart)
{
    const Fields cases[] = {
        {ModeCount, 0, 0, 1, 1}, {ModeAdd, 3, 4, 0, 1}, {ModeSub, 5, 5, 1, 0}, {ModeMix, 1, 2, 0, 0}};
    // Saving does not create the file, so it has to exist before the first round.
    Load();
    for (const Fields& saved : cases) {
        Save(saved, 1);  // a running quiz leaves no trace
        EXPECT_EQ(Load(), saved);
    }
}

// The result has no slash at its end, and a file directly under the root gives the same empty
// result as a name without a slash.
TEST(DirectoryOfTest, CutsAtTheLastSlash)
{
    EXPECT_EQ(DirectoryOf("/opt/sumbee/bin/sumbee"), "/opt/sumbee/bin");
    EXPECT_EQ(DirectoryOf("/sumbee"), "");
    EXPECT_EQ(DirectoryOf("sumbee"), "");
}

}  // namespace
