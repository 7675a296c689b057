// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A file by path, opened in one of the three ways the settings file needs.
class CFile {
public:
    enum class OpenMode {
        ReadWriteExisting,  // existing file, read and write; fails when missing
        CreateForWrite,     // new or emptied file, write only
        WriteExisting,      // existing file, write only, not emptied, not created
    };

    CFile() = default;
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    bool Open(const std::string& path, OpenMode mode);
    bool IsOpen() const { return fd >= 0; }
    // Reads up to `size` bytes from offset 0; returns the bytes read (0 on failure).
    size_t ReadAtStart(uint8_t* buffer, size_t size);
    // Writes `size` bytes at offset 0; returns whether all were written.
    bool WriteAtStart(const uint8_t* buffer, size_t size);
    void Close();

private:
    int fd = -1;
};

// Full path of the running executable.
std::string ModuleFileName();
