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
bool WriteAnswersCsv(CSqliteDb& db, FILE* out, std::string& error);

// One field as RFC 4180 writes it.
std::string CsvField(const std::string& value);
