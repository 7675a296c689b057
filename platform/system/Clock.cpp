// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/Clock.h"

namespace {
TickSource* current = nullptr;
}

void SetTickSource(TickSource* source) { current = source; }
TickSource* CurrentTickSource() { return current; }

uint32_t GetTickCount() { return current ? current->TickCount() : 0; }

void Sleep(uint32_t milliseconds)
{
    if (current)
        current->Sleep(milliseconds);
}
