// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sqlite3.h>

#include <functional>

namespace history_test {

// A moment in SQLite's use of a file that a test may act on: a write or a
// sync, of the database itself or of its log.
enum class FileEvent { DatabaseWrite, DatabaseSync, LogWrite, LogSync };

// While one lives, every connection opened through SQLite's default file
// system calls `hook` before each write and sync of a database or its log,
// from the thread doing it: a test stops a process there as a kill would, or
// holds a thread there while it looks. Only one at a time.
class CSqliteFileHooks {
public:
    using Hook = std::function<void(FileEvent)>;

    explicit CSqliteFileHooks(Hook hook)
    {
        Current() = std::move(hook);
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.zName = "sumbee-test-hooks";
        vfs.pAppData = real;
        vfs.szOsFile = int(sizeof(File)) + real->szOsFile;
        vfs.xOpen = &Open;
        sqlite3_vfs_register(&vfs, 1);
    }
    ~CSqliteFileHooks()
    {
        sqlite3_vfs_unregister(&vfs);
        sqlite3_vfs_register(real, 1);
        Current() = nullptr;
    }
    CSqliteFileHooks(const CSqliteFileHooks&) = delete;
    CSqliteFileHooks& operator=(const CSqliteFileHooks&) = delete;

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        bool isLog;
        bool watched;
    };

    static Hook& Current()
    {
        static Hook hook;
        return hook;
    }
    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
    static void Tell(sqlite3_file* file, bool sync)
    {
        const File* f = reinterpret_cast<File*>(file);
        if (f->watched && Current())
            Current()(f->isLog ? (sync ? FileEvent::LogSync : FileEvent::LogWrite)
                               : (sync ? FileEvent::DatabaseSync : FileEvent::DatabaseWrite));
    }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        auto* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
        File* f = reinterpret_cast<File*>(file);
        f->real = reinterpret_cast<sqlite3_file*>(f + 1);
        f->isLog = (flags & SQLITE_OPEN_WAL) != 0;
        f->watched = (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL)) != 0;
        const int code = real->xOpen(real, name, f->real, flags, outFlags);
        f->base.pMethods = f->real->pMethods != nullptr ? &Methods : nullptr;
        return code;
    }

    static constexpr sqlite3_io_methods Methods = {
        3,
        [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); },
        [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
        },
        [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            Tell(f, false);
            return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
        },
        [](sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); },
        [](sqlite3_file* f, int flags) {
            Tell(f, true);
            return Real(f)->pMethods->xSync(Real(f), flags);
        },
        [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); },
        [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); },
        [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); },
        [](sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); },
        [](sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); },
        [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
        [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
        [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
            return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
        },
        [](sqlite3_file* f, int offset, int n, int flags) {
            return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
        },
        [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
        [](sqlite3_file* f, int remove) { return Real(f)->pMethods->xShmUnmap(Real(f), remove); },
        [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
            return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
        },
        [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
            return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
        },
    };

    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
};

}  // namespace history_test
