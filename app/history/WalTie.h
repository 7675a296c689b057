// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Sumbee's own tie between the history and its write-ahead log.
//
// SQLite keeps nothing in a database that tells which log belongs to it: a
// log left by a killed run is taken into whatever database lies beside it,
// also a backup copied back in or another history. So the store keeps a small
// file beside the history, PATH-tie, written at each checkpoint and whenever
// the log begins anew, with the log's salts (the two numbers in its header
// that every valid frame repeats) and the database file's identity (inode,
// size and change time, which every checkpoint and every copy alter).
//
// A log belongs to the database when its salts are the tied ones, or the next
// ones (a restart adds one to the first salt) and the database is the file
// the tie names. While a checkpoint runs the tie says so, and then only the
// salts count, since the database changes under it. Without a tie file (a
// history closed cleanly, or one from before ties) a log is taken in as SQLite
// would. A kill in the moment between the first commit of a run and the
// writing of its tie can at worst set aside a log holding that run's start.
namespace WalTie {

enum class Verdict {
    NoLog,    // no log, or an empty one: nothing to take in
    Belongs,  // the log may be taken in
    Foreign,  // the log was written for another database
    Garbage,  // not a write-ahead log at all
};

// The judgement of the log beside the database at `path`, before it is opened.
Verdict Judge(const std::string& path);

// Ties the log beside `path` as it stands to the database file as it stands.
// `checkpointing`: a checkpoint is about to change the database.
void Record(const std::string& path, bool checkpointing);

// After the history was closed: the tie is removed when no log is left.
void Release(const std::string& path);

}  // namespace WalTie
