// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The keyboard as the device sees it in a browser: a key event's `key` (what
// the key means: "a", "A", "Enter", "ArrowLeft") and `code` (where the key
// sits: "KeyA", "Digit5", "Numpad5") turned into the platform's Key:: codes.
// Letters and digits give their upper-case ASCII codes, also when Shift
// changed what they type; keypad digits give the same digit codes, and the
// keypad's Enter gives Enter. Keys the device has no use for give 0.
int MapBrowserKey(std::string_view key, std::string_view code);

// The `key` names MapBrowserKey knows beside letters and digits, one a line:
// the page keeps the browser from acting on these keys itself.
std::string BrowserKeyNames();
