// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Asks the system's font configuration for the file of a family's style, for
// families whose files are not where their font package puts them. The
// desktop asks fontconfig; where there is no such configuration (the web),
// only the packaged files exist and the answer is always "".
std::string LookUpFontFile(const std::string& family, bool bold, bool italic);

// Releases whatever the look-ups loaded (fontconfig's configuration), so that
// leak checkers see a clean exit.
void ReleaseFontLookup();
