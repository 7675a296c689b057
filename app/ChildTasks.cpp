// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The children of one family on the device: the application's tasks that
// list, add, rename and remove them, and the choice of who plays.

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/ChildNames.h"
#include "app/TrainerApp.h"
#include "platform/system/Text.h"
#include "platform/system/Translation.h"
#include "platform/system/UserFolders.h"
#include "ui/ChildPickerDlg.h"

namespace {

constexpr int ExitDone = 0;
constexpr int ExitFailed = 1;
constexpr int ExitAlreadyRunning = 4;

// A task's two values (a name and a picture, an old and a new name) come
// joined by a NUL character, which no argument holds.
void SplitValues(const std::string& value, std::string& first, std::string& second)
{
    const size_t nul = value.find('\0');
    first = value.substr(0, nul);
    second = nul == std::string::npos ? std::string() : value.substr(nul + 1);
}

std::string ReadAnswer(FILE* in)
{
    std::string line;
    for (int ch = std::fgetc(in); ch != EOF && ch != '\n'; ch = std::fgetc(in))
        line += char(ch);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

bool IsYes(const std::string& answer)
{
    return answer == "yes" || answer == "y" || answer == "Yes" || answer == "YES" || answer == "Y";
}

std::string Joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

}  // namespace

void CTrainerApp::RegisterChildTasks()
{
    RegisterTask(AppTask::ListChildren, [this](const std::string&, bool) { return ListChildrenTask(stdout); });
    RegisterTask(AppTask::AddChild, [this](const std::string& value, bool) { return AddChildTask(value, stdout); });
    RegisterTask(AppTask::RenameChild,
                 [this](const std::string& value, bool) { return RenameChildTask(value, stdout); });
    RegisterTask(AppTask::RemoveChild, [this](const std::string& value, bool assumeYes) {
        return RemoveChildTask(value, assumeYes, stdin, stdout);
    });
    RegisterTask(AppTask::ChooseChild, [this](const std::string& value, bool) { return ChooseChildTask(value); });
}

std::string CTrainerApp::ChildLabel(const ChildList& list, size_t place)
{
    const Child& child = list.children[place];
    if (!child.name.empty())
        return child.name;
    // TRANSLATORS: a child not named yet, by their number in the list of children.
    return FormatText(Tr("Child %d"), int(place + 1));
}

const Child* CTrainerApp::FindChild(const ChildList& list, const std::string& typed)
{
    // Blanks around the name, as a name is kept without them.
    const std::string nameOrNumber = CheckChildName(typed, {}).name;
    for (const Child& child : list.children) {
        if (!child.name.empty() && SameName(child.name, nameOrNumber))
            return &child;
    }
    // The number --children shows, or the label of a child without a name
    // (in the program's language or in English).
    const std::string number = nameOrNumber.rfind("Child ", 0) == 0 ? nameOrNumber.substr(6) : nameOrNumber;
    for (size_t place = 0; place < list.children.size(); ++place) {
        if (number == std::to_string(place + 1) ||
            (list.children[place].name.empty() && SameName(ChildLabel(list, place), nameOrNumber)))
            return &list.children[place];
    }
    return nullptr;
}

// Where the host keeps the histories in a folder of their own (the web), an
// id whose files lie in either folder belongs to a child a set-aside list
// no longer names, and is not given again.
uint32_t CTrainerApp::FreeIdForNewChild(const ChildList& list) const
{
    uint32_t id = FreeChildId(SettingsDirectory(), list);
    ChildList beyond = list;
    while (!LateFolder().empty() && !ChildFilesIn(LateFolder(), id).empty()) {
        beyond.nextId = id + 1;
        id = FreeChildId(SettingsDirectory(), beyond);
    }
    return id;
}

bool CTrainerApp::LoadChildren(bool maySetAside)
{
    return LoadChildList(SettingsDirectory(), children, maySetAside, stderr) != ChildListState::Unusable;
}

// Changing the children takes the run's lock, as forgetting does: a copy
// that runs would go on writing a removed child's files, and two changes at
// once would each write a list without the other's.
bool CTrainerApp::PrepareChildChange(int& exitCode)
{
    exitCode = ExitFailed;
    if (!PrepareSettingsFolder()) {
        std::fprintf(stderr, "%s\n",
                     FormatText(Tr("The folder %s cannot be used for the children's files."),
                                SettingsDirectory().c_str())
                         .c_str());
        return false;
    }
    std::string refusal;
    if (!ClaimRun(refusal)) {
        std::fprintf(stderr, "%s %s\n", refusal.c_str(), Tr("Close it before changing the children."));
        exitCode = ExitAlreadyRunning;
        return false;
    }
    if (!LoadChildren(true)) {
        std::fprintf(stderr, "%s\n",
                     FormatText(Tr("The list of children in %s cannot be used, so it is not changed."),
                                ChildListPath(SettingsDirectory()).c_str())
                         .c_str());
        return false;
    }
    return true;
}

bool CTrainerApp::SaveChildren(const ChildList& list)
{
    std::string problem;
    if (SaveChildList(SettingsDirectory(), list, problem)) {
        children = list;
        return true;
    }
    std::fprintf(stderr, "sumbee: %s\n", problem.c_str());
    return false;
}

int CTrainerApp::ListChildrenTask(FILE* out)
{
    if (PrepareSettingsFolder())
        LoadChildren(true);
    else
        children = ChildList{};
    for (size_t place = 0; place < children.children.size(); ++place)
        std::fprintf(out, "%zu\t%s\t%d\n", place + 1, ChildLabel(children, place).c_str(),
                     children.children[place].picture);
    return ExitDone;
}

int CTrainerApp::AddChildTask(const std::string& value, FILE* out)
{
    std::string typed;
    std::string pictureText;
    SplitValues(value, typed, pictureText);
    int exitCode = ExitFailed;
    if (!PrepareChildChange(exitCode))
        return exitCode;
    ChildList list = children;
    const NameCheck check = CheckChildName(typed, list.NamesBut(0));
    if (check.problem != NameCheck::Problem::None) {
        std::fprintf(stderr, "%s\n", NameProblemSentence(check).c_str());
        return ExitFailed;
    }
    // As many as the picker has large buttons for, and pictures to tell apart.
    if (list.children.size() >= CChildPickerDlg::MostChoices) {
        std::fprintf(stderr, "%s\n",
                     FormatText(Tr("Sumbee has room for %d children, so %s is not added: remove a child first."),
                                int(CChildPickerDlg::MostChoices), check.name.c_str())
                         .c_str());
        return ExitFailed;
    }
    // Without a choice the pictures are handed out in turn.
    int picture = int(list.children.size()) % ChildPictureCount();
    if (!pictureText.empty()) {
        char* end = nullptr;
        const long number = std::strtol(pictureText.c_str(), &end, 10);
        if (*end != '\0' || pictureText.find_first_not_of("0123456789") != std::string::npos || number < 0 ||
            number >= ChildPictureCount()) {
            std::fprintf(stderr, "%s\n",
                         FormatText(Tr("The picture is a number from 0 to %d."), ChildPictureCount() - 1).c_str());
            return ExitFailed;
        }
        picture = int(number);
    }
    const uint32_t id = FreeIdForNewChild(list);
    list.children.push_back(Child{id, picture, check.name});
    list.nextId = id + 1;
    if (!SaveChildren(list))
        return ExitFailed;
    std::fprintf(out, "%s\n",
                 FormatText(Tr("%s is added as child number %d."), check.name.c_str(), int(list.children.size()))
                     .c_str());
    return ExitDone;
}

int CTrainerApp::RenameChildTask(const std::string& value, FILE* out)
{
    std::string old;
    std::string typed;
    SplitValues(value, old, typed);
    int exitCode = ExitFailed;
    if (!PrepareChildChange(exitCode))
        return exitCode;
    ChildList list = children;
    const Child* found = FindChild(list, old);
    if (found == nullptr) {
        std::fprintf(stderr, "%s\n", FormatText(Tr("No child is called %s: sumbee --children lists them."),
                                                old.c_str()).c_str());
        return ExitFailed;
    }
    const NameCheck check = CheckChildName(typed, list.NamesBut(found->id));
    if (check.problem != NameCheck::Problem::None) {
        std::fprintf(stderr, "%s\n", NameProblemSentence(check).c_str());
        return ExitFailed;
    }
    const size_t place = size_t(found - list.children.data());
    const std::string before = ChildLabel(list, place);
    list.children[place].name = check.name;
    if (!SaveChildren(list))
        return ExitFailed;
    std::fprintf(out, "%s\n", FormatText(Tr("%s is now called %s."), before.c_str(), check.name.c_str()).c_str());
    return ExitDone;
}

// The child leaves the list first and their files go after: a run killed
// between the two leaves files that belong to nobody, which FreeChildId
// keeps from ever being taken for a new child's, and never a listed child
// without their files.
int CTrainerApp::RemoveChildTask(const std::string& value, bool assumeYes, FILE* in, FILE* out)
{
    int exitCode = ExitFailed;
    if (!PrepareChildChange(exitCode))
        return exitCode;
    ChildList list = children;
    const Child* found = FindChild(list, value);
    if (found == nullptr) {
        std::fprintf(stderr, "%s\n", FormatText(Tr("No child is called %s: sumbee --children lists them."),
                                                value.c_str()).c_str());
        return ExitFailed;
    }
    const size_t place = size_t(found - list.children.data());
    const std::string label = ChildLabel(list, place);
    if (list.children.size() == 1) {
        std::fprintf(stderr, "%s\n",
                     FormatText(Tr("%s is the only child, and Sumbee keeps at least one: add another child "
                                   "before removing this one."),
                                label.c_str())
                         .c_str());
        return ExitFailed;
    }
    const uint32_t id = found->id;
    const std::vector<std::string> files = ChildFilesIn(SettingsDirectory(), id);
    if (!assumeYes) {
        if (!files.empty())
            std::fprintf(out, "%s\n",
                         FormatText(Tr("Their settings and every answer they gave go with them: %s."),
                                    Joined(files).c_str())
                             .c_str());
        std::fprintf(out, "%s",
                     FormatText(Tr("Remove %s? This cannot be undone. Type yes to remove: "), label.c_str()).c_str());
        std::fflush(out);
        if (!IsYes(ReadAnswer(in))) {
            std::fprintf(out, "%s\n", Tr("Nothing was removed."));
            return ExitFailed;
        }
    }
    list.children.erase(list.children.begin() + long(place));
    if (!SaveChildren(list))
        return ExitFailed;
    for (const std::string& file : ChildFilesIn(SettingsDirectory(), id)) {
        std::error_code error;
        if (!std::filesystem::remove(file, error) && error) {
            std::fprintf(stderr, "sumbee: cannot delete %s: %s\n", file.c_str(), error.message().c_str());
            return ExitFailed;
        }
    }
    std::fprintf(out, "%s\n", FormatText(Tr("%s is removed."), label.c_str()).c_str());
    return ExitDone;
}

int CTrainerApp::ChooseChildTask(const std::string& nameOrNumber)
{
    if (PrepareSettingsFolder())
        LoadChildren(true);
    else
        children = ChildList{};
    // No name: the first child, whose history the parents' tasks read.
    const Child* found = nameOrNumber.empty() ? &children.children.front() : FindChild(children, nameOrNumber);
    if (found == nullptr) {
        std::fprintf(stderr, "%s\n", FormatText(Tr("No child is called %s: sumbee --children lists them."),
                                                nameOrNumber.c_str()).c_str());
        return ExitFailed;
    }
    // Without a choice a run of several children starts on the picker.
    chosenChildId = nameOrNumber.empty() ? 0 : found->id;
    childId = found->id;
    return ExitDone;
}

void CTrainerApp::StartWithChild(bool mayWrite)
{
    LoadChildren(mayWrite);
    const Child* chosen = chosenChildId != 0 ? children.Find(chosenChildId) : nullptr;
    childId = chosen != nullptr ? chosen->id : children.children.front().id;
}
