// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TrainerApp.h"
#include "frame/MainFrame.h"
#include "platform/window/Dialog.h"
#include "res/ResourceIds.h"
#include "tests/support/AppSession.h"
#include "ui/BoardDlg.h"
#include "ui/CountSettingDlg.h"
#include "ui/MathSettingDlg.h"

namespace {

// Checks how the settings dialogs read the settings record, edit it and give it back. The practice
// mode decides which of two dialogs Setting opens: count has one of its own, and add, sub and mix
// share the other. StartWith puts a record into the running application, later steps open the
// dialog and change it, and Describe turns records into text for comparison. OK must store the
// edits and replace the board; Cancel must leave the record and the board alone, which a digit
// typed beforehand shows.
constexpr int SettingCommand = Command::Setting;

// Turns the record into text, so that one comparison covers these six fields and a failure names
// the one that differs. A field added to AppSettings has to be added here too, or its changes go
// unseen.
std::string Describe(const AppSettings& s)
{
    return "mode " + std::to_string(s.mode) + " level " + std::to_string(s.level) + " countLevel " +
           std::to_string(s.countLevel) + " sound " + std::to_string(s.soundOn) + " backward " +
           std::to_string(s.backward) + " quiz " + std::to_string(s.quizActive);
}

// Both levels must fit, whichever the mode uses: {ModeCount, 2, 9} is out of range through
// countLevel. The test on the mode relies on the modes being numbered without gaps from ModeCount
// to ModeMix.
bool InRange(const AppSettings& s)
{
    return s.mode >= ModeCount && s.mode <= ModeMix && s.level >= 0 && s.level <= 5 && s.countLevel >= 0 &&
           s.countLevel <= 5;
}

// The practice settings `settings`, on a board made from them. Values that no
// file or dialog can give are only put into the record: the board on show
// keeps its problem, and the dialog that opens next covers it.
void StartWith(AppSession& session, const AppSettings& settings)
{
    // Captured by value: the step plays later, in Run, when a record given as a temporary, as in
    // the quiz test, is gone.
    session.Then([settings] {
        AppSession::App().settings = settings;
        if (InRange(settings))
            AppSession::Frame()->RecreateBoard();
    });
}

// Settings a board can be painted with again, before the dialog closes.
void RestoreValidSettings(AppSession& session)
{
    session.Then([] {
        AppSettings& settings = AppSession::App().settings;
        if (!InRange(settings))
            settings = {ModeAdd, 0, 0, 1, 1, 0};
    });
}

// The ids of the checked radio buttons and check boxes of the open dialog.
std::vector<int> CheckedButtons()
{
    std::vector<int> checked;
    CDialog* dialog = AppSession::ModalDialog();
    // The -1 keeps a missing dialog from passing for one with nothing checked, which
    // ModeAndLevelOutOfRange expects.
    if (dialog == nullptr)
        return {-1};
    // Walks the ids from AddMode to Backward, so the list comes out in id order and the expected
    // lists have to be written that way. Ids the open dialog does not have are skipped.
    for (int id = Control::AddMode; id <= Control::Backward; ++id) {
        if (dialog->GetDlgItem(id) != nullptr && dialog->IsDlgButtonChecked(id) == 1)
            checked.push_back(id);
    }
    return checked;
}

struct ChoiceCase {
    const char* name;
    const char* file;
    std::vector<const char*> open;
    int templateId;
    const char* caption;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class SettingChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(SettingChoiceTest, TheDialogFollowsThePracticeMode)
{
    const ChoiceCase& c = GetParam();
    AppSession session;
    session.WriteSettingsFile(HexBytes(c.file));
    int templateId = 0;
    std::string caption;
    for (const char* text : c.open)
        session.Click(text);
    session.Then([&] {
        ASSERT_NE(AppSession::ModalDialog(), nullptr);
        templateId = AppSession::ModalDialog()->TemplateId();
        caption = AppSession::ModalDialog()->GetWindowText();
    });
    session.Shot(std::string("setting_") + c.name);
    session.Click("Cancel");
    session.Run();
    EXPECT_EQ(templateId, c.templateId);
    EXPECT_EQ(caption, c.caption);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SettingChoiceTest,
    ::testing::Values(
        ChoiceCase{"CountFromMenu", "00 31 31 31 31 31 00 00", {"Option", "Setting..."}, Dialog::CountSetting,
                   "Count Setting"},
        ChoiceCase{"CountFromToolbar", "00 31 31 31 31 31 00 00", {"Setting"}, Dialog::CountSetting, "Count Setting"},
        ChoiceCase{"AddFromMenu", "00 32 31 31 31 31 00 00", {"Option", "Setting..."}, Dialog::MathSetting,
                   "Math Setting"},
        ChoiceCase{"SubFromToolbar", "00 33 31 31 31 31 00 00", {"Setting"}, Dialog::MathSetting, "Math Setting"},
        ChoiceCase{"MixFromToolbar", "00 34 31 31 31 31 00 00", {"Setting"}, Dialog::MathSetting, "Math Setting"}),
    [](const auto& info) { return std::string(info.param.name); });

struct InitCase {
    const char* name;
    AppSettings settings;
    std::vector<int> checked;
};

void PrintTo(const InitCase& c, std::ostream* out) { *out << c.name; }

class SettingInitTest : public ::testing::TestWithParam<InitCase> {};

TEST_P(SettingInitTest, ControlsShowTheSettings)
{
    const InitCase& c = GetParam();
    AppSession session;
    std::vector<int> checked;
    StartWith(session, c.settings);
    session.Click("Setting");
    session.Then([&] { checked = CheckedButtons(); });
    // Must come before Cancel: Cancel stores nothing, so an out-of-range record would still be in
    // place when the board is painted again.
    RestoreValidSettings(session);
    session.Click("Cancel");
    session.Run();
    EXPECT_EQ(checked, c.checked);
}

// A stored level checks the button one higher: countLevel 2 gives Level3. In count mode the level
// field (5 in the first case) and the backward flag do not show in the list. A level outside 0 to
// 5, such as countLevel 9, leaves the level buttons clear.
INSTANTIATE_TEST_SUITE_P(
    Records, SettingInitTest,
    ::testing::Values(
        InitCase{"CountLevel3SoundOff", {ModeCount, 5, 2, 0, 1, 0}, {Control::Level3}},
        InitCase{"CountLevel6SoundOn", {ModeCount, 0, 5, 1, 0, 0}, {Control::Level6, Control::SoundOn}},
        InitCase{"CountLevelOutOfRange", {ModeCount, 0, 9, 1, 1, 0}, {Control::SoundOn}},
        InitCase{"SubLevel5SoundOn", {ModeSub, 4, 0, 1, 0, 0}, {Control::SubMode, Control::Level5, Control::SoundOn}},
        InitCase{"MixLevel1Backward", {ModeMix, 0, 3, 0, 1, 0}, {Control::MixMode, Control::Level1, Control::Backward}},
        InitCase{"AddLevel6AllOn",
                 {ModeAdd, 5, 0, 1, 1, 0},
                 {Control::AddMode, Control::Level6, Control::SoundOn, Control::Backward}},
        InitCase{"ModeAndLevelOutOfRange", {7, 6, 0, 0, 0, 0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct AcceptCase {
    const char* name;
    AppSettings start;
    std::vector<const char*> clicks;  // before OK
    AppSettings expected;
};

void PrintTo(const AcceptCase& c, std::ostream* out) { *out << c.name; }

class SettingAcceptTest : public ::testing::TestWithParam<AcceptCase> {};

// OK stores the dialog's whole record and replaces the board.
TEST_P(SettingAcceptTest, OkStoresTheEditedRecordAndReplacesTheBoard)
{
    const AcceptCase& c = GetParam();
    AppSession session;
    StartWith(session, c.start);
    session.TypeDigit(1);
    session.Click("Setting");
    for (const char* text : c.clicks)
        session.Click(text);
    session.Click("OK");
    AppSettings after{};
    int boards = 0;
    int32_t typed = -1;
    session.Then([&] {
        after = AppSession::App().settings;
        boards = AppSession::BoardWindowCount();
        typed = AppSession::Board()->typedCount;
    });
    session.Run();
    EXPECT_EQ(Describe(after), Describe(c.expected));
    EXPECT_EQ(boards, 1);
    EXPECT_EQ(typed, 0);
}

// With no level button checked, OK stores level 5: countLevel 9 becomes 5, and mode 7 with level 9
// becomes ModeMix with 5. The level the open dialog does not edit passes through, so
// CountNoLevelCheckedStores5 keeps level 2 and MathNothingCheckedStoresMixAnd5 keeps countLevel 4.
// Clicking a check box flips it: Sound Enable takes 0 to 1 in one count case and 1 to 0 in
// another.
INSTANTIATE_TEST_SUITE_P(
    Records, SettingAcceptTest,
    ::testing::Values(
        AcceptCase{"CountNoLevelCheckedStores5", {ModeCount, 2, 9, 1, 0, 0}, {}, {ModeCount, 2, 5, 1, 0, 0}},
        AcceptCase{"CountLevel1Stores0", {ModeCount, 0, 3, 1, 1, 0}, {"Level1"}, {ModeCount, 0, 0, 1, 1, 0}},
        AcceptCase{"CountLevel6Stores5", {ModeCount, 0, 0, 1, 1, 0}, {"Level6"}, {ModeCount, 0, 5, 1, 1, 0}},
        AcceptCase{"CountKeepsModeLevelAndBackward",
                   {ModeCount, 4, 1, 0, 1, 0},
                   {"Level4", "Sound Enable"},
                   {ModeCount, 4, 3, 1, 1, 0}},
        AcceptCase{"CountSoundOff", {ModeCount, 0, 2, 1, 0, 0}, {"Sound Enable"}, {ModeCount, 0, 2, 0, 0, 0}},
        AcceptCase{"MathNothingCheckedStoresMixAnd5", {7, 9, 4, 1, 1, 0}, {}, {ModeMix, 5, 4, 1, 1, 0}},
        AcceptCase{"MathAddLevel1", {ModeMix, 5, 2, 1, 1, 0}, {"ADD", "Level1"}, {ModeAdd, 0, 2, 1, 1, 0}},
        AcceptCase{"MathSubLevel6", {ModeAdd, 0, 3, 1, 1, 0}, {"SUB", "Level6"}, {ModeSub, 5, 3, 1, 1, 0}},
        AcceptCase{"MathMix", {ModeSub, 2, 0, 0, 0, 0}, {"MIX"}, {ModeMix, 2, 0, 0, 0, 0}},
        AcceptCase{"MathFlagsOffKeepsCountLevel",
                   {ModeAdd, 3, 4, 1, 1, 0},
                   {"Sound Enable", "Input answers backward"},
                   {ModeAdd, 3, 4, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CancelCase {
    const char* name;
    AppSettings start;
    std::vector<const char*> clicks;  // changes that Cancel drops
    bool byKey;                       // the platform's cancel action instead of the button
};

void PrintTo(const CancelCase& c, std::ostream* out) { *out << c.name; }

class SettingCancelTest : public ::testing::TestWithParam<CancelCase> {};

// Each case edits the dialog first, so there is something for Cancel to drop. The starting records
// are in range, which gives a board made from them before the digit is typed.
TEST_P(SettingCancelTest, CancelChangesNothingAndKeepsTheBoard)
{
    const CancelCase& c = GetParam();
    AppSession session;
    StartWith(session, c.start);
    session.TypeDigit(1);
    session.Click("Setting");
    for (const char* text : c.clicks)
        session.Click(text);
    if (c.byKey)
        session.Key(Key::Escape);
    else
        session.Click("Cancel");
    AppSettings after{};
    int32_t typed = -1;
    session.Then([&] {
        after = AppSession::App().settings;
        typed = AppSession::Board()->typedCount;
    });
    session.Run();
    EXPECT_EQ(Describe(after), Describe(c.start));
    EXPECT_EQ(typed, 1);
    bool closedWithCancel = false;
    // The text leaves out the start of the caption so that it fits both "Count Setting" and "Math
    // Setting"; 2 is the result of Cancel, also when Escape closed the dialog.
    for (const std::string& line : session.Backend().TranscriptLines())
        closedWithCancel = closedWithCancel || line.find("Setting\" closed 2") != std::string::npos;
    EXPECT_TRUE(closedWithCancel);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, SettingCancelTest,
    ::testing::Values(CancelCase{"CountButton", {ModeCount, 1, 2, 1, 0, 0}, {"Level5", "Sound Enable"}, false},
                      CancelCase{"CountKey", {ModeCount, 1, 2, 1, 0, 0}, {"Level1"}, true},
                      CancelCase{"MathButton", {ModeSub, 1, 2, 1, 0, 0}, {"ADD", "Level6"}, false},
                      CancelCase{"MathKey", {ModeMix, 4, 2, 0, 1, 0}, {"SUB", "Input answers backward"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// With the keyboard alone: the sound box toggled with Space, then Tab round
// to Cancel, whose border now shows that Enter presses it; Enter closes with
// Cancel and stores nothing.
TEST(SettingKeyboardTest, TabToCancelAndEnterStoresNothing)
{
    // Sound starts at 1, so the 0 seen in the dialog after Space is a real edit that Cancel has to
    // drop.
    const AppSettings start{ModeCount, 1, 2, 1, 0, 0};
    AppSession session;
    StartWith(session, start);
    session.Click("Setting");
    // The counts follow the tab order of the Count dialog: two Tabs reach the sound box, Space
    // flips it and two more reach Cancel. A tab stop added in between changes them.
    for (int key : {Key::Tab, Key::Tab, Key::Space, Key::Tab, Key::Tab})
        session.Key(key);
    session.Then([] {
        CWnd* focus = CWnd::GetFocus();
        ASSERT_NE(focus, nullptr);
        // 2 is the id of Cancel and also the result the dialog closes with, as the transcript
        // shows below.
        EXPECT_EQ(focus->GetDlgCtrlID(), 2);
        EXPECT_EQ(AppSession::ModalDialog()->IsDlgButtonChecked(Control::SoundOn), 0);
    });
    session.Key(Key::Enter);
    AppSettings after{};
    session.Then([&] {
        EXPECT_EQ(AppSession::ModalDialog(), nullptr);
        after = AppSession::App().settings;
    });
    session.Run();
    EXPECT_EQ(Describe(after), Describe(start));
    bool closedWithCancel = false;
    for (const std::string& line : session.Backend().TranscriptLines())
        closedWithCancel = closedWithCancel || line == "dialog \"Count Setting\" closed 2";
    EXPECT_TRUE(closedWithCancel);
}

// A quiz board's menu bar is gone once it paints, so the command goes straight
// to the frame. The dialogs carry the quiz flag through, and the new board
// starts the quiz again.
TEST(SettingQuizTest, AcceptedSettingsKeepTheQuizRunning)
{
    // The two modes take the test through both dialogs, as either must hand the quiz flag on.
    for (int32_t mode : {ModeCount, ModeAdd}) {
        SCOPED_TRACE(mode);
        AppSession session;
        StartWith(session, {mode, 1, 1, 1, 1, 0});
        // The flag is raised after StartWith has built its board without it, so a quiz timer found
        // later belongs to the board made on OK.
        session.Then([] {
            AppSession::App().quizSettings = {ModeAdd, 0, 1, 5};
            AppSession::App().settings.quizActive = 1;
        });
        session.Command(SettingCommand);
        session.Click("Level4");
        session.Click("OK");
        AppSettings after{};
        bool quizBoard = false;
        session.Then([&] {
            after = AppSession::App().settings;
            quizBoard = AppSession::HasTimer(AppSession::Board(), CBoardDlg::QuizTimerId);
        });
        session.Run();
        EXPECT_EQ(after.quizActive, 1);
        // Level4 is stored as 3, in the field that the mode uses.
        EXPECT_EQ(mode == ModeCount ? after.countLevel : after.level, 3);
        EXPECT_TRUE(quizBoard);
    }
}

// Each dialog copies the application's record when it is made. On OK the Math
// dialog stores its record itself; the Count dialog leaves that to its caller.
TEST(SettingDialogTest, OnlyTheMathDialogStoresItsRecordItself)
{
    AppSession session;
    const AppSettings start{ModeAdd, 1, 1, 1, 1, 0};
    StartWith(session, start);
    int mathResult = 0;
    int countResult = 0;
    AppSettings mathCopy{};
    AppSettings afterMath{};
    AppSettings afterCount{};
    AppSettings countEdited{};
    // DoModal returns when its dialog is closed by the SUB and OK clicks queued below, which play
    // while this step waits. The line after it therefore sees the record as OK left it, before a
    // later step can change it.
    session.Then([&] {
        CMathSettingDlg math(AppSession::App());
        mathCopy = math.m_settings;
        mathResult = math.DoModal();
        afterMath = AppSession::App().settings;
    });
    session.Click("SUB");
    session.Click("OK");
    session.Then([&] {
        // Undoes what the Math dialog stored, so that afterCount can be compared with start.
        AppSession::App().settings = start;
        CCountSettingDlg count(AppSession::App());
        countResult = count.DoModal();
        afterCount = AppSession::App().settings;
        countEdited = count.m_settings;
    });
    session.Click("Level3");
    session.Click("OK");
    session.Run();

    EXPECT_EQ(Describe(mathCopy), Describe(start));
    EXPECT_EQ(mathResult, 1);
    EXPECT_EQ(afterMath.mode, ModeSub);
    EXPECT_EQ(countResult, 1);
    // OK left the application's record as it was, and Level3 is found as 2 in the dialog's own
    // copy; a caller that does not store m_settings loses the edit.
    EXPECT_EQ(Describe(afterCount), Describe(start));
    EXPECT_EQ(countEdited.countLevel, 2);
}

}  // namespace
