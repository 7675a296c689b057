// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

// Reading an automation script from a file, a pipe or standard input, with a
// bound: a script is a few hundred lines, so anything much longer (a stray
// stream such as /dev/zero, or a huge file) is refused before it can fill
// the memory.

constexpr size_t MaxScriptBytes = size_t(4) << 20;  // 4 MiB

// Reads the script at `path` ("-": standard input) into `text`. The file must
// be a regular file or a pipe (standard input may be anything); it is read
// only up to the bound. False with `problem` (a short phrase) otherwise.
bool ReadScriptFile(const std::string& path, std::string& text, std::string& problem);

// Reads what `fd` holds, at most `limit` bytes; the same checks and problems.
bool ReadScriptFrom(int fd, bool anyKind, size_t limit, std::string& text, std::string& problem);
