// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `body` in a child process that can write no byte to any file: a file
// size limit of 0 stands for a full disk, without filling one. `before`, when
// given, runs in the child first, with the disk as it is, and must return
// true. Succeeds when the child ended on its own and both returned true.
inline ::testing::AssertionResult OnAFullDisk(const std::function<bool()>& body,
                                              const std::function<bool()>& before = {})
{
    const pid_t child = ::fork();
    if (child < 0)
        return ::testing::AssertionFailure() << "cannot fork";
    if (child == 0) {
        if (before && !before())
            ::_exit(2);
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &none);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return ::testing::AssertionFailure() << "the child did not end on its own";
    if (WEXITSTATUS(status) == 2)
        return ::testing::AssertionFailure() << "the child's check before the disk was full failed";
    if (WEXITSTATUS(status) != 0)
        return ::testing::AssertionFailure() << "the child's check failed";
    return ::testing::AssertionSuccess();
}
