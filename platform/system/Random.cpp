// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/Random.h"

#include <cstdint>

namespace {
// Holds one generator state for the whole program; each draw advances it, so call order decides
// the numbers.
uint32_t state = 1;
}

void SeedRandom(unsigned int seed) { state = seed; }

int Random()
{
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}
