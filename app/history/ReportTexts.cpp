// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/ReportTexts.h"

#include <array>
#include <cstddef>

namespace {

struct Entry {
    ReportText id;
    const char* text;
};

// In the order of the enumeration; a static check below keeps the two in step.
constexpr Entry Entries[] = {
    {ReportText::PageTitle, "How practice is going"},
    {ReportText::MadeOn, "Made by Sumbee on {1} from the answers kept on this device."},
    {ReportText::Overview, "{1} answers in all, {2} of them right."},
    {ReportText::OverviewOneRight, "1 answer so far, and it was right."},
    {ReportText::OverviewOneWrong, "1 answer so far, not right yet."},
    {ReportText::EmptyState,
     "Nothing has been practised yet. Once your child has answered a few problems, this page shows how "
     "practice is going."},
    {ReportText::DaysHeading, "The last 30 days"},
    {ReportText::DaysIntro,
     "Each bar is one day. Its height is the number of answers; the dark part is the answers that were right."},
    {ReportText::DaysNone, "No practice in the last 30 days."},
    {ReportText::DaysChartLabel, "Answers per day over the last 30 days, right answers in dark green"},
    {ReportText::MinutesNote, "Minutes are the time spent answering, at most one minute for each answer."},
    {ReportText::DayColumn, "Day"},
    {ReportText::MinutesColumn, "Minutes"},
    {ReportText::AnswersColumn, "Answers"},
    {ReportText::RightColumn, "Right"},
    {ReportText::NotRight, "Not right"},
    {ReportText::ModesHeading, "By practice and level"},
    {ReportText::ModesIntro, "The typical time is the median: half of the answers came quicker than that."},
    {ReportText::PracticeColumn, "Practice"},
    {ReportText::LevelColumn, "Level"},
    {ReportText::TypicalTimeColumn, "Typical time"},
    {ReportText::ModeCount, "Count"},
    {ReportText::ModeAdd, "Add"},
    {ReportText::ModeSub, "Sub"},
    {ReportText::ModeMix, "Mix"},
    {ReportText::LevelName, "Level {1}"},
    {ReportText::Seconds, "{1} s"},
    {ReportText::LevelsHeading, "Levels reached"},
    {ReportText::LevelsIntro, "Eight right answers in a row raise the level. Each step up is a level reached."},
    {ReportText::LevelsNone, "No level has been raised yet."},
    {ReportText::LevelsChartLabel, "The level over time, for counting and for sums"},
    {ReportText::CountSeries, "Count"},
    {ReportText::SumsSeries, "Add, Sub and Mix"},
    {ReportText::LevelReached, "{1}: {2} reached level {3}"},
    {ReportText::FactsHeading, "Single-digit facts"},
    {ReportText::FactsIntro,
     "Each square is one sum or difference of two numbers from 0 to 9, coloured by how your child does on it."},
    {ReportText::FactsNone, "No single-digit sum or difference has been answered yet."},
    {ReportText::NotSeen, "Not seen yet"},
    {ReportText::OftenWrong, "Often wrong"},
    {ReportText::RightButSlow, "Right but slow"},
    {ReportText::RightAndQuick, "Right and quick"},
    {ReportText::SlowNote,
     "Often wrong means wrong at least one time in four. Slow means slower than your child's own typical time in "
     "that practice."},
    {ReportText::PlusGridLabel, "a + b: a down the side, b along the top"},
    {ReportText::MinusGridLabel, "a − b: a down the side, b along the top"},
    {ReportText::FactColumn, "Fact"},
    {ReportText::HowItGoesColumn, "How it goes"},
    {ReportText::MissedHeading, "Most often missed"},
    {ReportText::MissedIntro, "The problems answered wrong most often, with the answers given."},
    {ReportText::MissedNone, "Nothing has been answered wrong yet."},
    {ReportText::ProblemColumn, "Problem"},
    {ReportText::TimesMissedColumn, "Times wrong"},
    {ReportText::AnswersGivenColumn, "Answers given"},
    {ReportText::CountProblem, "count {1} pictures = {2}"},
    {ReportText::GivenOnce, "{1}"},
    {ReportText::GivenTimes, "{1} ({2} times)"},
    {ReportText::QuizPractice, "{1}, level {2}"},
    {ReportText::QuizzesHeading, "Quizzes"},
    {ReportText::QuizzesNone, "No quiz has been taken yet."},
    {ReportText::DateColumn, "Date"},
    {ReportText::ItemsColumn, "Items"},
    {ReportText::ScoreColumn, "Score"},
    {ReportText::TimeColumn, "Time"},
    {ReportText::QuizLeft, "left before the end"},
    {ReportText::EarlierQuizzes, "The {1} earlier quizzes are in the exported answers."},
    {ReportText::MinutesSeconds, "{1} min {2} s"},
    {ReportText::ShortDate, "{1} {2}"},
    {ReportText::LongDate, "{1} {2} {3}"},
    {ReportText::Month1, "Jan"},
    {ReportText::Month2, "Feb"},
    {ReportText::Month3, "Mar"},
    {ReportText::Month4, "Apr"},
    {ReportText::Month5, "May"},
    {ReportText::Month6, "Jun"},
    {ReportText::Month7, "Jul"},
    {ReportText::Month8, "Aug"},
    {ReportText::Month9, "Sep"},
    {ReportText::Month10, "Oct"},
    {ReportText::Month11, "Nov"},
    {ReportText::Month12, "Dec"},
    {ReportText::Privacy,
     "Sumbee made this page on this device. Nothing in it, and nothing your child answered, has been sent "
     "anywhere."},
};

constexpr size_t TextCount = static_cast<size_t>(ReportText::Count_);
static_assert(std::size(Entries) == TextCount, "one entry for each report text");

constexpr bool InOrder()
{
    for (size_t i = 0; i < TextCount; ++i) {
        if (static_cast<size_t>(Entries[i].id) != i)
            return false;
    }
    return true;
}
static_assert(InOrder(), "report texts in the order of their ids");

const std::array<std::string, TextCount>& Table()
{
    static const std::array<std::string, TextCount> table = [] {
        std::array<std::string, TextCount> strings;
        for (size_t i = 0; i < TextCount; ++i)
            strings[i] = Entries[i].text;
        return strings;
    }();
    return table;
}

}  // namespace

const std::string& Text(ReportText id) { return Table()[static_cast<size_t>(id)]; }

std::string Text(ReportText id, std::initializer_list<std::string> values)
{
    const std::string& pattern = Text(id);
    std::string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const size_t index = size_t(pattern[i + 1] - '1');
            if (index < values.size())
                result += *(values.begin() + index);
            i += 2;
            continue;
        }
        result += pattern[i];
    }
    return result;
}
