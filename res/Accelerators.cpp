// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/Messages.h"
#include "platform/window/Resources.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"

namespace {

// The frame's accelerator table. Only Ctrl+Q (Exit) has a handler; the others name the
// usual document commands, which this program does not have.
const std::vector<Accelerator> frameAccelerators = {
    {'N', true, false, Command::New},
    {'O', true, false, Command::Open},
    {'S', true, false, Command::Save},
    {'Z', true, false, Command::Undo},
    {'X', true, false, Command::Cut},
    {'C', true, false, Command::Copy},
    {'V', true, false, Command::Paste},
    {'Q', true, false, Command::Exit},
};

}  // namespace

const std::vector<Accelerator>* ProgramResources::Accelerators(int id)
{
    return id == ResourceSet::Frame ? &frameAccelerators : nullptr;
}
