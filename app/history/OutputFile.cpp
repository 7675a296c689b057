// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/OutputFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/system/Translation.h"

namespace {

// Enough free names for any number of runs at once; a folder filled with
// links at all of them is refused rather than searched for ever.
constexpr int MaxAttempts = 1000;
// A temporary file this old and not locked belongs to a run that was killed.
constexpr time_t StaleSeconds = 60;

// A translated sentence with the file's name in its place.
std::string Sentence(const char* translated, const std::string& name)
{
    std::string text = translated;
    const size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, name);
    return text;
}

std::string FolderOf(const std::string& file)
{
    const size_t slash = file.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

std::string BaseOf(const std::string& file)
{
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

// Missing, or a regular file that is not a link; else the sentence that says why not.
bool IsWritableTarget(const std::string& file, std::string& problem)
{
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0)
        return errno == ENOENT ? true : (problem = file + ": " + std::strerror(errno), false);
    if (S_ISREG(status.st_mode))
        return true;
    if (S_ISLNK(status.st_mode))
        problem = Sentence(Tr("%s is a link; Sumbee writes only over a regular file, so nothing was written."), file);
    else if (S_ISDIR(status.st_mode))
        problem = Sentence(Tr("%s is a folder; name a file, so that nothing is written into the folder."), file);
    else
        problem = Sentence(
            Tr("%s is not a regular file; Sumbee writes only over a regular file, so nothing was written."), file);
    return false;
}

// Removes the temporary files of killed runs beside `file`: named as ours,
// regular files, not locked by a run that is writing them, and not new.
void RemoveStaleTemporaries(const std::string& file)
{
    const std::string folder = FolderOf(file);
    const std::string prefix = BaseOf(file) + ".part-";
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return;
    const int dirFd = dirfd(dir);
    const time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) != 0)
            continue;
        const int fd = openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status {};
        if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && now - status.st_mtime >= StaleSeconds &&
            flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlinkat(dirFd, entry->d_name, 0);
        close(fd);
    }
    closedir(dir);
}

// Makes a new temporary file beside `file`, locked; -1 with the reason when none can be made.
int CreateTemporary(const std::string& file, std::string& name, std::string& problem)
{
    for (int attempt = 1; attempt <= MaxAttempts; ++attempt) {
        name = OutputTemporaryName(file, long(getpid()), attempt);
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            flock(fd, LOCK_EX);
            return fd;
        }
        if (errno != EEXIST) {
            problem = "cannot write " + name + ": " + std::strerror(errno);
            return -1;
        }
    }
    problem = Sentence(Tr("No temporary name is free beside %s; nothing was written."), file);
    return -1;
}

// A replaced file keeps its permissions; a new one is the user's alone.
void TakeModeOf(const std::string& file, int fd)
{
    struct stat status {};
    if (lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        fchmod(fd, status.st_mode & 0666);
}

}  // namespace

std::string OutputTemporaryName(const std::string& file, long pid, int attempt)
{
    return file + ".part-" + std::to_string(pid) + "-" + std::to_string(attempt);
}

bool WriteOutputFile(const std::string& file, const std::function<bool(FILE*, std::string&)>& write,
                     std::string& problem)
{
    if (file == "-")
        return write(stdout, problem) && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!IsWritableTarget(file, problem))
        return false;
    RemoveStaleTemporaries(file);
    std::string temporary;
    const int fd = CreateTemporary(file, temporary, problem);
    if (fd < 0)
        return false;
    TakeModeOf(file, fd);
    FILE* out = fdopen(fd, "wb");
    if (out == nullptr) {
        close(fd);
        unlink(temporary.c_str());
        problem = "cannot write " + temporary;
        return false;
    }
    // The lock goes with the descriptor, which fclose closes only after the
    // rename, so a cleaner never takes the file while it is being made.
    bool written = write(out, problem) && std::fflush(out) == 0 && !std::ferror(out) && fdatasync(fd) == 0;
    if (written && !IsWritableTarget(file, problem))
        written = false;
    if (written && std::rename(temporary.c_str(), file.c_str()) != 0) {
        problem = "cannot write " + file + ": " + std::strerror(errno);
        written = false;
    }
    if (!written) {
        if (problem.empty())
            problem = "cannot write " + temporary + ": " + std::strerror(errno);
        unlink(temporary.c_str());
    }
    if (std::fclose(out) != 0 && written) {
        problem = "cannot write " + file;
        return false;
    }
    return written;
}
