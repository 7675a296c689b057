// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "app/history/Sqlite.h"

// Opens the history at `path` only to read it, for the report and the
// export, changing nothing on disk. A missing file reads as an empty
// history. A history of an older version is copied into memory and brought
// up to date there. False, with the reason, for a link or a file that is not
// a regular one, a file that is not a Sumbee history, a newer version, an
// older one the trainer is upgrading right now, a log beside it that was not
// written for it, or one that is damaged or cannot be read.
bool OpenHistoryForReading(const std::string& path, CSqliteDb& db, std::string& problem);

// The sentence that tells a parent the trainer is bringing an older history
// up to date at this moment (reading it is refused until it is done).
std::string UpgradingSentence();

// The sentence that tells a parent the history is damaged and what happens next.
std::string DamagedHistorySentence();
