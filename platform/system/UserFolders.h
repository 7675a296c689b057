// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Folders that belong to the user running the program, named as the desktop's
// conventions name them, and a folder the host may choose for one run.

// The user's configuration folder, without a trailing '/': $XDG_CONFIG_HOME
// when it holds an absolute path, else .config in $HOME, else .config in the
// home folder of the account in the user database; empty when none is known.
std::string UserConfigHome();

// The same rule on given values (null or empty: not set).
std::string ConfigHomeFrom(const char* xdgConfigHome, const char* home, const char* accountHome);

// Makes the folder `path` and, when missing, its parent (the configuration
// folder), each new one private to the user (mode 0700); a grandparent that
// is not there is not made, and the call fails. True when `path` is then a folder that belongs to the
// user; false when it is a link (even to a folder), something other than a
// folder, or a folder owned by another account, which is then not to be used.
bool MakeUserFolder(const std::string& path);

// A throw-away folder the host chose for the program's files during this run,
// in place of the usual ones; empty when it chose none.
const std::string& ScratchFolder();
void SetScratchFolder(const std::string& folder);

// A folder of the program's own whose stored contents the host brings in
// after the program has started (the browser's storage, loaded after the
// first frame): empty when there is none. Until the host says it is loaded,
// nothing in it is to be read or written.
const std::string& LateFolder();
void SetLateFolder(const std::string& folder);
bool LateFolderLoaded();
void SetLateFolderLoaded(bool loaded);
