// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

// The tasks a host may ask of the application in place of its window: the
// parents' report, every answer as CSV, forgetting the answers. The host
// offers each only as an option; the application registers what runs it
// (CWinApp::RegisterTask).
enum class AppTask { Report, ExportCsv, ForgetHistory };

// Runs a task with its option's value; `assumeYes` answers its question.
// Returns the process's exit code.
using AppTaskFunction = std::function<int(const std::string& value, bool assumeYes)>;
