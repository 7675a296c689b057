// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/UserFolders.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr mode_t PrivateFolderMode = 0700;

std::string scratchFolder;

bool IsSet(const char* value) { return value != nullptr && value[0] != '\0'; }

// A relative $XDG_CONFIG_HOME is invalid by the convention and is ignored.
bool IsAbsolute(const char* path) { return IsSet(path) && path[0] == '/'; }

std::string WithoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The home folder recorded for the account, for a run without $HOME (a
// service, or `env -i`); empty when the account has no entry.
std::string AccountHome()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr)
        return {};
    return found->pw_dir;
}

// The folder at `path` itself (a link in its place is not followed), and only
// when it belongs to the user: the program's files in a folder someone else
// owns could be swapped or read by them.
bool IsOwnFolder(const std::string& path)
{
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat status {};
    const bool own = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
    ::close(fd);
    return own;
}

}  // namespace

std::string ConfigHomeFrom(const char* xdgConfigHome, const char* home, const char* accountHome)
{
    if (IsAbsolute(xdgConfigHome))
        return WithoutTrailingSlashes(xdgConfigHome);
    for (const char* base : {home, accountHome}) {
        if (!IsSet(base))
            continue;
        const std::string folder = WithoutTrailingSlashes(base);
        return (folder == "/" ? "" : folder) + "/.config";
    }
    return {};
}

std::string UserConfigHome()
{
    const char* xdgConfigHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    std::string accountHome;
    if (!IsAbsolute(xdgConfigHome) && !IsSet(home))
        accountHome = AccountHome();
    return ConfigHomeFrom(xdgConfigHome, home, accountHome.c_str());
}

bool MakeUserFolder(const std::string& folder)
{
    const std::string path = WithoutTrailingSlashes(folder);
    if (path.empty())
        return false;
    // The folder and its parent (the configuration folder) are made when
    // missing, nothing above them: a home that points nowhere stays nowhere,
    // and the run keeps to the defaults.
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        const std::string parent = path.substr(0, slash);
        if (::mkdir(parent.c_str(), PrivateFolderMode) != 0 && errno != EEXIST)
            return false;
    }
    if (::mkdir(path.c_str(), PrivateFolderMode) != 0 && errno != EEXIST)
        return false;
    return IsOwnFolder(path);
}

const std::string& ScratchFolder() { return scratchFolder; }

void SetScratchFolder(const std::string& folder) { scratchFolder = folder; }

namespace {
std::string lateFolder;
bool lateFolderLoaded = false;
}  // namespace

const std::string& LateFolder() { return lateFolder; }
void SetLateFolder(const std::string& folder) { lateFolder = folder; }
bool LateFolderLoaded() { return lateFolderLoaded; }
void SetLateFolderLoaded(bool loaded) { lateFolderLoaded = loaded; }
