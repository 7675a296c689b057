// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/window/AppTask.h"

// The few options of the runtime: how to show the device's screen, or to run
// a script (or the tour) without one. The trainer knows nothing of them.
struct HostOptions {
    enum class Mode { Desktop, Headless, Tour, Version, Help, Task };

    Mode mode = Mode::Desktop;
    int zoom = 0;  // 0: the largest that fits the display
    bool fullscreen = false;
    // Kiosk mode: fullscreen, and leaving the program or changing its set-up
    // asks for a grown-up first.
    bool kiosk = false;
    // Headless runs: the virtual tick counter's first value.
    uint32_t clockStart = 0;
    bool traceInput = false;  // print every input event the window delivers
    // The tour prints what happened at each step, for developers, instead of
    // one sentence saying where the pictures are.
    bool transcript = false;
    std::string scriptPath;   // "-": standard input
    std::string shotsDir;
    // A task of the program's own that runs without a window and ends (the
    // parents' report, the export, forgetting): which, its option's value,
    // and whether its question is answered yes.
    AppTask task = AppTask::Report;
    std::string taskValue;
    bool assumeYes = false;
    // The grown-ups' window in place of the program's (--grown-ups), on the
    // desktop or in a scripted run.
    bool grownUps = false;
    // The child who plays, or whose answers a task reads (--child): a name
    // or a number of the list; empty, the application's own choice.
    std::string child;
    // The language of the texts ("de", "pt_BR"); empty: the environment's on
    // the desktop, English in scripted runs and the tour.
    std::string language;

    static constexpr int MaxZoom = 16;
    static constexpr const char* DefaultTourDir = "shots";
    static constexpr const char* DefaultScriptDir = ".";
};

// Reads the command line (without the program name). Returns false with a
// one-line reason in `error` when it cannot be carried out.
bool ParseHostOptions(const std::vector<std::string>& arguments, HostOptions& options, std::string& error);

// `text` in double quotes for a one-line message, cut short when long.
std::string QuotedForMessage(const std::string& text);

// A task's option without the dashes ("report").
const char* TaskOptionName(AppTask task);

// Whether the run `options` asks for plays as, or reads the files of, one
// child, whom the host has the application choose first.
bool RunsAsOneChild(const HostOptions& options);

// The text of `--help`.
std::string HostHelpText();
