// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's tests draw their dialogs, menus, pictures and sounds from the
// program's resources, installed before any test runs.
#include "res/ProgramResources.h"

namespace {
[[maybe_unused]] const bool installed = (ProgramResources::Install(), true);
}
