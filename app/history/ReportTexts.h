// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>

// Every word of the parents' report, in one table, each translated into the
// program's language when it is asked for. Placeholders {1}, {2}, ... take values in
// order; the report never builds a sentence out of pieces.
enum class ReportText {
    PageTitle,
    MadeOn,
    Overview,
    OverviewOneRight,
    OverviewOneWrong,
    EmptyState,
    DaysHeading,
    DaysIntro,
    DaysNone,
    DaysChartLabel,
    MinutesNote,
    DayColumn,
    MinutesColumn,
    AnswersColumn,
    RightColumn,
    NotRight,
    ModesHeading,
    ModesIntro,
    PracticeColumn,
    LevelColumn,
    TypicalTimeColumn,
    LevelName,
    Seconds,
    LevelsHeading,
    LevelsIntro,
    LevelsNone,
    LevelsChartLabel,
    CountSeries,
    SumsSeries,
    LevelReached,
    FactsHeading,
    FactsIntro,
    FactsNone,
    NotSeen,
    OftenWrong,
    RightButSlow,
    RightAndQuick,
    SlowNote,
    FactColumn,
    HowItGoesColumn,
    MissedHeading,
    MissedIntro,
    MissedNone,
    ProblemColumn,
    TimesMissedColumn,
    AnswersGivenColumn,
    CountProblem,
    GivenOnce,
    GivenTimes,
    QuizPractice,
    QuizzesHeading,
    QuizzesNone,
    DateColumn,
    ItemsColumn,
    ScoreColumn,
    TimeColumn,
    QuizLeft,
    EarlierQuizzes,
    MinutesSeconds,
    ShortDate,
    LongDate,
    Month1,
    Month2,
    Month3,
    Month4,
    Month5,
    Month6,
    Month7,
    Month8,
    Month9,
    Month10,
    Month11,
    Month12,
    Privacy,
    SetAside,
    FutureRecords,
    Count_  // the number of texts
};

// The text in the program's language.
std::string Text(ReportText id);
// The text with {1}, {2}, ... replaced by `values` in order.
std::string Text(ReportText id, std::initializer_list<std::string> values);
// A sentence with a count: the language's form for `count`, with {1}, {2},
// ... replaced by `values` in order.
std::string Text(ReportText id, unsigned long count, std::initializer_list<std::string> values);
