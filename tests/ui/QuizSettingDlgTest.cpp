// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Quiz Setting dialog in the running program: its defaults, its lists,
// the digit filter and the range checks of Done.

#include <gtest/gtest.h>

#include "platform/shell/MessageBox.h"
#include "tests/ui/BoardSession.h"
#include "ui/QuizSettingDlg.h"

namespace {

using namespace board_session;

constexpr int QuizCommand = Command::QuizButton;

CQuizSettingDlg* QuizDialog()
{
    auto* dialog = dynamic_cast<CQuizSettingDlg*>(AppSession::ModalDialog());
    EXPECT_NE(dialog, nullptr);
    return dialog;
}

std::vector<std::string> Items(const CComboBox& combo)
{
    std::vector<std::string> items;
    for (int i = 0; i < combo.GetCount(); ++i)
        items.push_back(combo.GetLBText(i));
    return items;
}

// Where a template control stands in its dialog's Z-order, counted from the
// top: the template order, which is also the tab order.
int PlaceFromTop(const CWnd& control)
{
    const auto& children = control.GetParent()->Children();
    const auto at = std::find(children.begin(), children.end(), &control);
    return static_cast<int>(children.end() - at) - 1;
}

void ExpectDefaults()
{
    CQuizSettingDlg* dialog = QuizDialog();
    ASSERT_NE(dialog, nullptr);
    for (int id = Control::AddMode; id <= Control::Level6; ++id)
        EXPECT_EQ(dialog->IsDlgButtonChecked(id), id == Control::AddMode || id == Control::Level1 ? 1 : 0) << id;
    EXPECT_EQ(dialog->m_timeCombo.GetWindowText(), "1");
    EXPECT_EQ(dialog->m_itemsCombo.GetWindowText(), "5");
}

// The rebuilt combo boxes keep their id, place, size, font and tab position,
// and no longer sort: the lists read in the order they were filled.
TEST(QuizSettingDlgTest, OpensWithDefaultsAndUnsortedListsInTheirOwnPlaces)
{
    AppSession session;
    session.Command(QuizCommand);
    session.Then([] {
        ExpectDefaults();
        CQuizSettingDlg* dialog = QuizDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Items(dialog->m_timeCombo), (std::vector<std::string>{"1", "2", "3", "5", "10", "20"}));
        EXPECT_EQ(Items(dialog->m_itemsCombo), (std::vector<std::string>{"5", "10", "15", "20", "25", "30"}));
        const struct {
            CComboBox* combo;
            int id;
            int templateIndex;
            CRect rect;
        } combos[] = {{&dialog->m_timeCombo, Control::QuizMinutes, 10, CDialog::UnitsToPixels(65, 80, 29, 79)},
                      {&dialog->m_itemsCombo, Control::QuizQuestions, 11, CDialog::UnitsToPixels(65, 95, 29, 63)}};
        for (const auto& c : combos) {
            EXPECT_FALSE(c.combo->IsSorted());
            EXPECT_EQ(dialog->GetDlgItem(c.id), c.combo);
            EXPECT_EQ(c.combo->GetParent(), dialog);
            EXPECT_EQ(PlaceFromTop(*c.combo), c.templateIndex);
            EXPECT_EQ(c.combo->GetFont(), dialog->GetFont());
            EXPECT_EQ(dialog->ScreenToClient(c.combo->GetDroppedControlRect()), c.rect);
            EXPECT_EQ(c.combo->GetCurSel(), 0);
        }
    });
    session.Shot("quiz-setting");
    session.Key(Key::Escape);
    session.Run();
}

struct Rejection {
    const char* minutes;
    const char* questions;
    bool timeMessage;
};

// Time is checked first, so with both wrong only its message shows; the
// dialog stays open after each.
TEST(QuizSettingDlgTest, DoneRejectsOutOfRangeValuesWithTheirMessages)
{
    const Rejection rejections[] = {
        {"0", "5", true},   {"", "5", true},     {"21", "5", true},   {"25", "3", true},
        {"5", "4", false},  {"5", "101", false}, {"x1", "10", true},  {"99999999999", "5", true},
    };
    AppSession session;
    session.Then([] { Board().streak = 5; });
    session.Command(QuizCommand);
    for (const Rejection& r : rejections) {
        session.Then([r] {
            QuizDialog()->m_timeCombo.SetWindowText(r.minutes);
            QuizDialog()->m_itemsCombo.SetWindowText(r.questions);
        });
        session.Click("Done");
        session.Key(Key::Enter);
    }
    session.Then([] { EXPECT_NE(QuizDialog(), nullptr); });
    session.Click("Cancel");
    session.Then([&] {
        EXPECT_EQ(Board().streak, 5);
        EXPECT_EQ(AppSession::App().settings.quizActive, 0);
        EXPECT_EQ(AppSession::App().quizSettings.quizItems, 0);
    });
    session.Run();

    const auto& boxes = session.Backend().MessageBoxes();
    ASSERT_EQ(boxes.size(), std::size(rejections));
    for (size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(rejections[i].minutes);
        EXPECT_EQ(boxes[i].caption, "Minutes Error");
        EXPECT_EQ(boxes[i].type, MessageBoxType::Ok | MessageBoxType::IconStop);
        EXPECT_EQ(boxes[i].text, rejections[i].timeMessage ? "The quiz time must be\nbetween 1 and 20 minutes."
                                                           : "The number of quiz\nitems must be between \n5 and 100.");
    }
}

