// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "platform/shell/CommandBar.h"
#include "platform/window/CmdUI.h"
#include "platform/window/FrameWnd.h"
#include "platform/window/WinApp.h"
#include "tests/platform/DialogTestSupport.h"

// The tap point of the top-most clickable item with this text, or (-1, -1).
inline CPoint ItemPoint(const std::string& text)
{
    const std::vector<CWnd*>& windows = CWnd::TopLevelWindows();
    for (auto at = windows.rbegin(); at != windows.rend(); ++at) {
        std::vector<AutomationItem> items;
        (*at)->CollectAutomationItems(items);
        for (const AutomationItem& item : items) {
            if (item.text == text)
                return item.tapPoint;
        }
    }
    return {-1, -1};
}

// An application object with a title and nothing else.
class CShellTestApp : public CWinApp {
public:
    CShellTestApp() { SetTitle("Sumbee"); }
    bool StartUp() override { return true; }
};

// A frame built the way the trainer's is: a command bar with the menu bar of
// menu 128, toolbar 128 and a tooltip table; its update handler marks the
// practice mode in the Action menu, and it writes down the commands it gets.
class CShellTestFrame : public CFrameWnd {
public:
    static constexpr int Add = 32777;
    static constexpr int Sub = 32778;
    static constexpr int Count = 32781;

    int markedCommand = Add;
    std::vector<int> commands;
    CCommandBar commandBar;

    bool Build() { return LoadFrame(128, Style::FrameAddToTitle | Style::Visible); }

protected:
    int OnCreate() override
    {
        static const char* const tips[7] = {nullptr, nullptr, "Count", "Add", "Sub", "Quiz", "Setting"};
        if (!commandBar.CreateBar(this, 0x50002800, 59392) || !commandBar.InsertMenuBar(128, 0xFFFF) ||
            !commandBar.AddAdornments(0) || !commandBar.LoadToolBar(128))
            return -1;
        if (commandBar.SendMessage(Msg::CommandBarSetToolTips, 7, reinterpret_cast<intptr_t>(tips)) == 0)
            return -1;
        commandBar.SetBarStyle(commandBar.GetBarStyle() | BarStyle::ToolTips | BarStyle::FlyBy | BarStyle::FixedSize);
        return 0;
    }
    bool OnFrameCommand(int id) override
    {
        commands.push_back(id);
        return true;
    }
    bool OnUpdateFrameCommand(CCmdUI& ui) override
    {
        if (ui.Id() != Add && ui.Id() != Sub && ui.Id() != Count)
            return false;
        ui.SetCheck(ui.Id() == markedCommand);
        return true;
    }
};
