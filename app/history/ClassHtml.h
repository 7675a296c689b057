// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "app/history/ClassData.h"

// The class's page, in the parents' report's style and language: a row a
// child, the class's fact map and the facts missed most, and how many rows
// of the files it used. Like the report it needs nothing else and runs no
// script; every name from the files is escaped.
std::string RenderClassReportHtml(const ClassData& data);
