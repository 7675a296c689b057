// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/WalTie.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>

namespace {

// A write-ahead log's header: magic, format version, page size, checkpoint
// sequence, the two salts, and a checksum, each four bytes, big-endian.
constexpr size_t HeaderSize = 32;
constexpr uint32_t MagicLittle = 0x377f0682;
constexpr uint32_t MagicBig = 0x377f0683;

struct Salts {
    uint32_t first = 0;
    uint32_t second = 0;
};

struct FileIdentity {
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t changedSeconds = 0;
    int64_t changedNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

struct Tie {
    bool checkpointing = false;
    bool hasLog = false;
    Salts salts;
    FileIdentity database;
};

std::string TiePath(const std::string& path) { return path + "-tie"; }

uint32_t BigEndian(const unsigned char* bytes)
{
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]);
}

enum class LogState { Missing, Garbage, Valid };

LogState ReadLog(const std::string& path, Salts& salts)
{
    const int fd = open((path + "-wal").c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return LogState::Missing;
    unsigned char header[HeaderSize];
    struct stat status {};
    const bool empty = fstat(fd, &status) == 0 && status.st_size == 0;
    const ssize_t got = empty ? 0 : pread(fd, header, sizeof header, 0);
    close(fd);
    if (empty)
        return LogState::Missing;
    if (got != ssize_t(sizeof header))
        return LogState::Garbage;
    const uint32_t magic = BigEndian(header);
    if ((magic != MagicLittle && magic != MagicBig) || BigEndian(header + 4) != 3007000)
        return LogState::Garbage;
    salts = {BigEndian(header + 16), BigEndian(header + 20)};
    return LogState::Valid;
}

bool IdentityOf(const std::string& path, FileIdentity& identity)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return false;
    identity = {uint64_t(status.st_ino), int64_t(status.st_size), int64_t(status.st_ctim.tv_sec),
                int64_t(status.st_ctim.tv_nsec)};
    return true;
}

bool ReadTie(const std::string& path, Tie& tie)
{
    const int fd = open(TiePath(path).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    char text[256] = {};
    const ssize_t got = read(fd, text, sizeof text - 1);
    close(fd);
    if (got <= 0)
        return false;
    int checkpointing = 0, hasLog = 0;
    FileIdentity& d = tie.database;
    const int fields = std::sscanf(text, "sumbee-tie 1 %d %d %" SCNu32 " %" SCNu32 " %" SCNu64 " %" SCNd64 " %" SCNd64
                                         " %" SCNd64,
                                   &checkpointing, &hasLog, &tie.salts.first, &tie.salts.second, &d.inode, &d.size,
                                   &d.changedSeconds, &d.changedNanoseconds);
    tie.checkpointing = checkpointing != 0;
    tie.hasLog = hasLog != 0;
    return fields == 8;
}

// Written under a temporary name and renamed, so a kill leaves the old tie
// or the new one, never half of one.
void WriteTie(const std::string& path, const Tie& tie)
{
    char text[256];
    const FileIdentity& d = tie.database;
    const int length = std::snprintf(text, sizeof text,
                                     "sumbee-tie 1 %d %d %" PRIu32 " %" PRIu32 " %" PRIu64 " %" PRId64 " %" PRId64
                                     " %" PRId64 "\n",
                                     tie.checkpointing ? 1 : 0, tie.hasLog ? 1 : 0, tie.salts.first, tie.salts.second,
                                     d.inode, d.size, d.changedSeconds, d.changedNanoseconds);
    const std::string temporary = TiePath(path) + ".new";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const bool written = write(fd, text, size_t(length)) == length;
    close(fd);
    if (!written || rename(temporary.c_str(), TiePath(path).c_str()) != 0)
        unlink(temporary.c_str());
}

bool SaltsFollow(const Salts& log, const Salts& tied)
{
    return (log.first == tied.first && log.second == tied.second) || log.first == tied.first + 1;
}

}  // namespace

namespace WalTie {

Verdict Judge(const std::string& path)
{
    Salts salts;
    switch (ReadLog(path, salts)) {
    case LogState::Missing:
        return Verdict::NoLog;
    case LogState::Garbage:
        return Verdict::Garbage;
    case LogState::Valid:
        break;
    }
    Tie tie;
    if (!ReadTie(path, tie))
        return Verdict::Belongs;
    if (!tie.hasLog || !SaltsFollow(salts, tie.salts))
        return Verdict::Foreign;
    FileIdentity database;
    if (tie.checkpointing || (IdentityOf(path, database) && database == tie.database))
        return Verdict::Belongs;
    return Verdict::Foreign;
}

void Record(const std::string& path, bool checkpointing)
{
    Tie tie;
    tie.checkpointing = checkpointing;
    tie.hasLog = ReadLog(path, tie.salts) == LogState::Valid;
    if (IdentityOf(path, tie.database))
        WriteTie(path, tie);
}

void Release(const std::string& path)
{
    Salts salts;
    if (ReadLog(path, salts) == LogState::Missing)
        unlink(TiePath(path).c_str());
    else
        Record(path, false);
}

}  // namespace WalTie
