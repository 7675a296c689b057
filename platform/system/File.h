// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A file by path, opened in the ways the settings file needs.
//
// Every open is careful, because the file may lie in a folder others can
// write to: a symbolic link at the path is never followed, anything but a
// regular file (a folder, a FIFO, a device) is refused, checked on the opened
// descriptor, and the open itself never waits (a FIFO without a reader would
// otherwise hold it forever). A refused file is one that cannot be opened.
class CFile {
public:
    enum class OpenMode {
        ReadWriteExisting,  // existing file, read and write; fails when missing
        WriteExisting,      // existing file, write only, not emptied, not created
        CreateOrOpen,       // the existing file, or a new empty one; read and write
        ReadExisting,       // existing file, read only
    };

    CFile() = default;
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    bool Open(const std::string& path, OpenMode mode);
    // Opens the folder at `path` itself (a link in its place is refused),
    // only to lock it: a folder can be opened and locked where no file can
    // be made in it, and cannot be deleted or swapped under a run as a file
    // in it can.
    bool OpenFolder(const std::string& path);
    // Makes the file at `path` hold exactly `size` bytes of `data`, and leaves
    // it open. A missing file is written in full before it appears under its
    // name, so no moment shows it empty or half written, and a failure (a full
    // disk) leaves nothing behind. An existing regular file that could not be
    // read is overwritten and then cut to `size`. False when nothing could be
    // written, also when something other than a regular file is in the way.
    bool CreateWith(const std::string& path, const uint8_t* data, size_t size);
    bool IsOpen() const { return fd >= 0; }
    // Reads up to `size` bytes from offset 0; returns the bytes read (0 on failure).
    size_t ReadAtStart(uint8_t* buffer, size_t size);
    // Writes `size` bytes at offset 0; returns whether all were written.
    bool WriteAtStart(const uint8_t* buffer, size_t size);
    // Hands the file's data to the disk before returning.
    bool Sync();
    // Takes an advisory lock that only one open file may hold at a time and
    // that goes with the descriptor however the process ends.
    enum class LockResult { Locked, HeldElsewhere, Failed };
    LockResult TryLockExclusive();
    void Close();

private:
    bool CreateMissing(const std::string& path, const uint8_t* data, size_t size);
    bool OverwriteExisting(const std::string& path, const uint8_t* data, size_t size);

    int fd = -1;
};

// Full path of the running executable; empty when the system does not tell
// it (no /proc, or a path longer than the system's limit).
std::string ModuleFileName();

// The folder part of `path` (before its last '/'; "/" for a file in the root,
// "." for a bare name).
std::string FolderOf(const std::string& path);

// Called after a write through CFile changed a file's bytes or made a file
// (once per write, whatever its size), for a host that keeps files somewhere
// that must be told of changes. Null stops the calls.
using FileWriteObserver = void (*)();
void SetFileWriteObserver(FileWriteObserver observer);
// Tells the observer of a write made by other means than CFile (a database
// library's own), as a write through CFile would.
void ReportFileWritten();
