// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/File.h"

#include <cerrno>
#include <fcntl.h>
#include <limits.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

int OpenFlags(CFile::OpenMode mode)
{
    switch (mode) {
    case CFile::OpenMode::ReadWriteExisting:
        return O_RDWR;
    case CFile::OpenMode::CreateForWrite:
        return O_WRONLY | O_CREAT | O_TRUNC;
    case CFile::OpenMode::WriteExisting:
        return O_WRONLY;
    }
    return O_RDONLY;
}

}  // namespace

CFile::~CFile() { Close(); }

bool CFile::Open(const std::string& path, OpenMode mode)
{
    Close();
    do {
        fd = ::open(path.c_str(), OpenFlags(mode) | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    return fd >= 0;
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

bool CFile::WriteAtStart(const uint8_t* buffer, size_t size)
{
    if (fd < 0)
        return false;
    size_t done = 0;
    while (done < size) {
        ssize_t put = ::pwrite(fd, buffer + done, size - done, static_cast<off_t>(done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += static_cast<size_t>(put);
    }
    return true;
}

void CFile::Close()
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

std::string ModuleFileName()
{
    char path[PATH_MAX];
    ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof path)
        return {};
    return std::string(path, static_cast<size_t>(length));
}
