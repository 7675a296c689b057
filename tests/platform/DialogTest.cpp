// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>

#include "platform/controls/Button.h"
#include "platform/controls/ControlOrder.h"
#include "platform/controls/ControlTheme.h"
#include "platform/controls/Static.h"
#include "platform/gfx/Screen.h"
#include "platform/window/Resources.h"
#include "tests/platform/DialogTestSupport.h"

namespace {

std::vector<int> CheckedIds(const CDialog& dialog)
{
    std::vector<int> checked;
    for (CWnd* control : ControlsInOrder(dialog)) {
        auto* button = dynamic_cast<CButton*>(control);
        if (button && button->GetCheck() == 1)
            checked.push_back(button->GetDlgCtrlID());
    }
    return checked;
}

int FocusedId()
{
    CWnd* focus = CWnd::GetFocus();
    return focus ? focus->GetDlgCtrlID() : 0;
}

}  // namespace

TEST(DialogTemplates, EveryTemplateFitsTheScreenBelowTheNavigationBar)
{
    for (int id : {100, 130, 159, 176, 178, 183, 1100, 1300}) {
        const DialogTemplate* dialogTemplate = FindDialogTemplate(id);
        ASSERT_NE(dialogTemplate, nullptr) << id;
        const bool captioned = (dialogTemplate->style & Style::Caption) == Style::Caption;
        const CRect client = captioned ? CRect{0, 0, Screen::Width, Screen::Height - Screen::NavigationBarHeight}
                                       : CRect{0, 0, Screen::Width, Screen::Height};
        for (const DialogControlTemplate& control : dialogTemplate->controls) {
            const CRect rect = CDialog::UnitsToPixels(control.x, control.y, control.width, control.height);
            EXPECT_EQ(rect.Intersect(client), rect) << "template " << id << " control " << control.id;
        }
    }
}

struct RadioCase {
    int templateId;
    std::vector<int> initiallyChecked;
    std::vector<int> taps;
    std::vector<int> expectChecked;
};

class DialogRadioTest : public DialogTest, public ::testing::WithParamInterface<RadioCase> {};

TEST_P(DialogRadioTest, TapsCheckOneRadioButtonPerTemplateGroup)
{
    const RadioCase& c = GetParam();
    CTestDialog dialog(c.templateId);
    dialog.init = [&] {
        for (int id : c.initiallyChecked)
            dialog.CheckDlgButton(id, 1);
        return true;
    };
    for (int id : c.taps)
        TapControl(dialog, id);
    std::vector<int> checked;
    Then([&] { checked = CheckedIds(dialog); });
    dialog.DoModal();
    EXPECT_EQ(checked, c.expectChecked);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, DialogRadioTest,
    ::testing::Values(
        // Math Setting: the mode and level groups end at their group boxes.
        RadioCase{159, {1012, 1015, 1021}, {1013, 1020}, {1013, 1020, 1021}},
        RadioCase{159, {}, {1014, 1012, 1017}, {1012, 1017}},
        // Count Setting: the group runs from OK through the six levels.
        RadioCase{178, {1016, 1021}, {1018, 1020}, {1020, 1021}},
        // Quiz Setting: mode and level radio buttons sit in separate groups
        // with push buttons, statics and combo boxes between them.
        RadioCase{1100, {1012, 1015}, {1014, 1019}, {1014, 1019}},
        // A check box toggles and leaves the radio buttons alone.
        RadioCase{178, {1015}, {1021, 1021, 1021}, {1015, 1021}}),
    [](const auto& info) {
        return "Template" + std::to_string(info.param.templateId) + "Case" + std::to_string(info.index);
    });

struct CloseCase {
    int templateId;
    const char* how;
    int expected;
};

class DialogCloseTest : public DialogTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(DialogCloseTest, EndsWithTheResultOfTheWayItWasClosed)
{
    const CloseCase& c = GetParam();
    CTestDialog dialog(c.templateId);
    const std::string how = c.how;
    if (how == "enter")
        backend.PushKey(Key::Enter);
    else if (how == "escape")
        backend.PushKey(Key::Escape);
    else
        backend.PushTap(OkPoint());
    backend.PushKey(Key::Escape);  // not reached when the first action closed it
    backend.PushWait(1);
    EXPECT_EQ(dialog.DoModal(), c.expected);
    EXPECT_FALSE(dialog.HasWindow());
    const std::string caption = FindDialogTemplate(c.templateId)->caption;
    const std::vector<std::string> expectedLines = {"dialog \"" + caption + "\" open",
                                                    "dialog \"" + caption + "\" closed " + std::to_string(c.expected)};
    EXPECT_EQ(backend.TranscriptLines(), expectedLines);
}

