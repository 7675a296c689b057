// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "app/history/ReportData.h"

// The parents' report as one HTML page that needs nothing else: its style
// and charts (SVG) are inside it, it runs no script and loads nothing, it
// fits a phone's width and prints on A4.
// A named `child` (a family of several) is named by the page's texts.
std::string RenderReportHtml(const ReportData& data, const std::string& child = {});

// The report of a family of several children: a short look at each (the
// last seven days, the share right, the levels) and then each child's whole
// report, named.
struct ChildReportData {
    std::string name;
    ReportData data;
};
std::string RenderFamilyReportHtml(const std::vector<ChildReportData>& children, const HistoryTime& madeAt);
