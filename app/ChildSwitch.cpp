// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Who is practising: the picker a run of several children starts on, and the
// way back to it from the child's picture on the navigation bar.

#include "app/TrainerApp.h"
#include "frame/MainFrame.h"
#include "platform/shell/NavigationBar.h"
#include "ui/BoardDlg.h"
#include "ui/ChildPickerDlg.h"

namespace {

constexpr int ShowCommandShow = 5;
constexpr int ShowCommandHide = 0;

}  // namespace

CMainFrame* CTrainerApp::Frame() const { return dynamic_cast<CMainFrame*>(CWinApp::MainWindow()); }

void CTrainerApp::OpenChildPicker()
{
    std::vector<ChildChoice> choices;
    for (size_t place = 0; place < children.children.size(); ++place)
        choices.push_back({ChildPictureResource(children.children[place].picture), ChildLabel(children, place)});
    // A picker left hidden by the last choice goes now, outside its own
    // message handler.
    delete picker;
    picker = new CChildPickerDlg(std::move(choices), [this](size_t place) { PickChild(place); });
    picker->CreateModeless(nullptr);
    picker->ShowWindow(ShowCommandShow);
    // No command may make a board while no child is practising.
    if (CMainFrame* frame = Frame())
        frame->ShowMenuBar(ShowCommandHide);
    CNavigationBar::ClearBadge();
}

void CTrainerApp::PickChild(size_t place)
{
    if (place >= children.children.size())
        return;
    childId = children.children[place].id;
    if (picker != nullptr && picker->HasWindow())
        picker->EndDialog(0);
    StartChild(folderUsableAtStart, mayWriteAtStart);
    if (CMainFrame* frame = Frame())
        frame->RecreateBoard();
    ShowChildBadge();
}

// Everything of the child is on disk before another is picked: the settings
// written, the answers committed and the history closed.
void CTrainerApp::PutChildAway()
{
    history.Stop();
    if (settingsWritable)
        SaveSettings(settings, SettingsDirectory(), SettingsFileOfChild());
    settingsWritable = false;
    if (CMainFrame* frame = Frame())
        frame->DestroyBoard();
}

void CTrainerApp::SwitchChild()
{
    PutChildAway();
    OpenChildPicker();
}

void CTrainerApp::ShowChildBadge()
{
    if (children.children.size() < 2)
        return;
    const Child* child = children.Find(childId);
    if (child == nullptr)
        return;
    const size_t place = size_t(child - children.children.data());
    CNavigationBar::SetBadge({ChildPictureResource(child->picture), ChildLabel(children, place),
                              [this] { SwitchChild(); }});
}

bool CTrainerApp::PickerShown() const { return picker != nullptr && picker->IsWindowVisible(); }

// A picker on show offers the list as it is now, since a tap names a place
// in it; a practising child's picture follows a rename, and goes with the
// second child.
void CTrainerApp::ChildrenChanged()
{
    if (PickerShown()) {
        OpenChildPicker();
        return;
    }
    if (children.children.size() < 2)
        CNavigationBar::ClearBadge();
    else
        ShowChildBadge();
}
