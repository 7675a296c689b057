// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AnswerRules.h"

#include "engine/PracticeModes.h"
#include "engine/Problem.h"

int32_t& PracticeLevel(AppSettings& settings)
{
    return IsCountMode(settings.mode) ? settings.countLevel : settings.level;
}

int32_t PracticeLevel(const AppSettings& settings)
{
    return IsCountMode(settings.mode) ? settings.countLevel : settings.level;
}

int32_t PlaceValue(int32_t slot, int32_t answerDigits, bool backward)
{
    const int32_t exponent = backward ? slot : answerDigits - 1 - slot;
    int32_t value = 1;
    for (int32_t i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

bool CountKeypadTakes(int32_t digit, int32_t typedCount) { return digit != 0 || typedCount > 0; }

namespace {

AnswerOutcome JudgeQuizAnswer(const AnswerInput& input, AnswerOutcome outcome)
{
    // A value that matches before all digits are typed counts as right, and
    // no run of answers changes anything.
    outcome.right = input.typedValue == input.answer;
    outcome.inQuiz = true;
    outcome.newProblem = true;
    outcome.mode = input.quiz.quizMode;
    outcome.level = input.quiz.quizLevel;
    outcome.nextLevel = outcome.level;
    return outcome;
}

}  // namespace

AnswerOutcome JudgeAnswer(const AnswerInput& input)
{
    AnswerOutcome outcome;
    outcome.answer = input.answer;
    outcome.entered = input.typedValue;
    outcome.typedCount = input.typedCount;
    outcome.streak = input.streak;
    if (input.settings.quizActive != 0)
        return JudgeQuizAnswer(input, outcome);

    // Arithmetic entry fills the answer slots by place value, where 4 typed
    // forward for 40 matches the value with a digit missing. The Count keypad
    // appends digits and takes no leading zero: there the value says it all.
    outcome.right = input.typedValue == input.answer;
    if (!IsCountMode(input.settings.mode) && input.typedCount != CProblem::DigitCount(input.answer))
        outcome.right = false;
    outcome.mode = input.settings.mode;
    outcome.level = PracticeLevel(input.settings);
    outcome.nextLevel = outcome.level;
    const int32_t wrongBefore = input.streak < 0 ? -input.streak : 0;
    outcome.tryNumber = wrongBefore + 1;

    if (outcome.right) {
        outcome.newProblem = true;
        outcome.streak = (input.streak < 0 ? 0 : input.streak) + 1;
        outcome.feedback = AnswerFeedback::Right;
        if (outcome.streak == RightRunToRaise) {
            outcome.streak = 0;
            outcome.feedback = AnswerFeedback::LevelRaised;
            if (outcome.level < TopLevel)
                outcome.nextLevel = outcome.level + 1;
        }
    } else {
        outcome.streak = -(wrongBefore + 1);
        outcome.feedback = AnswerFeedback::Wrong;
        if (outcome.streak == -WrongRunToTell) {
            outcome.streak = 0;
            outcome.feedback = AnswerFeedback::TellAnswer;
        }
    }
    return outcome;
}
