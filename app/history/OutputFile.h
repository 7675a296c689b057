// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// A report or export file, written whole or not at all.
//
// The bytes go into a temporary file of a name no other file has, made in
// the target's own folder with O_CREAT | O_EXCL (a link at that name is never
// followed: the next free name is taken), locked while it is written, synced,
// and renamed over the target. A link, a folder or anything but a regular file
// at the target is refused. Temporary files of runs that were killed (no
// longer locked, and older than a minute) are removed on the way.

// Writes through `write` into `file`, or standard output for "-". False with
// one sentence in `problem` when the file could not be written.
bool WriteOutputFile(const std::string& file, const std::function<bool(FILE*, std::string&)>& write,
                     std::string& problem);

// The temporary name of the `attempt`th try (from 1) of the process `pid`
// writing `file`: FILE.part-PID-ATTEMPT.
std::string OutputTemporaryName(const std::string& file, long pid, int attempt);
