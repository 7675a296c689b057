// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/Messages.h"
#include "platform/window/Resources.h"
#include "res/ProgramResources.h"

namespace {

// Accelerator table 128. Only Ctrl+Q (Exit) has a handler; the others name the
// usual document commands, which this program does not have.
const std::vector<Accelerator> frameAccelerators = {
    {'N', true, false, 57600},  // new
    {'O', true, false, 57601},  // open
    {'S', true, false, 57603},  // save
    {'Z', true, false, 57643},  // undo
    {'X', true, false, 57635},  // cut
    {'C', true, false, 57634},  // copy
    {'V', true, false, 57637},  // paste
    {'Q', true, false, 57665},  // exit
};

}  // namespace

const std::vector<Accelerator>* ProgramResources::Accelerators(int id)
{
    return id == 128 ? &frameAccelerators : nullptr;
}
