// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/DesktopOpen.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

bool OpenWithDesktop(const std::string& path)
{
#ifdef __EMSCRIPTEN__
    (void)path;
    return false;  // a page has no desktop to hand files to
#else
    std::string program = "xdg-open";
    std::string argument = path;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return false;
    // xdg-open hands the file to the browser and ends; waiting for it leaves
    // no zombie behind and tells whether it found a program to use.
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
#endif
}
