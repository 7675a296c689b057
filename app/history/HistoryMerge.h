// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "app/history/HistoryStore.h"

// Brings into the open history every event another copy of it holds and it
// lacks: sessions, quizzes, answers and level raises, told apart by their
// content (times, problem and answer), never by their row numbers, which two
// copies hand out independently. The totals follow by the answers' trigger.
// Merging the same copy twice, or two copies into each other, adds nothing
// more: two browser tabs that each record into a copy of the same history
// and merge the stored copy before writing theirs back keep every answer of
// both. One transaction; false, with the reason in `problem`, when `other`
// is not a history of ours this program can read or the merge failed.
bool MergeHistory(CHistoryStore& store, const std::string& other, std::string& problem);
