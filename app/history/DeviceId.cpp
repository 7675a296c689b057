// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/DeviceId.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/system/File.h"

namespace {

constexpr const char* Header = "Sumbee device 1\n";
constexpr size_t IdBytes = 16;

std::string ReadId(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {};
    char buffer[128];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    close(fd);
    if (got <= 0)
        return {};
    const std::string text(buffer, size_t(got));
    const std::string header = Header;
    if (text.rfind(header, 0) != 0 || text.back() != '\n')
        return {};
    const std::string id = text.substr(header.size(), text.size() - header.size() - 1);
    return IsDeviceId(id) ? id : std::string();
}

std::string NewId()
{
    unsigned char bytes[IdBytes];
    if (getentropy(bytes, sizeof bytes) != 0)
        return {};
    std::string id;
    for (unsigned char byte : bytes) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        id += digits;
    }
    return id;
}

}  // namespace

bool IsDeviceId(const std::string& id)
{
    return id.size() == IdBytes * 2 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// The new id goes into a file of this process's own and is linked into
// place, which never replaces a file: of two first exports at once, one
// links and the other reads the id that won.
std::string DeviceIdIn(const std::string& folder)
{
    const std::string path = folder + "/" + DeviceIdFileName;
    if (std::string id = ReadId(path); !id.empty())
        return id;
    const std::string id = NewId();
    if (id.empty())
        return {};
    const std::string temporary = path + ".new-" + std::to_string(long(getpid()));
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return {};
    const std::string text = std::string(Header) + id + "\n";
    const bool written = write(fd, text.data(), text.size()) == ssize_t(text.size()) && fsync(fd) == 0;
    close(fd);
    if (!written) {
        unlink(temporary.c_str());
        return {};
    }
    // The new file is reported written, so that the browser's copy of the
    // folder stores it: the id must outlive the visit.
    if (link(temporary.c_str(), path.c_str()) == 0) {
        unlink(temporary.c_str());
        ReportFileWritten();
        return id;
    }
    // A file system without hard links (the browser's) takes a rename: of two
    // first exports at once the later one's id stays, and both read it back.
    if (errno != EEXIST && rename(temporary.c_str(), path.c_str()) == 0) {
        ReportFileWritten();
        return ReadId(path);
    }
    unlink(temporary.c_str());
    return ReadId(path);
}
