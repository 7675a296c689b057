// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/TrainerApp.h"
#include "app/history/HistoryCommands.h"
#include "tests/support/AppSession.h"

// What the tests of a family's children read and do alike.
namespace children_test {

inline std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a task wrote into a FILE.
inline std::string WrittenTo(FILE* file)
{
    std::fflush(file);
    std::rewind(file);
    std::string text;
    for (int ch = std::fgetc(file); ch != EOF; ch = std::fgetc(file))
        text += char(ch);
    return text;
}

// The add-child task run on the session's folder, as the command line runs it.
inline int AddChild(AppSession& session, const std::string& nameAndPicture)
{
    CTrainerApp& app = AppSession::App();
    app.SetSettingsDirectory(session.Directory());
    FILE* out = std::tmpfile();
    const int code = app.AddChildTask(nameAndPicture, out);
    std::fclose(out);
    return code;
}

// The answers in a history, as its CSV export counts them; -1 when it cannot
// be read.
inline long AnswersIn(const std::string& history)
{
    const std::string csv = history + ".rows.csv";
    if (ExportHistoryCsv(history, csv, stderr) != 0)
        return -1;
    const std::string text = Bytes(csv);
    std::filesystem::remove(csv);
    return long(std::count(text.begin(), text.end(), '\n')) - 1;
}

}  // namespace children_test
