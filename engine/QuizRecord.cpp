// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/QuizRecord.h"

#include "engine/PracticeModes.h"
#include "engine/Problem.h"

namespace {

constexpr int32_t SecondsPerMinute = 60;

}  // namespace

void QuizRecord::Start(const QuizSettings& quiz)
{
    *this = QuizRecord{};
    quizMode = quiz.quizMode;
    quizLevel = quiz.quizLevel;
    quizMinutes = quiz.quizMinutes;
    quizItems = quiz.quizItems;
}

bool QuizRecord::Log(const QuizItem& item, bool right)
{
    if (right)
        ++rightCount;
    else
        ++errorCount;
    items.push_back(item);
    return AnsweredCount() == quizItems;
}

bool QuizRecord::Tick()
{
    ++elapsedSeconds;
    return elapsedSeconds == quizMinutes * SecondsPerMinute;
}

QuizItem MakeQuizItem(const CProblem& problem, int32_t quizLevel, int32_t entered)
{
    QuizItem item;
    item.op1 = problem.operand1;
    item.op2 = problem.operand2;
    if (HasThreeOperands(problem.activeSettings.mode, quizLevel))
        item.op3 = problem.operand3;
    item.entered = entered;
    item.answer = problem.answer;
    item.isAdd = problem.operation == OpAdd ? 1 : 0;
    return item;
}
