// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host/TourScript.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/automation/ScriptInterpreter.h"
#include "platform/system/UserFolders.h"

// The problems come from the random generator seeded by the clock, and the
// headless clock is virtual, so a run sees the same problems every time and
// the digits typed below are the right answers to them.
const char* const TourScript = R"(# A walk through Sumbee as a child and a parent meet it.
# The program starts in Count practice at Level1: three pictures to count.
tap 117 236                 # the 3 of the keypad picture
shot 01-count
tap 213 273                 # its OK: right, a cheerful sound
wait 1000
# The Action menu chooses what to practise, or starts a quiz.
click "Action"
shot 02-action-menu
click "Add"
wait 1000
# A parent raises the level: Level2 adds two-digit numbers.
click "Option"
click "Setting..."
click "Level2"
shot 03-math-setting
click "OK"
wait 1000
# 6 + 20, typed units digit first as the settings ask.
click "6"
click "2"
shot 04-add
click "Done"
wait 1000
# A two-minute quiz of five Add and Sub problems at Level2.
click "Action"
click "Quiz"
click "Mix"
click "Level2"
tap 138 182                 # opens the list of minutes
click "2"
shot 05-quiz-setting
click "Done"
wait 1000
wait 9000
click "0"                   # 60 + 30
click "9"
click "Done"
wait 1000
wait 7000
click "4"                   # 62 + 2
click "6"
click "Done"
wait 12000
click "View"
shot 06-quiz-view
click "OK"
wait 1000
wait 8000
click "7"                   # 49 + 8, answered 47: wrong
click "4"
click "Done"
wait 1000
wait 6000
click "2"                   # 15 - 13
click "Done"
wait 1000
wait 7000
click "3"                   # 19 + 24, the last question: the result opens
click "4"
click "Done"
shot 07-quiz-result
click "OK"
wait 1000
# Back in practice, 4 + 37 answered 31 three times: the answer is shown.
click "1"
click "3"
click "Done"
click "1"
click "3"
click "Done"
click "1"
click "3"
click "Done"
shot 08-answer-info
click "OK"
quit
)";

// The tour runs with a fresh temporary folder as the program's scratch folder,
// where the application then keeps its settings file: so the tour starts from
// the defaults whatever file a copy keeps beside itself or in the user's
// folder, and leaves that file as it was. The folder goes when the tour ends.
int RunTourOnFreshSettings(const std::string& shotsDir, bool transcript)
{
    std::error_code error;
    std::string folder = (std::filesystem::temp_directory_path(error) / "sumbee-tour-XXXXXX").string();
    if (error || ::mkdtemp(folder.data()) == nullptr) {
        std::fprintf(stderr, "sumbee: cannot make a temporary folder for the tour's settings\n");
        return 1;
    }
    SetScratchFolder(folder);
    HeadlessRunOptions options;
    options.transcript = transcript;
    const int code = RunHeadless(TourScript, "tour", shotsDir, options);
    SetScratchFolder("");
    std::filesystem::remove_all(folder, error);
    if (code == 0 && !transcript) {
        const std::filesystem::path where = std::filesystem::absolute(shotsDir, error);
        std::printf("Sumbee saved pictures of its screens in %s.\n", error ? shotsDir.c_str() : where.c_str());
    }
    return code;
}
