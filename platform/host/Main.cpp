// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The host program: reads the runtime's options, picks the backend (a
// desktop window, or the headless runtime for scripts and the tour) and runs
// the application object.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <unistd.h>
#include <string>
#include <vector>

#include "platform/automation/ScriptFile.h"
#include "platform/automation/ScriptInterpreter.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/host/DisplayProbe.h"
#include "platform/host/HostOptions.h"
#include "platform/host/QuitSignals.h"
#include "platform/host/Tour.h"
#include "platform/system/Translation.h"
#include "platform/window/WinApp.h"

namespace {

constexpr const char* VersionText = "Sumbee 1.0";
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;
// The run script tells "no display" from other failures by this code.
constexpr int ExitNoDisplay = 3;
// Another copy runs with the same settings file.
constexpr int ExitAlreadyRunning = 4;

// How long the display may take to answer its first request.
constexpr int DisplayAnswerMs = 3000;
// How long after a quit signal the program may take to close by itself.
constexpr int QuitGraceMs = 1500;

// A quit signal the program did not act on in time (it waits for something
// that does not answer): the settings are written, unless shut-down already
// wrote them, and the process ends at once.
std::mutex endLock;
bool runEnded = false;
int runExitCode = 0;

void EndOverdueRun()
{
    std::lock_guard<std::mutex> guard(endLock);
    if (!runEnded) {
        WriteErrorLine("Sumbee did not close in time after the signal to quit, and ends now.");
        if (CWinApp* app = CWinApp::Current())
            app->SaveBeforeAbruptEnd();
    }
    std::fflush(nullptr);
    ::_exit(runEnded ? runExitCode : ExitFailure);
}

void MarkRunEnded(int exitCode)
{
    std::lock_guard<std::mutex> guard(endLock);
    runEnded = true;
    runExitCode = exitCode;
}

// Whether the desktop backend may open an X display: it does unless an
// explicit video driver says otherwise (in a Wayland session it may still
// fall back to X, whose server then answers at once).
bool MayUseX()
{
    const char* display = std::getenv("DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (display == nullptr || display[0] == '\0')
        return false;
    return driver == nullptr || driver[0] == '\0' || std::string(driver).find("x11") != std::string::npos;
}

// The program's window, or the grown-ups' window the application registered
// in its place.
int RunApplication(const HostOptions& options)
{
    CWinApp* app = CWinApp::Current();
    if (!options.grownUps)
        return app->Run();
    if (!app->HasTask(AppTask::GrownUps)) {
        std::fprintf(stderr, "sumbee: --%s is not available here\n", TaskOptionName(AppTask::GrownUps));
        return ExitUsage;
    }
    return app->RunTask(AppTask::GrownUps, {}, false);
}

// One copy at a time per settings file, checked before any window opens.
bool ClaimRun()
{
    std::string refusal;
    if (CWinApp::Current()->ClaimRun(refusal))
        return true;
    std::fprintf(stderr, "%s\n", refusal.c_str());
    return false;
}

int RunDesktop(const HostOptions& options)
{
    WatchQuitSignals(&CSdlBackend::RequestQuitFromAnyThread, &EndOverdueRun, QuitGraceMs);
    CSdlBackend::SetDisplayLostHandler([] { CWinApp::Current()->SaveBeforeAbruptEnd(); });
    // Before the lock: a run that cannot reach its display must not keep
    // another from starting.
    if (MayUseX() && ProbeXDisplay(std::getenv("DISPLAY"), DisplayAnswerMs) == DisplayAnswer::Silent) {
        std::fprintf(stderr, "The display %s does not answer, so Sumbee cannot show its window; "
                             "run \"sumbee --tour\" to save pictures of its screens instead.\n",
                     QuotedForMessage(std::getenv("DISPLAY")).c_str());
        return ExitNoDisplay;
    }
    if (!ClaimRun())
        return ExitAlreadyRunning;
    CSdlBackend::Options backendOptions;
    backendOptions.zoom = options.zoom;
    backendOptions.fullscreen = options.fullscreen;
    backendOptions.kiosk = options.kiosk;
    backendOptions.traceInput = options.traceInput;
    CSdlBackend backend(backendOptions);
    switch (backend.Open()) {
    case CSdlBackend::OpenResult::Opened:
        break;
    case CSdlBackend::OpenResult::NoDisplay:
        std::fprintf(stderr, "No display could be opened, so Sumbee cannot show its window; "
                             "run \"sumbee --tour\" to save pictures of its screens instead.\n");
        return ExitNoDisplay;
    case CSdlBackend::OpenResult::Failed:
        std::fprintf(stderr, "Sumbee could not open its window: %s\n", backend.Error().c_str());
        return ExitFailure;
    }
    SetBackend(&backend);
    CWinApp::Current()->SetKioskMode(options.kiosk);
    int exitCode = RunApplication(options);
    MarkRunEnded(exitCode);
    SetBackend(nullptr);
    return exitCode;
}

bool MakeShotsDir(const std::string& dir)
{
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error)
        std::fprintf(stderr, "sumbee: cannot make the folder %s: %s\n", QuotedForMessage(dir).c_str(),
                     error.message().c_str());
    return !error;
}

int RunScript(const HostOptions& options)
{
    std::string text;
    std::string problem;
    if (!ReadScriptFile(options.scriptPath, text, problem)) {
        std::fprintf(stderr, "sumbee: cannot read the script %s: %s\n", QuotedForMessage(options.scriptPath).c_str(),
                     problem.c_str());
        return ExitUsage;
    }
    if (!ClaimRun())
        return ExitAlreadyRunning;
    if (!MakeShotsDir(options.shotsDir))
        return ExitFailure;
    std::string name = options.scriptPath == "-" ? "standard input" : options.scriptPath;
    HeadlessRunOptions runOptions;
    runOptions.kiosk = options.kiosk;
    runOptions.clockStart = options.clockStart;
    runOptions.run = [&options] { return RunApplication(options); };
    return RunHeadless(text, name, options.shotsDir, runOptions);
}

int RunTour(const HostOptions& options)
{
    if (!MakeShotsDir(options.shotsDir))
        return ExitFailure;
    return RunTourOnFreshSettings(options.shotsDir, options.transcript);
}

// A task the application registered, in place of the program's window.
int RunTask(const HostOptions& options)
{
    CWinApp* app = CWinApp::Current();
    if (!app->HasTask(options.task)) {
        std::fprintf(stderr, "sumbee: --%s is not available here\n", TaskOptionName(options.task));
        return ExitUsage;
    }
    return app->RunTask(options.task, options.taskValue, options.assumeYes);
}

// The child who plays or whose answers a task reads is chosen before the
// run; an application without children takes no choice.
int ChooseChild(const HostOptions& options)
{
    CWinApp* app = CWinApp::Current();
    if (app->HasTask(AppTask::ChooseChild))
        return app->RunTask(AppTask::ChooseChild, options.child, false);
    if (options.child.empty())
        return 0;
    std::fprintf(stderr, "sumbee: --child is not available here\n");
    return ExitUsage;
}

// The desktop and the parents' tasks speak the environment's language;
// scripts and the tour speak English, which they name controls in, unless
// --lang asks otherwise.
void SelectLanguage(const HostOptions& options)
{
    std::string wanted = options.language;
    if (wanted.empty() && (options.mode == HostOptions::Mode::Desktop || options.mode == HostOptions::Mode::Task))
        wanted = Translation::FromEnvironment(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                              std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    const std::string chosen = Translation::Select(wanted.empty() ? Translation::English : wanted);
    if (!options.language.empty() && chosen == Translation::English && options.language.rfind("en", 0) != 0)
        std::fprintf(stderr, "sumbee: no texts in the language \"%s\", so they are in English\n",
                     options.language.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    // Output into a pipe whose reader has gone (a trace piped into `head`)
    // fails quietly instead of ending the run.
    ::signal(SIGPIPE, SIG_IGN);
    HostOptions options;
    std::string error;
    if (!ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "sumbee: %s\nTry \"sumbee --help\" for the options.\n", error.c_str());
        return ExitUsage;
    }
    if (!CWinApp::Current() && options.mode != HostOptions::Mode::Version &&
        options.mode != HostOptions::Mode::Help) {
        std::fprintf(stderr, "sumbee: no application to run\n");
        return ExitFailure;
    }
    SelectLanguage(options);
    if (RunsAsOneChild(options)) {
        if (const int code = ChooseChild(options))
            return code;
    }
    switch (options.mode) {
    case HostOptions::Mode::Help:
        std::fputs(HostHelpText().c_str(), stdout);
        return 0;
    case HostOptions::Mode::Version:
        std::printf("%s\n", VersionText);
        return 0;
    case HostOptions::Mode::Headless:
        return RunScript(options);
    case HostOptions::Mode::Tour:
        return RunTour(options);
    case HostOptions::Mode::Task:
        return RunTask(options);
    case HostOptions::Mode::Desktop:
        break;
    }
    return RunDesktop(options);
}
