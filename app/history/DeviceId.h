// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A random id of the device, so that the exports of many devices whose
// children all have the same label ("Child 1") stay apart when a teacher
// merges them (--class-report). It is kept in its own small file,
// "Sdevice.txt" in the settings folder, made by the first export that needs
// it, rather than in the settings file or the history: those keep their
// bytes on a device with one child, and a copied settings file must not
// make two devices one.
//
// The file holds two lines: "Sumbee device 1" and 32 lower-case hex digits.

constexpr const char* DeviceIdFileName = "Sdevice.txt";

// The id kept in `folder`, made and kept there when there is none yet (two
// exports at once agree on one). Empty when the folder cannot keep one.
std::string DeviceIdIn(const std::string& folder);

// Whether `id` is an id as the file keeps it.
bool IsDeviceId(const std::string& id);
