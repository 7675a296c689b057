// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gfx/Screen.h"
#include "platform/shell/MessageBox.h"
#include "tests/platform/HeadlessTest.h"

namespace {
// One row of the parameterised test: what to pass to MessageBox, the key that answers it, and the
// result and transcript line that must come back.
struct BoxCase {
    // Serves as the test name suffix and as part of the screenshot's file name, so it must be
    // unique and hold only letters, digits and underscores.
    const char* name;
    const char* text;
    const char* caption;
    unsigned type;
    int key;
    int expected;
    // Written as raw strings, so \n and \" stand here as a backslash and a letter or quote. The
    // transcript is expected to hold the escaped form, while text holds the real characters.
    const char* transcript;
};

// The rows pair each kind of box with a key: Escape on a box with only OK still gives Ok, while on
// a yes/no box Enter gives Yes and Escape gives No.
const BoxCase boxCases[] = {
    {"ok", "Look out!Your answer \nis out of range!", "Input Error", MessageBoxType::Ok, Key::Enter,
     DialogResult::Ok, R"(messagebox "Input Error" "Look out!Your answer \nis out of range!" OK NONE)"},
    {"stop", "Please input \"digits\" only", "Minutes Error", MessageBoxType::Ok | MessageBoxType::IconStop,
     Key::Escape, DialogResult::Ok, R"(messagebox "Minutes Error" "Please input \"digits\" only" OK STOP)"},
    {"question_yes", "Exit quiz now?", "Sumbee", MessageBoxType::YesNo | MessageBoxType::IconQuestion, Key::Enter,
     DialogResult::Yes, R"(messagebox "Sumbee" "Exit quiz now?" YESNO QUESTION)"},
    {"question_no", "Exit quiz now?", "Sumbee", MessageBoxType::YesNo | MessageBoxType::IconQuestion, Key::Escape,
     DialogResult::No, R"(messagebox "Sumbee" "Exit quiz now?" YESNO QUESTION)"},
};

class MessageBoxTest : public HeadlessTest, public ::testing::WithParamInterface<BoxCase> {};

// The box on the screen: the top-most window of the modal band.
CWnd* ShownBox()
{
    // The last entry counts as the top-most one. Null means that no window exists or that the last
    // one is not in the modal band, so callers can also use this to check that the box has gone.
    const auto& windows = CWnd::TopLevelWindows();
    return windows.empty() || windows.back()->Band() != WindowBand::Modal ? nullptr : windows.back();
}

std::vector<AutomationItem> Buttons(CWnd* box)
{
    std::vector<AutomationItem> items;
    box->CollectAutomationItems(items);
    return items;
}
}  // namespace

TEST_P(MessageBoxTest, ShowsItselfModallyAndReturnsTheKeyedChoice)
{
    const BoxCase& c = GetParam();
    CProbeWnd owner;
    ASSERT_TRUE(owner.CreateTopLevel({0, 0, 240, 320}));
    CRect boxRect;
    bool ownerDisabled = false;
    std::vector<AutomationItem> buttons;
    // MessageBox does not return until the box is answered, so the inspection is queued beforehand
    // and runs from inside the call. It copies what it sees into locals, because the box is gone
    // by the time the checks below run.
    backend.PushCallback([&] {
        CWnd* box = ShownBox();
        // A fatal assertion in a lambda leaves only the lambda. The test body goes on with the
        // initial values, and the later checks then fail too.
        ASSERT_NE(box, nullptr);
        boxRect = box->GetWindowRect();
        ownerDisabled = !owner.IsWindowEnabled();
        buttons = Buttons(box);
        // SUMBEE_TEST_SHOTS names a folder for pictures of each kind of box.
        if (const char* dir = std::getenv("SUMBEE_TEST_SHOTS"))
            backend.SaveScreenshot(std::string(dir) + "/messagebox_" + c.name + ".png");
    });
    // Queued after the inspection, so the box is still up while it is looked at.
    backend.PushKey(c.key);
    EXPECT_EQ(MessageBox(&owner, c.text, c.caption, c.type), c.expected);

    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(ShownBox(), nullptr);
    // Compares the whole transcript, so one extra line, such as a second box, would fail the test
    // as well.
    EXPECT_EQ(backend.TranscriptLines(), std::vector<std::string>{c.transcript});
    ASSERT_EQ(backend.MessageBoxes().size(), 1u);
    EXPECT_EQ(backend.MessageBoxes()[0].caption, c.caption);
    EXPECT_EQ(backend.MessageBoxes()[0].text, c.text);
    EXPECT_EQ(backend.MessageBoxes()[0].type, c.type);

    EXPECT_GE(boxRect.top, Screen::NavigationBarHeight);
    EXPECT_LE(boxRect.bottom, Screen::Height);
    // The left margin must equal the right one: on a screen 240 wide, a box from 20 to 220 gives
    // 20 on both sides.
    EXPECT_EQ(boxRect.left, Screen::Width - boxRect.right);
    // Both yes/no rows carry the YesNo bit and expect two buttons; the other rows expect one.
    ASSERT_EQ(buttons.size(), (c.type & MessageBoxType::YesNo) ? 2u : 1u);
    for (const AutomationItem& button : buttons) {
        EXPECT_GE(button.screenRect.Height(), 24);
        EXPECT_GE(button.screenRect.Width(), 40);
        EXPECT_TRUE(boxRect.Contains(button.tapPoint));
    }
}

