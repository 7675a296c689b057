// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/UserFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <pwd.h>
#include <random>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct ConfigHomeCase {
    const char* xdgConfigHome;
    const char* home;
    const char* accountHome;
    const char* expected;
};

TEST(UserFoldersTest, ConfigHomeComesFromXdgThenHomeThenTheAccount)
{
    const ConfigHomeCase cases[] = {
        {"/home/ann/cfg", "/home/ann", "/home/acct", "/home/ann/cfg"},
        {"/home/ann/cfg/", nullptr, nullptr, "/home/ann/cfg"},
        {nullptr, "/home/ann", "/home/acct", "/home/ann/.config"},
        {"", "/home/ann/", nullptr, "/home/ann/.config"},
        {"relative/cfg", "/home/ann", nullptr, "/home/ann/.config"},  // not absolute: ignored
        {nullptr, "/", nullptr, "/.config"},
        {nullptr, nullptr, "/home/acct", "/home/acct/.config"},
        {"", "", "/home/acct", "/home/acct/.config"},
        {nullptr, nullptr, nullptr, ""},
        {"relative/cfg", "", "", ""},
    };
    for (const ConfigHomeCase& c : cases) {
        SCOPED_TRACE(std::string("XDG_CONFIG_HOME=") + (c.xdgConfigHome ? c.xdgConfigHome : "(unset)") +
                     " HOME=" + (c.home ? c.home : "(unset)") +
                     " account=" + (c.accountHome ? c.accountHome : "(none)"));
        EXPECT_EQ(ConfigHomeFrom(c.xdgConfigHome, c.home, c.accountHome), c.expected);
    }
}

// Sets or unsets an environment variable for the life of the object.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : name(name)
    {
        if (const char* old = std::getenv(name))
            saved = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvironmentVariable()
    {
        if (saved)
            ::setenv(name, saved->c_str(), 1);
        else
            ::unsetenv(name);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name;
    std::optional<std::string> saved;
};

TEST(UserFoldersTest, UserConfigHomeReadsTheEnvironment)
{
    {
        EnvironmentVariable xdg("XDG_CONFIG_HOME", "/tmp/some-config");
        EnvironmentVariable home("HOME", "/tmp/some-home");
        EXPECT_EQ(UserConfigHome(), "/tmp/some-config");
    }
    {
        EnvironmentVariable xdg("XDG_CONFIG_HOME", nullptr);
        EnvironmentVariable home("HOME", "/tmp/some-home");
        EXPECT_EQ(UserConfigHome(), "/tmp/some-home/.config");
    }
    {
        EnvironmentVariable xdg("XDG_CONFIG_HOME", nullptr);
        EnvironmentVariable home("HOME", nullptr);
        const passwd* account = ::getpwuid(::getuid());
        ASSERT_NE(account, nullptr);
        EXPECT_EQ(UserConfigHome(), ConfigHomeFrom(nullptr, nullptr, account->pw_dir));
        EXPECT_FALSE(UserConfigHome().empty());
    }
}

class UserFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = fs::temp_directory_path() / ("sumbee-folders-" + std::to_string(std::random_device()()));
        fs::create_directory(base);
    }
    void TearDown() override { fs::remove_all(base); }

    static unsigned ModeOf(const fs::path& path) { return unsigned(fs::status(path).permissions()) & 0777; }

    fs::path base;
};

// The configuration folder and the program's own are made, private; a home
// that is not there is not made, nor anything on the way to it.
TEST_F(UserFolderTest, MakesTheTwoLastFoldersPrivateAndNothingAbove)
{
    fs::create_directory(base / "home");
    const fs::path config = base / "home" / ".config";
    const fs::path folder = config / "sumbee";
    ASSERT_TRUE(MakeUserFolder(folder.string()));
    ASSERT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(config), 0700u);

    const fs::path nowhere = base / "gone" / "home";
    EXPECT_FALSE(MakeUserFolder((nowhere / ".config" / "sumbee").string()));
    EXPECT_FALSE(fs::exists(base / "gone"));
}

TEST_F(UserFolderTest, KeepsAnExistingFolderAsItIs)
{
    fs::permissions(base, fs::perms(0755));
    EXPECT_TRUE(MakeUserFolder(base.string()));
    EXPECT_TRUE(MakeUserFolder(base.string() + "/"));
    EXPECT_EQ(ModeOf(base), 0755u);
}

TEST_F(UserFolderTest, FailsWhenAFileIsInTheWay)
{
    std::ofstream(base / "file") << "x";
    EXPECT_FALSE(MakeUserFolder((base / "file").string()));
    EXPECT_FALSE(MakeUserFolder((base / "file" / "sumbee").string()));
    EXPECT_FALSE(MakeUserFolder(""));
}

// A link at the folder's place is not followed, even to a folder of the
// user's own, and a folder another account owns is not used; neither is
// changed. Links further up the path (a linked ~/.config) are followed.
TEST_F(UserFolderTest, RefusesALinkOrAFolderOfAnotherAccount)
{
    const fs::path real = base / "real";
    fs::create_directory(real);
    fs::create_directory_symlink(real, base / "linked");
    EXPECT_FALSE(MakeUserFolder((base / "linked").string()));
    EXPECT_FALSE(MakeUserFolder((base / "linked").string() + "/"));
    EXPECT_TRUE(fs::is_empty(real));
    EXPECT_TRUE(MakeUserFolder((base / "linked" / "sumbee").string()));
    EXPECT_TRUE(fs::is_directory(real / "sumbee"));

    const fs::path foreign = base / "foreign";
    fs::create_directory(foreign);
    // Only a privileged run can give a folder away; otherwise this half is left out.
    const uid_t other = ::geteuid() == 65534 ? 65533 : 65534;
    if (::chown(foreign.c_str(), other, other) == 0) {
        EXPECT_FALSE(MakeUserFolder(foreign.string()));
        EXPECT_TRUE(fs::is_empty(foreign));
    }
}

}  // namespace
