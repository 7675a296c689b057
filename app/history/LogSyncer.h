// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class CSqliteDb;

// What waits for the disk, away from the loop's thread.
//
// A commit in write-ahead-log mode with normal syncing only writes into the
// log, which the operating system then holds: a killed program loses
// nothing. What waits for the disk is syncing that log and checkpointing it
// into the database. Both happen here, on a thread of its own with its own
// connection: once the log holds CheckpointFrames pages it is checkpointed
// (which syncs the log and then the database), and otherwise the log is
// synced soon after each commit, at most once a second, so a power cut loses
// at most about the last second of answers. After a checkpoint that copied
// the whole log, this thread also begins the log anew, which SQLite syncs.
class CLogSyncer {
public:
    using TieFunction = void (*)(const std::string& path, bool checkpointing);

    CLogSyncer() = default;
    ~CLogSyncer() { Stop(); }
    CLogSyncer(const CLogSyncer&) = delete;
    CLogSyncer& operator=(const CLogSyncer&) = delete;

    // Begins syncing the log of the database at `path`; `tie` is called
    // around each checkpoint, under `tieLock`.
    void Start(const std::string& path, int checkpointFrames, TieFunction tie, std::mutex& tieLock);
    // Called on the committing thread: the log now holds `frames` pages.
    void Committed(int frames);
    // Syncs what is pending and ends the thread.
    void Stop();
    // The syncs of the log so far (each checkpoint is one).
    int Syncs() const { return syncs.load(); }
    bool IsRunning() const { return thread.joinable(); }

private:
    void Run();
    void SyncLog();
    void RestartLog(CSqliteDb& db);

    std::string path;
    int checkpointFrames = 0;
    TieFunction tie = nullptr;
    std::mutex* tieLock = nullptr;
    std::thread thread;
    std::mutex lock;
    std::condition_variable wake;
    bool pending = false;
    bool stopping = false;
    int frames = 0;
    std::atomic<int> syncs{0};
};
