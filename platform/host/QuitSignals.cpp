// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host/QuitSignals.h"

#include <pthread.h>
#include <signal.h>

#include <thread>

namespace {

sigset_t QuitSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGHUP);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

}  // namespace

void WatchQuitSignals(void (*onQuit)())
{
    const sigset_t set = QuitSignalSet();
    if (pthread_sigmask(SIG_BLOCK, &set, nullptr) != 0)
        return;
    // The thread lives until the process ends; each signal asks again, so a
    // second Ctrl+C still reaches a program that is slow to close.
    std::thread([set, onQuit] {
        for (;;) {
            int signal = 0;
            if (sigwait(&set, &signal) == 0)
                onQuit();
        }
    }).detach();
}