struct Acceptance {
    std::vector<const char*> clicks;
    const char* minutes;
    const char* questions;
    QuizSettings stored;
};

// Each accepted Done stores the whole record, sets the quiz flag and starts a
// quiz board; the next opening shows the defaults again.
TEST(QuizSettingDlgTest, DoneAcceptsValuesInRangeAndStartsAQuizBoard)
{
    const Acceptance acceptances[] = {
        {{"Sub", "Level4"}, "10", "25", {2, 3, 10, 25}},
        {{}, "1", "5", {1, 0, 1, 5}},
        {{"Mix", "Level6"}, "20", "100", {3, 5, 20, 100}},
        {{"Level2"}, "3", "7", {1, 1, 3, 7}},
        {{"Sub", "Level3"}, " 4x", "12", {2, 2, 4, 12}},
    };
    AppSession session;
    for (const Acceptance& a : acceptances) {
        // A streak only an old board can have tells it from the new one.
        session.Then([] {
            Board().streak = 5;
            AppSession::App().settings.quizActive = 0;
        });
        session.Command(QuizCommand);
        session.Then(ExpectDefaults);
        for (const char* text : a.clicks)
            session.Click(text);
        session.Then([a] {
            QuizDialog()->m_timeCombo.SetWindowText(a.minutes);
            QuizDialog()->m_itemsCombo.SetWindowText(a.questions);
        });
        session.Click("Done");
        session.Then([a] {
            const QuizSettings stored = AppSession::App().quizSettings;
            EXPECT_EQ(stored.quizMode, a.stored.quizMode);
            EXPECT_EQ(stored.quizLevel, a.stored.quizLevel);
            EXPECT_EQ(stored.quizMinutes, a.stored.quizMinutes);
            EXPECT_EQ(stored.quizItems, a.stored.quizItems);
            EXPECT_EQ(AppSession::App().settings.quizActive, 1);
            EXPECT_EQ(AppSession::ModalDialog(), nullptr);
            EXPECT_EQ(Board().streak, 0);
            EXPECT_EQ(Board().quizRecord.quizItems, a.stored.quizItems);
            EXPECT_TRUE(Board().GetDlgItem(ViewKey)->IsWindowVisible());
        });
    }
    session.Run();
    EXPECT_TRUE(session.Backend().MessageBoxes().empty());
}

// A letter typed at the end of either field is taken out again at once.
TEST(QuizSettingDlgTest, ALetterTypedAtTheEndIsRemovedWithAWarning)
{
    AppSession session;
    session.Command(QuizCommand);
    for (int id : {Control::QuizMinutes, Control::QuizQuestions}) {
        session.Then([&session, id] {
            std::vector<InputEvent> events;
            AddTap(events, QuizDialog()->GetDlgItem(id)->GetWindowRect().TopLeft());
            session.Backend().PushInputFront(events);
        });
        session.Script("type \"2\"");
        session.Script("type \"a\"");
        session.Key(Key::Enter);
        session.Then([id] {
            const std::string expected = id == Control::QuizMinutes ? "12" : "52";
            EXPECT_EQ(QuizDialog()->GetDlgItem(id)->GetWindowText(), expected);
        });
    }
    session.Key(Key::Escape);
    session.Run();

    const auto& boxes = session.Backend().MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    for (const auto& box : boxes) {
        EXPECT_EQ(box.caption, "warning");
        EXPECT_EQ(box.text, "Your must input digits!");
        EXPECT_EQ(box.type, MessageBoxType::Ok);
    }
}

// Once the warning is answered the field has the focus again, so what is
// typed next goes on in it.
TEST(QuizSettingDlgTest, TheFieldHasTheFocusAgainAfterTheWarning)
{
    AppSession session;
    session.Command(QuizCommand);
    session.Then([&session] {
        std::vector<InputEvent> events;
        AddTap(events, QuizDialog()->GetDlgItem(Control::QuizMinutes)->GetWindowRect().TopLeft());
        session.Backend().PushInputFront(events);
    });
    session.Script("type \"2a\"");
    session.Key(Key::Enter);
    session.Then([] { EXPECT_EQ(CWnd::GetFocus(), QuizDialog()->GetDlgItem(Control::QuizMinutes)); });
    session.Script("type \"3\"");
    session.Then([] { EXPECT_EQ(QuizDialog()->GetDlgItem(Control::QuizMinutes)->GetWindowText(), "123"); });
    session.Key(Key::Escape);
    session.Run();
    EXPECT_EQ(session.Backend().MessageBoxes().size(), 1u);
}

// The platform's accept (the navigation bar's ok) closes the dialog with OK
// without Done: nothing is stored, and the caller still replaces the board.
TEST(QuizSettingDlgTest, ThePlatformAcceptClosesWithOkWithoutStoringAnything)
{
    AppSession session;
    session.Then([] { Board().streak = 5; });
    session.Command(QuizCommand);
    session.Click("Sub");
    session.Click("ok");
    session.Then([&] {
        EXPECT_EQ(AppSession::ModalDialog(), nullptr);
        EXPECT_EQ(Board().streak, 0);
        EXPECT_EQ(AppSession::App().settings.quizActive, 0);
        EXPECT_EQ(AppSession::App().quizSettings.quizMode, 0);
    });
    session.Run();
}

}  // namespace
