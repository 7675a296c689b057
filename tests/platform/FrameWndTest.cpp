// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/gfx/Screen.h"
#include "platform/window/CmdUI.h"
#include "platform/window/FrameWnd.h"
#include "platform/window/WinApp.h"
#include "tests/platform/HeadlessTest.h"

namespace {
// Runs an application with one frame window through its message loop and checks the frame's title,
// placement, command routing and command state. The checks sit in a callback queued before Run,
// because the frame's window exists only once StartUp has loaded it. Frame and application each
// claim one command id and append to the same list, so after Run the list shows who took what, in
// which order.
constexpr int frameResources = 128;
constexpr int frameCommand = 32781;
constexpr int appCommand = 32783;

std::vector<std::string> handled;

class CTestFrame : public CFrameWnd {
protected:
    bool OnFrameCommand(int id) override
    {
        // False passes the id on, which is how appCommand, though sent to the frame, reaches
        // CFrameApp::OnCommand.
        if (id != frameCommand)
            return false;
        handled.push_back("frame " + std::to_string(id));
        return true;
    }
    bool OnUpdateFrameCommand(CCmdUI& ui) override
    {
        if (ui.Id() != frameCommand)
            return false;
        ui.SetCheck(1);
        return true;
    }
};

class CFrameApp : public CWinApp {
public:
    bool StartUp() override
    {
        SetMainWindow(&frame);
        return frame.LoadFrame(frameResources, Style::FrameAddToTitle);
    }
    bool OnCommand(int id) override
    {
        if (id == appCommand) {
            handled.push_back("app " + std::to_string(id));
            return true;
        }
        return CWinApp::OnCommand(id);
    }
    bool OnUpdateCommand(CCmdUI& ui) override
    {
        ui.Enable(ui.Id() != appCommand);
        // True only for appCommand, so every other id still counts as not updated here.
        return ui.Id() == appCommand;
    }
    CTestFrame frame;
};

using FrameWndTest = HeadlessTest;
}  // namespace

TEST_F(FrameWndTest, LoadsTitleAndPlaceAndRoutesCommandsToFrameThenApplication)
{
    handled.clear();
    CFrameApp app;
    backend.PushCallback([&] {
        EXPECT_EQ(app.frame.GetWindowText(), "Sumbee");
        EXPECT_EQ(app.Title(), "Sumbee");
        EXPECT_EQ(app.frame.GetWindowRect(),
                  (CRect{0, Screen::NavigationBarHeight, Screen::Width, Screen::Height - Screen::MenuBarHeight}));
        EXPECT_FALSE(app.frame.IsShown());
        app.frame.SendMessage(Msg::Command, frameCommand);
        app.frame.SendMessage(Msg::Command, appCommand);
        // Neither class claims 40000, so the result is 0 and the list stays as it was.
        EXPECT_EQ(app.frame.SendMessage(Msg::Command, 40000), 0);
        CCmdUI checked(frameCommand);
        app.frame.UpdateCommand(checked);
        EXPECT_TRUE(checked.IsChecked());
        CCmdUI disabled(appCommand);
        app.frame.UpdateCommand(disabled);
        EXPECT_FALSE(disabled.IsEnabled());
    });
    backend.PushKey('Q', {true, false});  // Ctrl+Q: Exit
    // Queued behind the key, this step is reached only if Ctrl+Q did not end the run.
    backend.PushCallback([] { ADD_FAILURE() << "Ctrl+Q left the frame open"; });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(handled, (std::vector<std::string>{"frame 32781", "app 32783"}));
    EXPECT_FALSE(app.frame.HasWindow());
}
