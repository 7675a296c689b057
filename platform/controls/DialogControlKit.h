// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Gives dialogs this library's controls. Safe to call more than once.
void InstallDialogControls();
