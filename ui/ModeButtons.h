// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "engine/PracticeModes.h"
#include "platform/window/Dialog.h"

// The radio buttons of practice modes in the Math Setting and Quiz Setting
// dialogs: a mode's button is the first one plus its dialog choice.

// Checks the button of `mode`; a mode without one checks nothing.
void CheckModeButton(CDialog& dialog, int firstButton, int32_t mode);

// The mode of the first checked button among those of `modes`. The last one
// is never read: it is what is left when none before it is checked.
int32_t CheckedMode(const CDialog& dialog, int firstButton, const std::vector<const PracticeMode*>& modes);
