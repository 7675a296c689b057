// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/LogSyncer.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "app/history/Sqlite.h"

namespace {

// A checkpoint waits this long for the loop's commit of the moment.
constexpr int BusyTimeoutMs = 1000;

}  // namespace

void CLogSyncer::Start(const std::string& databasePath, int frameLimit, TieFunction tieFunction, std::mutex& tieMutex)
{
    Stop();
    path = databasePath;
    checkpointFrames = frameLimit;
    tie = tieFunction;
    tieLock = &tieMutex;
    pending = false;
    stopping = false;
    syncs = 0;
    thread = std::thread([this] { Run(); });
}

void CLogSyncer::Committed(int logFrames)
{
    {
        const std::lock_guard<std::mutex> guard(lock);
        frames = logFrames;
        pending = true;
    }
    wake.notify_one();
}

void CLogSyncer::Stop()
{
    if (!thread.joinable())
        return;
    {
        const std::lock_guard<std::mutex> guard(lock);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

void CLogSyncer::SyncLog()
{
    const int fd = open((path + "-wal").c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    fdatasync(fd);
    close(fd);
}

// The log was copied into the file whole: the next write begins it anew, and
// SQLite syncs the new log's header before its first frame (with normal
// syncing too), so that the first write after the checkpoint waits for the
// disk. That write is made here, one that changes nothing (the version
// written back as it is), so the loop's next commit finds a log already
// begun. A commit of the loop that comes first begins it itself, as before.
void CLogSyncer::RestartLog(CSqliteDb& db)
{
    const int64_t version = db.QueryInt("PRAGMA user_version", -1);
    if (version < 0)
        return;
    const std::string sql = "BEGIN IMMEDIATE; PRAGMA user_version = " + std::to_string(version) + "; COMMIT;";
    if (db.Exec(sql.c_str()) != SQLITE_OK) {
        db.Exec("ROLLBACK");
        return;
    }
    const std::lock_guard<std::mutex> tied(*tieLock);
    tie(path, false);
}

void CLogSyncer::Run()
{
    CSqliteDb db;
    if (db.Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW) == SQLITE_OK) {
        sqlite3_busy_timeout(db.Handle(), BusyTimeoutMs);
        // Its checkpoints are the ones made under the tie; closing is not one.
        sqlite3_db_config(db.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // A checkpoint copies pages from the log to the file and keeps none.
        db.Exec("PRAGMA cache_size = -64");
    }
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        wake.wait(guard, [this] { return pending || stopping; });
        if (!pending)
            return;
        pending = false;
        const bool checkpoint = frames >= checkpointFrames;
        guard.unlock();
        if (checkpoint && db.IsOpen()) {
            int logged = 0, copied = 0;
            {
                const std::lock_guard<std::mutex> tied(*tieLock);
                tie(path, true);
                sqlite3_wal_checkpoint_v2(db.Handle(), "main", SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
                tie(path, false);
            }
            if (logged > 0 && copied == logged)
                RestartLog(db);
        } else {
            SyncLog();
        }
        ++syncs;
        guard.lock();
        // At most one sync a second: the commits of that second wait for the next.
        wake.wait_for(guard, std::chrono::seconds(1), [this] { return stopping; });
    }
}
