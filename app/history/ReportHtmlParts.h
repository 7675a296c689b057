// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/history/HistoryRecords.h"
#include "app/history/ReportTexts.h"

struct Operation;

// The pieces the parents' pages are made of, shared by the family's report
// and the class's page: one style, one way of writing numbers and dates.
namespace report_html {

std::string Escape(const std::string& text);
std::string Number(int64_t value);
std::string Percent(int64_t part, int64_t whole);  // "–" of nothing
std::string Decimal(double value, int places);
std::string ModeName(int32_t mode);  // by the history's code
std::string ShortDate(const std::string& date);  // from a local "YYYY-MM-DD"
std::string LongDate(const HistoryTime& at);
std::string Duration(int64_t seconds);
std::string Seconds(int64_t ms);
std::string ProblemText(const HistoryProblem& problem);

void Heading(std::string& out, ReportText text);
void Paragraph(std::string& out, const std::string& text, const char* cls = nullptr);
// A table's head: each column's text, and whether it holds numbers.
void HeaderRow(std::string& out, std::initializer_list<std::pair<ReportText, bool>> columns);

// A colour of a chart and the words it stands for.
struct Swatch {
    const char* colour;
    std::string text;
};
// The key of a chart's colours.
void Legend(std::string& out, std::initializer_list<Swatch> swatches);
// A 10 x 10 grid of an operation's single-digit facts, a down the side and b
// along the top; `cell` gives each fact's colour and what hovering over it
// says.
void FactGridFigure(std::string& out, const Operation& operation, const std::function<Swatch(int a, int b)>& cell);

// The page's head with its style (and `moreStyle` of the page's own), up to
// <main>, and its foot from <footer>.
void PageStart(std::string& out, const std::string& title, const char* moreStyle = "");
void PageEnd(std::string& out, const std::string& footer);

}  // namespace report_html
