// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>

#include "app/history/Sqlite.h"

// Every recorded answer as CSV (RFC 4180: comma-separated, CRLF line ends,
// fields quoted when they hold a comma, quote or line end), one row per
// answer in the order they were given, after a header line of column names.
// The column names and values are the same in every language, so that a
// spreadsheet or a script reads any export alike.
//
// The first two columns tell whose answers they are: "child" is the child's
// name, or "Child N" (in English, N the child's place in the list) for a
// child not named yet; "child_key" is the device's id and the child's id
// ("3f...9a-2", see DeviceId.h), which stays the same whatever the child is
// called, so the exports of many devices can be merged.
struct CsvChild {
    std::string name = "Child 1";
    std::string key;
};
bool WriteAnswersCsv(CSqliteDb& db, FILE* out, std::string& error, const CsvChild& child = {});

// `value` as a spreadsheet takes it for text: one that starts with "=", "+",
// "-", "@", a tab or a carriage return (which a spreadsheet would read as a
// formula) gets a "'" before it, unless it is a plain whole number.
std::string SpreadsheetSafe(const std::string& value);

// One field as RFC 4180 writes it.
std::string CsvField(const std::string& value);
