// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/HistoryReader.h"

#include <filesystem>
#include <system_error>

#include "app/history/HistorySchema.h"
#include "app/history/HistoryStore.h"
#include "app/history/WalTie.h"
#include "platform/system/Translation.h"

namespace fs = std::filesystem;

namespace {

bool OpenEmpty(CSqliteDb& db, std::string& problem)
{
    if (db.Open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) != SQLITE_OK) {
        problem = db.Error();
        return false;
    }
    return HistorySchema::Upgrade(db, HistorySchema::CurrentVersion, problem);
}

// An older history is copied whole into memory and upgraded there.
bool UpgradeInMemory(CSqliteDb& db, std::string& problem)
{
    CSqliteDb copy;
    if (copy.Open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) != SQLITE_OK) {
        problem = copy.Error();
        return false;
    }
    sqlite3_backup* backup = sqlite3_backup_init(copy.Handle(), "main", db.Handle(), "main");
    if (backup == nullptr) {
        problem = copy.Error();
        return false;
    }
    sqlite3_backup_step(backup, -1);
    if (sqlite3_backup_finish(backup) != SQLITE_OK) {
        problem = copy.Error();
        return false;
    }
    if (!HistorySchema::Upgrade(copy, HistorySchema::CurrentVersion, problem))
        return false;
    db.Swap(copy);
    return true;
}

// Whether another connection holds the history's write lock: an older
// history that is being written is being brought up to date by the trainer.
bool IsBeingWritten(CSqliteDb& db)
{
    sqlite3_busy_timeout(db.Handle(), 0);
    db.Exec("PRAGMA query_only = OFF");
    const int code = db.Exec("BEGIN IMMEDIATE") & 0xFF;
    db.Exec("ROLLBACK");
    db.Exec("PRAGMA query_only = ON");
    sqlite3_busy_timeout(db.Handle(), 2000);
    return code == SQLITE_BUSY;
}

}  // namespace

std::string UpgradingSentence()
{
    return Tr("Sumbee is bringing this history up to date for its new version. Try again in a minute.");
}

std::string DamagedHistorySentence()
{
    return Tr("The history is damaged, so it cannot be read. The next time Sumbee starts, it keeps the damaged file "
              "aside and begins a new history.");
}

bool OpenHistoryForReading(const std::string& path, CSqliteDb& db, std::string& problem)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found)
        return OpenEmpty(db, problem);
    if (status.type() != fs::file_type::regular) {
        problem = status.type() == fs::file_type::symlink ? "it is a link" : "it is not a regular file";
        return false;
    }
    // A log that the store would set aside is not taken in here either.
    const WalTie::Verdict log = WalTie::Judge(path);
    if (log == WalTie::Verdict::Foreign || log == WalTie::Verdict::Garbage) {
        problem = Tr("The history has a log beside it that was not written for it. Start Sumbee once: it keeps that "
                     "log aside and goes on with the history.");
        return false;
    }
    // Opened for writing where it can be, only so that SQLite may take in a
    // log left by a copy that was killed (a read-only connection cannot);
    // the connection itself only queries. A file or folder that cannot be
    // written is read as it is.
    if (db.Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW) != SQLITE_OK &&
        db.Open(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW) != SQLITE_OK) {
        problem = db.Error();
        return false;
    }
    // A reader never copies the log into the file, not even as the last
    // connection to close: only the trainer's store checkpoints, with the
    // tie between the two marked (see WalTie).
    sqlite3_db_config(db.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    db.Exec("PRAGMA query_only = ON");
    sqlite3_busy_timeout(db.Handle(), 2000);
    CSqliteStatement identity(db.Handle(),
                              "SELECT (SELECT application_id FROM pragma_application_id), "
                              "(SELECT user_version FROM pragma_user_version), (SELECT count(*) FROM sqlite_schema)");
    if (identity.Step() != SQLITE_ROW) {
        problem = db.Error();
        return false;
    }
    const int64_t applicationId = identity.Int(0);
    const int64_t version = identity.Int(1);
    const bool empty = applicationId == 0 && version == 0 && identity.Int(2) == 0;
    identity.Finalize();
    if (empty) {
        db.Close();
        return OpenEmpty(db, problem);
    }
    if (applicationId != HistorySchema::ApplicationId) {
        problem = "it is not a Sumbee history";
        return false;
    }
    if (version > HistorySchema::CurrentVersion) {
        problem = "it was written by a newer Sumbee (history version " + std::to_string(version) + ")";
        return false;
    }
    if (version < HistorySchema::CurrentVersion && IsBeingWritten(db)) {
        problem = UpgradingSentence();
        return false;
    }
    // Every page read through, so that a damaged history is told as such
    // rather than read in part.
    CSqliteStatement check(db.Handle(), "PRAGMA quick_check");
    const int checked = check.Step();
    if (checked != SQLITE_ROW || check.Text(0) != "ok") {
        problem = checked == SQLITE_ROW || IsHistoryDamage(checked) ? DamagedHistorySentence() : db.Error();
        return false;
    }
    check.Finalize();
    if (version < HistorySchema::CurrentVersion)
        return UpgradeInMemory(db, problem);
    return true;
}
