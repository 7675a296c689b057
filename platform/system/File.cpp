// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/File.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr mode_t FileMode = 0644;
// Every open: no link followed, no wait, not inherited by child processes.
constexpr int CarefulFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

int OpenFlags(CFile::OpenMode mode)
{
    switch (mode) {
    case CFile::OpenMode::ReadWriteExisting:
        return O_RDWR;
    case CFile::OpenMode::WriteExisting:
        return O_WRONLY;
    case CFile::OpenMode::CreateOrOpen:
        return O_RDWR | O_CREAT;
    case CFile::OpenMode::ReadExisting:
        return O_RDONLY;
    }
    return O_RDONLY;
}

int OpenRetrying(const char* path, int flags, mode_t mode)
{
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Keeps `fd` only when it is a regular file, and makes its reads and writes
// blocking again (the non-blocking open was only there so a FIFO could not
// hold the open). Returns the descriptor, or -1 after closing it.
int KeepRegular(int fd)
{
    if (fd < 0)
        return -1;
    struct stat status {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

FileWriteObserver writeObserver = nullptr;

void ReportWrite()
{
    if (writeObserver) {
        const int error = errno;
        writeObserver();
        errno = error;
    }
}

// Writes the bytes at the start of the file; with `report`, tells the
// observer when any of them reached it.
bool WriteAll(int fd, const uint8_t* buffer, size_t size, bool report = true)
{
    size_t done = 0;
    bool whole = true;
    while (done < size) {
        ssize_t put = ::pwrite(fd, buffer + done, size - done, static_cast<off_t>(done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            whole = false;
            break;
        }
        done += static_cast<size_t>(put);
    }
    if (done > 0 && report)
        ReportWrite();
    return whole;
}

bool SyncData(int fd)
{
    int result;
    do {
        result = ::fdatasync(fd);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// For file systems without hard links; where the C library has no such
// rename, the file is not made.
bool RenameWithoutReplacing(const std::string& from, const std::string& to)
{
#ifdef RENAME_NOREPLACE
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
#elif defined(__EMSCRIPTEN__)
    // The browser's file system (no hard links) is this program's alone:
    // nothing else can make the name between the look and the rename.
    struct stat status {};
    if (::lstat(to.c_str(), &status) == 0) {
        errno = EEXIST;
        return false;
    }
    return errno == ENOENT && ::rename(from.c_str(), to.c_str()) == 0;
#else
    (void)from;
    (void)to;
    errno = ENOSYS;
    return false;
#endif
}

bool ProcessFilesVisible()
{
    struct stat status {};
    return ::stat("/proc/self/fd", &status) == 0 && S_ISDIR(status.st_mode);
}

// A new name in a folder survives a power cut only once the folder is synced.
void SyncFolder(const std::string& folder)
{
    int fd = OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

CFile::~CFile() { Close(); }

bool CFile::Open(const std::string& path, OpenMode mode)
{
    Close();
    fd = KeepRegular(OpenRetrying(path.c_str(), OpenFlags(mode) | CarefulFlags, FileMode));
    return fd >= 0;
}

bool CFile::OpenFolder(const std::string& path)
{
    Close();
    fd = OpenRetrying(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    return fd >= 0;
}

bool CFile::CreateWith(const std::string& path, const uint8_t* data, size_t size)
{
    Close();
    if (CreateMissing(path, data, size))
        return true;
    // Something has the name: only a regular file is written over.
    return errno == EEXIST && OverwriteExisting(path, data, size);
}

// The bytes go into a file without a name first (or, where the file system
// has no such files, one under a temporary name), are synced, and only then
// linked under `path`. Linking never replaces what is already there.
bool CFile::CreateMissing(const std::string& path, const uint8_t* data, size_t size)
{
    const std::string folder = FolderOf(path);
    int made = OpenRetrying(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, FileMode);
    // A file without a name is linked through its entry in /proc; without
    // /proc mounted (a chroot, a bare container) the temporary name below
    // does the same.
    if (made >= 0 && !ProcessFilesVisible()) {
        ::close(made);
        made = -1;
        errno = EOPNOTSUPP;
    }
    if (made >= 0) {
        const std::string self = "/proc/self/fd/" + std::to_string(made);
        if (!WriteAll(made, data, size, false) || !SyncData(made) ||
            ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            const int error = errno;
            ::close(made);
            errno = error;
            return false;
        }
        fd = made;
        SyncFolder(folder);
        ReportWrite();
        return true;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return false;
    const std::string temporary = path + ".new-" + std::to_string(::getpid());
    made = OpenRetrying(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | CarefulFlags, FileMode);
    if (made < 0)
        return false;
    bool linked = WriteAll(made, data, size, false) && SyncData(made) &&
                  (::link(temporary.c_str(), path.c_str()) == 0 ||
                   (errno != EEXIST && RenameWithoutReplacing(temporary, path)));
    const int error = errno;
    ::unlink(temporary.c_str());
    if (!linked) {
        ::close(made);
        errno = error;
        return false;
    }
    // Made here with O_EXCL and no link followed, it is a regular file; the
    // browser's file system cannot look at a file renamed while open.
    fd = made;
    SyncFolder(folder);
    ReportWrite();
    return true;
}

// Written first and cut after, so the file never stands empty.
bool CFile::OverwriteExisting(const std::string& path, const uint8_t* data, size_t size)
{
    if (!Open(path, OpenMode::WriteExisting))
        return false;
    if (!WriteAll(fd, data, size) || ::ftruncate(fd, static_cast<off_t>(size)) != 0 || !SyncData(fd)) {
        Close();
        return false;
    }
    return true;
}

size_t CFile::ReadAtStart(uint8_t* buffer, size_t size)
{
    if (fd < 0)
        return 0;
    size_t done = 0;
    while (done < size) {
        ssize_t got = ::pread(fd, buffer + done, size - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
    }
    return done;
}

bool CFile::WriteAtStart(const uint8_t* buffer, size_t size) { return fd >= 0 && WriteAll(fd, buffer, size); }

bool CFile::Sync() { return fd >= 0 && SyncData(fd); }

CFile::LockResult CFile::TryLockExclusive()
{
    if (fd < 0)
        return LockResult::Failed;
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0)
        return LockResult::Locked;
    return errno == EWOULDBLOCK ? LockResult::HeldElsewhere : LockResult::Failed;
}

void CFile::Close()
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// The link's target is read into a buffer that grows until it fits; a path
// the system cannot give whole (over PATH_MAX, or no /proc) is no path.
std::string ModuleFileName()
{
    std::string path(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
        if (length <= 0)
            return {};
        if (static_cast<size_t>(length) < path.size()) {
            path.resize(static_cast<size_t>(length));
            return path.size() < PATH_MAX && path[0] == '/' ? path : std::string();
        }
        if (path.size() >= PATH_MAX)
            return {};
        path.resize(path.size() * 2);
    }
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

void SetFileWriteObserver(FileWriteObserver observer) { writeObserver = observer; }

void ReportFileWritten() { ReportWrite(); }
