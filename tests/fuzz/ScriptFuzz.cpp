// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs automation scripts of any text against the whole program on the
// headless backend. A script may stop at a line it cannot read or carry out
// (exit code 2); nothing may crash, hang (the fuzzer's time limit) or leak.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "app/TrainerApp.h"
#include "platform/automation/ScriptInterpreter.h"
#include "platform/shell/NavigationBar.h"

namespace fs = std::filesystem;

namespace {

const fs::path& Folder()
{
    static const fs::path folder = [] {
        std::random_device random;
        const fs::path path = fs::temp_directory_path() / ("sumbee-fuzz-script-" + std::to_string(random()));
        fs::create_directories(path / "shots");
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string script(reinterpret_cast<const char*>(data), size);
    CTrainerApp* app = TrainerApp();
    app->SetSettingsDirectory(Folder().string());
    // Every run starts as a new process would.
    app->quizSettings = {};
    const int code = RunHeadless(script, "fuzz", (Folder() / "shots").string());
    if (code != 0 && code != 2) {
        std::fprintf(stderr, "script run ended with code %d\n", code);
        std::abort();
    }
    // The shell's navigation bar outlives the program's windows in a process.
    if (CNavigationBar* bar = CNavigationBar::Instance())
        bar->DestroyWindow();
    std::error_code ignored;
    fs::remove_all(Folder() / "shots", ignored);
    fs::create_directories(Folder() / "shots", ignored);
    return 0;
}
