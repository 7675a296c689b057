// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Settings.h"

// The settings file "Sconf.dat" beside the executable: eight bytes, byte 0 and
// bytes 6-7 reserved, bytes 1-5 the ASCII digits of mode, level, countLevel,
// sound and backward entry (for the two flags "1" means on and "2" off).

// The name of the file; a family's other children have files of their own
// beside it (ChildList.h).
constexpr const char* SettingsFileName = "Sconf.dat";

// Whether a run may write the settings file it loaded.
enum class SettingsAccess { Writable, ReadOnly };

// Fills the five stored fields of `settings` from the file in `directory`.
// When `mayWrite` and the file can be written, leaves it holding the
// corrected bytes, or creates it with the defaults when it is missing, and
// gives Writable. A file that can only be read is used as it is and left
// unchanged; with no file that can be read the defaults stand. Either way,
// or when `mayWrite` is false, nothing is written and the result is ReadOnly.
// Never fails from the caller's side.
// `fileName` is another child's file (see ChildList.h).
SettingsAccess LoadSettings(AppSettings& settings, const std::string& directory, bool mayWrite = true,
                            const std::string& fileName = SettingsFileName);

// Every open of the file refuses links and anything but a regular file, and
// a refused file counts as one that cannot be opened. Each write is handed to
// the disk before the call returns.

// Writes the five stored fields into the existing file; a missing file stays missing.
void SaveSettings(const AppSettings& settings, const std::string& directory,
                  const std::string& fileName = SettingsFileName);

// The eight bytes SaveSettings writes for `settings`; quizActive plays no part.
using SettingsImage = std::array<uint8_t, 8>;
SettingsImage EncodeSettings(const AppSettings& settings);

// The five stored fields set as a missing file gives them.
void DefaultSettings(AppSettings& settings);

// The settings file's path in `directory`.
std::string SettingsPath(const std::string& directory, const std::string& fileName = SettingsFileName);

// The directory part of `path`: everything before its last '/'.
std::string DirectoryOf(const std::string& path);
