// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/ScriptFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Turns a path or an open descriptor into script text held in memory. The path entry opens the
// file, or picks standard input, and leaves the checking and reading to the descriptor entry,
// which refuses wrong kinds and excessive sizes before appending chunks to the caller's string.
// Both report failure by returning false with a phrase in `problem`.
constexpr size_t ChunkBytes = 64 * 1024;

std::string TooLong(size_t limit)
{
    // 4194304 reads as "4 MiB", while a limit of 1000, no whole number of MiB, reads as "1000
    // bytes".
    constexpr size_t MiB = size_t(1) << 20;
    return "it is longer than " +
           (limit % MiB == 0 ? std::to_string(limit / MiB) + " MiB" : std::to_string(limit) + " bytes");
}

}  // namespace

bool ReadScriptFrom(int fd, bool anyKind, size_t limit, std::string& text, std::string& problem)
{
    text.clear();
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        problem = std::strerror(errno);
        return false;
    }
    if (!anyKind && !S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode)) {
        problem = S_ISDIR(status.st_mode) ? "it is a folder" : "it is neither a file nor a pipe";
        return false;
    }
    // A regular file tells its size: one too large is refused unread.
    if (S_ISREG(status.st_mode) && static_cast<unsigned long long>(status.st_size) > limit) {
        problem = TooLong(limit);
        return false;
    }
    for (;;) {
        // `done` is at most `limit` here, so at least one byte is asked for and a result of 0 can
        // only mean the end.
        const size_t done = text.size();
        // One byte past the bound shows that the stream goes on beyond it.
        const size_t want = std::min(ChunkBytes, limit + 1 - done);
        text.resize(done + want);
        const ssize_t got = ::read(fd, text.data() + done, want);
        if (got < 0 && errno == EINTR) {
            // Drops the bytes that were added but not filled, so the retry continues at the same
            // place.
            text.resize(done);
            continue;
        }
        if (got < 0) {
            problem = std::strerror(errno);
            text.clear();
            return false;
        }
        // A pipe may deliver less than was asked for; only a read of 0 ends the loop.
        text.resize(done + static_cast<size_t>(got));
        if (got == 0)
            return true;
        if (text.size() > limit) {
            problem = TooLong(limit);
            text.clear();
            return false;
        }
    }
}

bool ReadScriptFile(const std::string& path, std::string& text, std::string& problem)
{
    if (path == "-")
        return ReadScriptFrom(STDIN_FILENO, true, MaxScriptBytes, text, problem);
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        problem = std::strerror(errno);
        return false;
    }
    const bool read = ReadScriptFrom(fd, false, MaxScriptBytes, text, problem);
    ::close(fd);
    return read;
}
