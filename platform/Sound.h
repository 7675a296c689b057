// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Plays WAVE resource `id` asynchronously; a new sound replaces one still
// playing. Returns false when there is no such resource.
bool PlaySoundResource(int id);
