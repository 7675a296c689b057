// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host/QuitSignals.h"

#include <pthread.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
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

void WatchQuitSignals(void (*onQuit)(), void (*onOverdue)(), int graceMs)
{
    const sigset_t set = QuitSignalSet();
    if (pthread_sigmask(SIG_BLOCK, &set, nullptr) != 0)
        return;
    // The thread lives until the process ends; each signal asks again, so a
    // second Ctrl+C still reaches a program that is slow to close.
    std::thread([set, onQuit, onOverdue, graceMs] {
        int signal = 0;
        while (sigwait(&set, &signal) != 0) {
        }
        onQuit();
        using Clock = std::chrono::steady_clock;
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(graceMs);
        for (;;) {
            const auto left = deadline - Clock::now();
            if (left <= Clock::duration::zero())
                break;
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
            const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds);
            const timespec wait{time_t(seconds.count()), long(nanoseconds.count())};
            if (sigtimedwait(&set, nullptr, &wait) > 0)
                onQuit();
        }
        onOverdue();
    }).detach();
}
