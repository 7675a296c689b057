// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Plays WAVE resource `id` asynchronously; a new sound replaces one still
// playing. Returns whether the sound will be heard: false when there is no
// such resource or no sound device to play it on.
bool PlaySoundResource(int id);
