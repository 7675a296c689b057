// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host/Tour.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/automation/ScriptInterpreter.h"
#include "platform/system/Text.h"
#include "platform/system/Translation.h"
#include "platform/system/UserFolders.h"
#include "platform/window/Resources.h"

// The tour runs with a fresh temporary folder as the program's scratch folder,
// where the application then keeps its settings file: so the tour starts from
// the defaults whatever file a copy keeps beside itself or in the user's
// folder, and leaves that file as it was. The folder goes when the tour ends.
int RunTourOnFreshSettings(const std::string& shotsDir, bool transcript)
{
    const char* script = FindScriptResource("tour");
    if (!script) {
        std::fprintf(stderr, "sumbee: this program has no tour\n");
        return 1;
    }
    std::error_code error;
    std::string folder = (std::filesystem::temp_directory_path(error) / "sumbee-tour-XXXXXX").string();
    if (error || ::mkdtemp(folder.data()) == nullptr) {
        std::fprintf(stderr, "sumbee: cannot make a temporary folder for the tour's settings\n");
        return 1;
    }
    SetScratchFolder(folder);
    HeadlessRunOptions options;
    options.transcript = transcript;
    const int code = RunHeadless(script, "tour", shotsDir, options);
    SetScratchFolder("");
    std::filesystem::remove_all(folder, error);
    if (code == 0 && !transcript) {
        const std::filesystem::path where = std::filesystem::absolute(shotsDir, error);
        const std::string place = error ? shotsDir : where.string();
        std::printf("%s\n", FormatText(Tr("Sumbee saved pictures of its screens in %s."), place.c_str()).c_str());
    }
    return code;
}