// Names each instance after its row, for example
// Kinds/MessageBoxTest.ShowsItselfModallyAndReturnsTheKeyedChoice/question_no, in place of a bare
// index.
INSTANTIATE_TEST_SUITE_P(Kinds, MessageBoxTest, ::testing::ValuesIn(boxCases),
                         [](const auto& info) { return std::string(info.param.name); });

using MessageBoxTapTest = HeadlessTest;

TEST_F(MessageBoxTapTest, ATapOnNoAnswersNoAndATapBesideTheButtonsNothing)
{
    backend.PushCallback([&] {
        CWnd* box = ShownBox();
        ASSERT_NE(box, nullptr);
        const auto buttons = Buttons(box);
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(buttons[0].text, "Yes");
        EXPECT_EQ(buttons[1].text, "No");
        const CRect r = box->GetWindowRect();
        std::vector<InputEvent> taps;
        // The first point lies 3 pixels inside the lower left corner, beside the buttons, and must
        // not answer the box. The second is on "No". Each gives a down and an up, four events in
        // all.
        for (CPoint point : {CPoint{r.left + 3, r.bottom - 3}, buttons[1].tapPoint}) {
            for (auto kind : {InputEvent::Kind::StylusDown, InputEvent::Kind::StylusUp}) {
                InputEvent event;
                event.kind = kind;
                event.point = point;
                taps.push_back(event);
            }
        }
        // The tap points are known only once the box is up, by which time the failure callback
        // below is already queued. Pushing to the front makes the taps run before it.
        backend.PushInputFront(taps);
    });
    // Runs only if the box is still open after both taps. When "No" closes it, MessageBox returns
    // with this callback still waiting in the queue.
    backend.PushCallback([] { ADD_FAILURE() << "the box stayed up"; });
    EXPECT_EQ(MessageBox(nullptr, "Exit quiz now?", "Sumbee", MessageBoxType::YesNo), DialogResult::No);
}

TEST_F(MessageBoxTapTest, StopAndQuestionIconsAreDrawnInTheirColours)
{
    auto hasColour = [](const CRect& area, auto test) {
        // Right and bottom are exclusive, and the scan stops at the first match, so a single pixel
        // is enough.
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (test(Screen::Instance().PixelAt(x, y)))
                    return true;
        return false;
    };
    // Red sits in bits 16 to 23, green in bits 8 to 15 and blue in the low byte: 0xFF0000 gives
    // 255, 0, 0 and passes. The bluish test below leaves green out.
    auto reddish = [](Color c) { return ((c >> 16) & 0xFF) > 180 && ((c >> 8) & 0xFF) < 60 && (c & 0xFF) < 60; };
    auto bluish = [](Color c) { return (c & 0xFF) > 180 && ((c >> 16) & 0xFF) < 60; };
    bool stopRed = false;
    // Starts as true because false is expected; if the callback never ran, the check would fail
    // instead of passing by accident.
    bool stopBlue = true;
    bool questionBlue = false;
    backend.PushCallback([&] {
        const CRect r = ShownBox()->GetWindowRect();
        // Leaves out the top 24 rows of the box, so that colours up there cannot be taken for the
        // icon.
        const CRect body{r.left, r.top + 24, r.right, r.bottom};
        stopRed = hasColour(body, reddish);
        stopBlue = hasColour(body, bluish);
    });
    backend.PushKey(Key::Enter);
    MessageBox(nullptr, "Wrong!", "Answer Info", MessageBoxType::IconStop);
    backend.PushCallback([&] {
        const CRect r = ShownBox()->GetWindowRect();
        questionBlue = hasColour({r.left, r.top + 24, r.right, r.bottom}, bluish);
    });
    backend.PushKey(Key::Enter);
    MessageBox(nullptr, "Again?", "Sumbee", MessageBoxType::YesNo | MessageBoxType::IconQuestion);
    EXPECT_TRUE(stopRed);
    EXPECT_FALSE(stopBlue);
    EXPECT_TRUE(questionBlue);
}
