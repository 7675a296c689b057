// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parents' report and the CSV export for the children of a family: the
// report of the child chosen, or the family's page when there are several
// and none is; and the CSV that says whose answers it holds.

#include <cstdio>

#include "app/TrainerApp.h"
#include "app/history/DeviceId.h"
#include "app/history/HistoryCommands.h"
#include "platform/system/DesktopOpen.h"
#include "platform/system/Text.h"
#include "platform/system/Translation.h"
#include "platform/system/WallClock.h"

namespace {

constexpr int ExitFailed = 1;

// The report written when no file is named, in the settings folder. A
// child's own report (of several) has the child's label in its name, so that
// it never takes the place of a brother's or a sister's, or of the family's.
constexpr const char* ReportName = "Sumbee report";

std::string ReportFileName(const std::string& child, uint32_t id)
{
    if (child.empty())
        return std::string(ReportName) + ".html";
    std::string name = child;
    for (char& c : name) {
        if (c == '/')
            c = '-';
    }
    // A name that had a slash could now be another child's: its number tells them apart.
    const std::string told = name == child ? std::string() : " (" + std::to_string(id) + ")";
    return std::string(ReportName) + " - " + name + told + ".html";
}

// The child's name, or "Child N" in English: the CSV's values are the same
// in every language.
std::string CsvLabel(const ChildList& list, size_t place)
{
    const Child& child = list.children[place];
    return child.name.empty() ? "Child " + std::to_string(place + 1) : child.name;
}

}  // namespace

int CTrainerApp::ReportTask(const std::string& file)
{
    const WallClockReading clock = ReadWallClock();
    const HistoryTime now{clock.utcMs, clock.offsetMinutes};
    const bool several = children.children.size() > 1;
    const bool family = several && chosenChildId == 0;
    std::string child;
    if (const Child* chosen = children.Find(childId); several && !family && chosen != nullptr)
        child = ChildLabel(children, size_t(chosen - children.children.data()));
    auto write = [&](const std::string& target) {
        if (!family)
            return WriteHistoryReport(HistoryPath(), target, now, stderr, child);
        std::vector<FamilyMember> members;
        const std::string folder = HistoryPath().substr(0, HistoryPath().rfind('/') + 1);
        for (size_t place = 0; place < children.children.size(); ++place)
            members.push_back({ChildLabel(children, place), folder + ChildHistoryFileName(children.children[place].id)});
        return WriteFamilyReport(members, target, now, stderr);
    };
    if (!file.empty())
        return write(file);
    // No file named: the page goes beside the history and into the browser.
    if (!PrepareSettingsFolder()) {
        std::fprintf(stderr, "sumbee: the folder %s cannot be used for the report\n", SettingsDirectory().c_str());
        return ExitFailed;
    }
    const std::string beside = SettingsDirectory() + "/" + ReportFileName(child, childId);
    if (const int written = write(beside); written != 0)
        return written;
    if (!DesktopHasDisplay()) {
        std::printf("%s\n", FormatText(Tr("The report is in %s: open it in a web browser to read it."),
                                       beside.c_str()).c_str());
        return 0;
    }
    std::printf("%s\n", FormatText(Tr("The report is in %s."), beside.c_str()).c_str());
    std::fflush(stdout);
    if (!OpenWithDesktop(beside))
        std::printf("%s\n", Tr("It could not be opened here: open it in a web browser to read it."));
    return 0;
}

int CTrainerApp::ClassReportTask(const std::string& pageAndExports)
{
    std::vector<std::string> values;
    for (size_t start = 0;;) {
        const size_t nul = pageAndExports.find('\0', start);
        values.push_back(pageAndExports.substr(start, nul - start));
        if (nul == std::string::npos)
            break;
        start = nul + 1;
    }
    const WallClockReading clock = ReadWallClock();
    const std::vector<std::string> exports(values.begin() + 1, values.end());
    return WriteClassReport(exports, values.front(), {clock.utcMs, clock.offsetMinutes}, stderr);
}

int CTrainerApp::ExportCsvTask(const std::string& file)
{
    const Child* chosen = children.Find(childId);
    const size_t place = chosen != nullptr ? size_t(chosen - children.children.data()) : 0;
    const std::string folder = HistoryPath().substr(0, HistoryPath().rfind('/'));
    const std::string device = DeviceIdIn(folder);
    CsvChild child;
    child.name = CsvLabel(children, place);
    child.key = device.empty() ? std::string() : device + "-" + std::to_string(childId);
    return ExportHistoryCsv(HistoryPath(), file, stderr, child);
}
