// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parents' report and the CSV export for the children of a family: the
// report of the child chosen, or the family's page when there are several
// and none is; and the CSV that says whose answers it holds.

#include <cstdio>

#include "app/GrownUpsServices.h"
#include "app/TrainerApp.h"
#include "app/history/DeviceId.h"
#include "app/history/HistoryCommands.h"
#include "platform/system/DesktopOpen.h"
#include "platform/system/Text.h"
#include "platform/system/Translation.h"
#include "platform/system/WallClock.h"

namespace {

constexpr int ExitFailed = 1;
// Without a file the family's page has a name of its own beside each
// child's (CGrownUpsServices::ReportFileName), so none takes another's place.
constexpr const char* FamilyReportName = "Sumbee family report.html";

HistoryTime Now()
{
    const WallClockReading clock = ReadWallClock();
    return {clock.utcMs, clock.offsetMinutes};
}

}  // namespace

int CTrainerApp::WriteReportOf(uint32_t id, const std::string& target, FILE* err)
{
    if (id == FamilyReport) {
        std::vector<FamilyMember> members;
        for (size_t place = 0; place < children.children.size(); ++place)
            members.push_back({ChildLabel(children, place), HistoryPathOf(children.children[place].id)});
        return WriteFamilyReport(members, target, Now(), err);
    }
    // Of several children the report names whose it is.
    std::string child;
    if (const Child* found = children.Find(id); found != nullptr && children.children.size() > 1)
        child = ChildLabel(children, size_t(found - children.children.data()));
    return WriteHistoryReport(HistoryPathOf(id), target, Now(), err, child);
}

int CTrainerApp::ReportTask(const std::string& file)
{
    const bool family = children.children.size() > 1 && chosenChildId == 0;
    const uint32_t id = family ? FamilyReport : childId;
    if (!file.empty())
        return WriteReportOf(id, file, stderr);
    const ChildChange opened =
        OpenReportBeside(id, family ? FamilyReportName : CGrownUpsServices::ReportFileName(id), stderr);
    if (!opened.sentence.empty())
        std::printf("%s\n", opened.sentence.c_str());
    return opened.exitCode;
}

// No file named: the page goes beside the history and into the browser.
CTrainerApp::ChildChange CTrainerApp::OpenReportBeside(uint32_t id, const std::string& fileName, FILE* err)
{
    if (!PrepareSettingsFolder()) {
        std::fprintf(err, "sumbee: the folder %s cannot be used for the report\n", SettingsDirectory().c_str());
        return {ExitFailed, {}};
    }
    const std::string beside = SettingsDirectory() + "/" + fileName;
    if (const int written = WriteReportOf(id, beside, err); written != 0)
        return {written, {}};
    if (!DesktopHasDisplay())
        return {0, FormatText(Tr("The report is in %s: open it in a web browser to read it."), beside.c_str())};
    std::string said = FormatText(Tr("The report is in %s."), beside.c_str());
    std::fflush(stdout);
    if (!OpenWithDesktop(beside))
        said += std::string("\n") + Tr("It could not be opened here: open it in a web browser to read it.");
    return {0, said};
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
    const std::vector<std::string> exports(values.begin() + 1, values.end());
    return WriteClassReport(exports, values.front(), Now(), stderr);
}

// The child's name, or "Child N" in English: the CSV's values are the same
// in every language.
CsvChild CTrainerApp::CsvChildOf(uint32_t id) const
{
    const Child* found = children.Find(id);
    const size_t place = found != nullptr ? size_t(found - children.children.data()) : 0;
    CsvChild child;
    if (found != nullptr && !found->name.empty())
        child.name = found->name;
    else
        child.name = "Child " + std::to_string(place + 1);
    const std::string history = HistoryPathOf(id);
    const std::string device = DeviceIdIn(history.substr(0, history.rfind('/')));
    child.key = device.empty() ? std::string() : device + "-" + std::to_string(id);
    return child;
}

int CTrainerApp::ExportCsvTask(const std::string& file)
{
    return ExportHistoryCsv(HistoryPath(), file, stderr, CsvChildOf(childId));
}
