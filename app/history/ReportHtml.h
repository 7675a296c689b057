// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "app/history/ReportData.h"

// The parents' report as one HTML page that needs nothing else: its style
// and charts (SVG) are inside it, it runs no script and loads nothing, it
// fits a phone's width and prints on A4.
std::string RenderReportHtml(const ReportData& data);