INSTANTIATE_TEST_SUITE_P(Keys, DialogCloseTest,
                         ::testing::Values(CloseCase{178, "enter", 1}, CloseCase{178, "escape", 2},
                                           CloseCase{178, "ok", 1}, CloseCase{159, "ok", 1},
                                           // The focus starts on the first tab stop, Cancel, and
                                           // Enter presses the push button that has the focus.
                                           CloseCase{1100, "enter", 2}, CloseCase{1100, "escape", 2},
                                           CloseCase{1100, "ok", 1}),
                         [](const auto& info) {
                             return "Template" + std::to_string(info.param.templateId) + "By" +
                                    (std::string(info.param.how) == "ok" ? "Ok" : std::string(info.param.how));
                         });

TEST_F(DialogTest, TabShiftTabAndArrowsFollowTheTemplateOrder)
{
    CTestDialog dialog(159);
    std::vector<int> focus;
    auto note = [&] { Then([&] { focus.push_back(FocusedId()); }); };
    note();  // the first tab stop after initialisation
    for (int i = 0; i < 4; ++i) {
        backend.PushKey(Key::Tab);
        note();
    }
    backend.PushKey(Key::Tab, {false, true});
    note();
    backend.PushKey(Key::Escape);
    EXPECT_EQ(dialog.DoModal(), 2);
    EXPECT_EQ(focus, (std::vector<int>{1, 2, 1021, 1022, 1, 1022}));

    // Arrows go round the focused control's group, checking radio buttons.
    CTestDialog again(159);
    std::vector<std::vector<int>> checks;
    focus.clear();
    for (int i = 0; i < 5; ++i) {
        backend.PushKey(Key::Down);
        Then([&] {
            focus.push_back(FocusedId());
            checks.push_back(CheckedIds(again));
        });
    }
    backend.PushKey(Key::Up);
    note();
    again.DoModal();
    EXPECT_EQ(focus, (std::vector<int>{2, 1012, 1013, 1014, 1, 1014}));
    ASSERT_EQ(checks.size(), 5u);
    EXPECT_EQ(checks[1], (std::vector<int>{1012}));
    EXPECT_EQ(checks[2], (std::vector<int>{1013}));
    EXPECT_EQ(checks[3], (std::vector<int>{1014}));
}

TEST_F(DialogTest, SpacePressesTheFocusedButton)
{
    CTestDialog dialog(178);
    backend.PushKey(Key::Tab);
    backend.PushKey(Key::Tab);  // to "Sound Enable"
    backend.PushKey(Key::Space);
    std::vector<int> checked;
    Then([&] { checked = CheckedIds(dialog); });
    backend.PushKey(Key::Tab);  // back to OK
    backend.PushKey(Key::Space);
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(checked, (std::vector<int>{1021}));
}

TEST_F(DialogTest, DataExchangeMakesTheMemberObjectTheTemplateControl)
{
    CTestDialog dialog(183);
    CStatic picture;
    dialog.exchange = [&](CDataExchange& dx) { DDX_Control(dx, 1037, picture); };
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(dialog.GetDlgItem(1037), &picture);
    ASSERT_NE(picture.GetBitmap(), nullptr);  // the template's picture, at its own size
    EXPECT_EQ(picture.GetClientRect().Width(), picture.GetBitmap()->Width());
    EXPECT_EQ(picture.GetClientRect().Height(), picture.GetBitmap()->Height());
    // Borderless pop-ups take the template's place and size; not shown until asked.
    EXPECT_EQ(dialog.GetWindowRect(), CDialog::UnitsToPixels(0, 0, 149, 28));
    EXPECT_FALSE(dialog.IsWindowVisible());

    CBitmap cross;
    ASSERT_TRUE(cross.LoadBitmap(186));
    picture.SetBitmap(&cross);
    EXPECT_EQ(picture.GetClientRect().Width(), cross.Width());
}

