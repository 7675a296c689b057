// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Scripts for the headless runtime that come with the program.

#include <cstring>

#include "platform/window/Resources.h"
#include "res/ProgramResources.h"

namespace {

// The tour (`sumbee --tour`) plays through the program as a child and a
// parent would and writes a picture of each screen worth showing.
//
// The problems come from the random generator seeded by the clock, and the
// headless clock is virtual, so a run sees the same problems every time and
// the digits typed below are the right answers to them.
constexpr const char* Tour = R"(# A walk through Sumbee as a child and a parent meet it.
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
tap 127 71                  # its 2: a click on "2" would also name the level
                            # radio "2" where a language shows only the digit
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

struct NamedScript {
    const char* name;
    const char* text;
};

constexpr NamedScript Scripts[] = {
    {"tour", Tour},
};

}  // namespace

const char* ProgramResources::Script(const char* name)
{
    for (const NamedScript& script : Scripts) {
        if (std::strcmp(script.name, name) == 0)
            return script.text;
    }
    return nullptr;
}
