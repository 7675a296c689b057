// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The signals that ask the program to end: SIGHUP (its terminal or session
// went away), SIGINT and SIGTERM. They are blocked in the calling thread and
// in every thread started after it, and one thread of their own waits for
// them with sigwait and calls `onQuit` there for each one. So no work at all
// runs in a signal handler, and the program ends through its own shut-down.
// If the program is still running `graceMs` milliseconds after the first
// signal (something it waits for does not answer), `onOverdue` is called on
// that thread, and is to end the process.
// Call before any other thread is started.
void WatchQuitSignals(void (*onQuit)(), void (*onOverdue)(), int graceMs);