TEST_F(DialogTest, CaptionedDialogsFillTheScreenBelowTheNavigationBar)
{
    CTestDialog dialog(176);
    CRect place;
    std::string title;
    bool ok = false;
    Then([&] {
        place = dialog.GetWindowRect();
        title = CNavigationBar::Ensure().Title();
        ok = CNavigationBar::Ensure().ShowsOk();
    });
    dialog.DoModal();
    EXPECT_EQ(place, (CRect{0, Screen::NavigationBarHeight, Screen::Width, Screen::Height}));
    EXPECT_EQ(title, "Quiz Result");
    EXPECT_TRUE(ok);
    EXPECT_FALSE(CNavigationBar::Ensure().ShowsOk());
}

TEST_F(DialogTest, EndDialogDuringInitialisationEndsTheRunAtOnce)
{
    CTestDialog dialog(178);
    dialog.init = [&] {
        dialog.EndDialog(7);
        return true;
    };
    EXPECT_EQ(dialog.DoModal(), 7);
    EXPECT_EQ(CTestDialog(4242).DoModal(), -1);
}

struct EnterCase {
    const char* name;
    int tabs;           // Tab presses after the dialog opens on its first tab stop
    int focused;        // the control that then has the focus
    bool okFramed;      // which push button shows the thick border
    bool cancelFramed;
    int expected;       // the result Enter ends the dialog with
};

class DialogEnterTest : public DialogTest, public ::testing::WithParamInterface<EnterCase> {};

// Count Setting: OK (the default button), Cancel and the sound check box are
// the tab stops. Enter presses the push button with the focus, else the
// default one, and the thick border shows which.
TEST_P(DialogEnterTest, PressesTheFocusedPushButtonOrElseTheDefault)
{
    const EnterCase& c = GetParam();
    CTestDialog dialog(178);
    for (int i = 0; i < c.tabs; ++i)
        backend.PushKey(Key::Tab);
    int focused = 0;
    bool okFramed = false;
    bool cancelFramed = false;
    // What the screen shows: the second ring of a thick border is drawn in
    // the frame's colour, a thin border leaves the face there.
    auto drawnThick = [](CWnd* button) {
        const CRect rect = button->GetWindowRect();
        return Screen::Instance().Pixels()[(rect.top + rect.Height() / 2) * Screen::Width + rect.left + 1] ==
               Theme::Frame;
    };
    Then([&] {
        focused = FocusedId();
        okFramed = dynamic_cast<CButton*>(dialog.GetDlgItem(1))->ShowsDefaultFrame();
        cancelFramed = dynamic_cast<CButton*>(dialog.GetDlgItem(2))->ShowsDefaultFrame();
        EXPECT_EQ(drawnThick(dialog.GetDlgItem(1)), okFramed);
        EXPECT_EQ(drawnThick(dialog.GetDlgItem(2)), cancelFramed);
    });
    backend.PushKey(Key::Enter);
    backend.PushKey(Key::Escape);  // not reached when Enter closed it
    EXPECT_EQ(dialog.DoModal(), c.expected);
    EXPECT_EQ(focused, c.focused);
    EXPECT_EQ(okFramed, c.okFramed);
    EXPECT_EQ(cancelFramed, c.cancelFramed);
}

INSTANTIATE_TEST_SUITE_P(CountSetting, DialogEnterTest,
                         ::testing::Values(EnterCase{"OnOk", 0, 1, true, false, 1},
                                           EnterCase{"OnCancel", 1, 2, false, true, 2},
                                           EnterCase{"OnCheckBox", 2, 1021, true, false, 1},
                                           EnterCase{"BackOnOk", 3, 1, true, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A dialog without a default button keeps its plain borders whichever push
// button has the focus.
TEST_F(DialogTest, WithoutADefaultButtonNoBorderThickens)
{
    CTestDialog dialog(1100);
    bool cancelFramed = true;
    Then([&] {
        ASSERT_EQ(FocusedId(), 2);
        cancelFramed = dynamic_cast<CButton*>(dialog.GetDlgItem(2))->ShowsDefaultFrame();
    });
    backend.PushKey(Key::Escape);
    EXPECT_EQ(dialog.DoModal(), 2);
    EXPECT_FALSE(cancelFramed);
}
