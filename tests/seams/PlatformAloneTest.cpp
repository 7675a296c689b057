// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The platform linked whole without the program's resource script or anything
// else above it: it links, and what it needs of the layers above (resources,
// message boxes, the application's tasks) comes only from what they install.
#include <gtest/gtest.h>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/ResourceData.h"
#include "platform/window/Resources.h"
#include "platform/window/WinApp.h"

namespace {

constexpr int StringId = 7;
constexpr int DialogId = 9;
constexpr int BitmapId = 11;

// A 1 x 1 picture, 24 bits, in the format bitmap resources are kept in.
const unsigned char OnePixel[] = {
    'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header
    40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // info header
    0x30, 0x20, 0x10, 0,                             // the pixel, blue first, padded
};

class FakeTables : public ResourceTables {
public:
    std::string String(int id) const override { return id == StringId ? "seven" : ""; }
    const DialogTemplate* Dialog(int id) const override { return id == DialogId ? &dialog : nullptr; }
    const MenuTemplate* Menu(int) const override { return nullptr; }
    const MenuBarTemplate* MenuBar(int) const override { return nullptr; }
    const ToolBarTemplate* ToolBar(int) const override { return nullptr; }
    const std::vector<Accelerator>* Accelerators(int) const override { return nullptr; }
    const char* Script(const char*) const override { return nullptr; }

    DialogTemplate dialog{DialogId, "Fake", 0, 0, 10, 10, 0, "Tahoma", 8, {}};
};

class FakeData : public ResourceData {
public:
    ResourceBytes Find(std::string_view kind, int32_t id) const override
    {
        return kind == "BITMAP" && id == BitmapId ? ResourceBytes{OnePixel, sizeof OnePixel} : ResourceBytes{};
    }
};

class BareApp : public CWinApp {
public:
    bool StartUp() override { return false; }
};

}  // namespace

TEST(PlatformAlone, FindsNothingUntilResourcesAreInstalled)
{
    EXPECT_EQ(LoadStringResource(StringId), "");
    EXPECT_EQ(FindDialogTemplate(DialogId), nullptr);
    EXPECT_EQ(FindScriptResource("tour"), nullptr);
    EXPECT_EQ(FindResourceBytes("BITMAP", BitmapId).data, nullptr);
    CBitmap bitmap;
    EXPECT_FALSE(bitmap.LoadBitmap(BitmapId));
}

TEST(PlatformAlone, LooksUpThroughWhatIsInstalled)
{
    const FakeTables tables;
    const FakeData data;
    InstallResourceTables(&tables);
    InstallResourceData(&data);
    EXPECT_EQ(LoadStringResource(StringId), "seven");
    EXPECT_EQ(LoadStringResource(StringId + 1), "");
    EXPECT_EQ(FindDialogTemplate(DialogId), &tables.dialog);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(BitmapId));
    EXPECT_EQ(bitmap.Width(), 1);
    InstallResourceTables(nullptr);
    InstallResourceData(nullptr);
    EXPECT_EQ(LoadStringResource(StringId), "");
}

// Without the shell's message boxes installed, the application's message box
// shows nothing and no button is chosen.
TEST(PlatformAlone, MessageBoxWithoutTheShellChoosesNothing)
{
    CWinApp::SetMessageBoxes(nullptr);
    BareApp app;
    EXPECT_EQ(app.MessageBox("text", 0), 0);
}

// The host runs only what the application registered, with the task's value.
TEST(PlatformAlone, RunsTheTasksTheApplicationRegistered)
{
    BareApp app;
    std::string handed;
    app.RegisterTask(AppTask::ExportCsv, [&](const std::string& value, bool assumeYes) {
        handed = value + (assumeYes ? " yes" : " no");
        return 5;
    });
    EXPECT_TRUE(app.HasTask(AppTask::ExportCsv));
    EXPECT_FALSE(app.HasTask(AppTask::Report));
    EXPECT_EQ(app.RunTask(AppTask::ExportCsv, "answers.csv", false), 5);
    EXPECT_EQ(handed, "answers.csv no");
    EXPECT_EQ(app.RunTask(AppTask::Report, "week.html", false), 2);
    EXPECT_EQ(handed, "answers.csv no");
}
