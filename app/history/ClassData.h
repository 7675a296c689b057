// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/history/HistoryRecords.h"

// A teacher's view of a class: the CSV exports (--export-csv) of many
// devices merged into one row a child and the facts the class misses.
//
// A child is told by the export's "child_key" (the device's id and the
// child's, see DeviceId.h); an export without one (an export made before the
// column, or on a device that could not keep its id) is told by the file it
// came from and, in the newer format, the child's name in it. A row that is
// in more than one file, or twice in one, counts once.

// The totals of one single-digit fact (a + b or a − b, a and b from 0 to 9).
struct ClassFact {
    int32_t answers = 0;
    int32_t wrong = 0;
};
using ClassFactGrid = std::array<std::array<ClassFact, 10>, 10>;  // [a][b]

struct ClassChild {
    std::string name;
    // For children of one name (thirty tablets' "Child 1"): the start of
    // the device's id, or the file, that tells them apart; else empty.
    std::string tellApart;
    int64_t answers = 0;
    int64_t right = 0;
    int64_t last7 = 0;   // answers of the last 7 days before the page was made
    int64_t last30 = 0;  // and of the last 30
    int64_t medianMs = 0;
    HistoryTime lastAnswer{};
    std::map<int32_t, int32_t> levels;  // by mode's history code: the level of its latest answer
    std::map<int32_t, ClassFactGrid> facts;  // by operation's history code
};

// One fact over the class: how many children answered it and how many of
// them often get it wrong (at least one answer in four, as the parents'
// report calls a fact often wrong).
struct ClassFactShare {
    int32_t operation = 0;  // history code
    int32_t a = 0;
    int32_t b = 0;
    int32_t children = 0;
    int32_t missing = 0;
    int64_t wrong = 0;
};

struct ClassData {
    static constexpr int MissedCount = 10;

    HistoryTime madeAt{};
    std::vector<ClassChild> children;  // by name
    std::vector<ClassFactShare> facts;  // every fact answered, by operation, a, b
    std::vector<ClassFactShare> missed;  // up to MissedCount, most children missing first
    int64_t rowsUsed = 0;
    int64_t duplicates = 0;
    int64_t rowsSkipped = 0;   // malformed rows
    int64_t filesSkipped = 0;  // files that are no export, or cannot be read
};

class CClassMerger {
public:
    explicit CClassMerger(const HistoryTime& now) : now(now) {}

    // Takes in the export `text` read from `file`. Each file that is no
    // export, and each malformed row, gets a line "FILE:LINE: why" on `err`
    // and is left out.
    void AddExport(const std::string& file, const std::string& text, FILE* err);
    // Reads `file` and takes it in; a file that cannot be read is told on `err`.
    void AddFile(const std::string& file, FILE* err);

    ClassData Finish();

private:
    struct Child {
        ClassChild totals;
        std::string key;
        int64_t nameAtMs = INT64_MIN;
        std::vector<int32_t> times;
        std::map<int32_t, int64_t> levelAtMs;
    };

    const HistoryTime now;
    ClassData data;
    std::unordered_map<std::string, size_t> childByKey;
    std::vector<Child> children;
    std::unordered_set<std::string> seenRows;
};
