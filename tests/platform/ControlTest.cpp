// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/controls/ComboBox.h"
#include "platform/controls/ControlOrder.h"
#include "platform/controls/EditField.h"
#include "platform/controls/ListBox.h"
#include "tests/platform/ShellTestSupport.h"

namespace {

// Tests combo boxes, the edit field and list boxes inside real dialogs made from templates. An
// exchange callback binds a local control object to a template id, after which the test either
// calls the control directly on a modeless dialog or queues taps and keys that DoModal plays.
// Points and results are taken in lambdas, because the windows exist only while the dialog runs.
// The dialog also logs its notifications as "id code" lines, which are counted at the end.
std::vector<std::string> Items(const CComboBox& combo)
{
    std::vector<std::string> items;
    for (int i = 0; i < combo.GetCount(); ++i)
        items.push_back(combo.GetLBText(i));
    return items;
}

std::vector<std::string> Lines(const CListBox& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.GetCount(); ++i)
        lines.push_back(list.GetText(i));
    return lines;
}

// A control that is not in the list gives the list's size and no error.
int PlaceInOrder(const CWnd& control)
{
    const std::vector<CWnd*> order = ControlsInOrder(*control.GetParent());
    return static_cast<int>(std::find(order.begin(), order.end(), &control) - order.begin());
}

int Count(const std::vector<std::string>& lines, const std::string& line)
{
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace

using ControlTest = DialogTest;

TEST_F(ControlTest, ComboBoxSortedStyleCountsOnlyWhenTheWindowIsMade)
{
    CTestDialog dialog(1100);
    CComboBox minutes;
    CComboBox questions;
    dialog.exchange = [&](CDataExchange& dx) {
        DDX_Control(dx, 1110, minutes);
        DDX_Control(dx, 1111, questions);
    };
    ASSERT_TRUE(dialog.CreateModeless());
    ASSERT_TRUE(minutes.IsSorted());

    // Removing the style from the window changes nothing.
    questions.ModifyStyle(ComboStyle::Sort, 0);
    for (const char* text : {"5", "10", "15"})
        questions.AddString(text);
    EXPECT_EQ(Items(questions), (std::vector<std::string>{"10", "15", "5"}));

    for (const char* text : {"20", "5", "10"})
        minutes.AddString(text);
    minutes.SetItemData(minutes.FindStringExact(-1, "5"), 0xFEDCBA98u);
    minutes.SetCurSel(minutes.FindStringExact(-1, "5"));
    // Everything a rebuild could lose is noted first: place, dropped size, font, position among
    // the siblings and place in the tab order.
    const CRect place = minutes.GetWindowRect();
    const CRect dropped = minutes.GetDroppedControlRect();
    CFont* font = minutes.GetFont();
    const int order = PlaceInOrder(minutes);
    CWnd* done = dialog.GetDlgItem(1011);
    ASSERT_EQ(NextTabStop(dialog, done, false), &minutes);

    // The rebuild puts a new window behind the same object, so pointers to `minutes` and the
    // lookup by id must keep working.
    ASSERT_TRUE(RebuildUnsorted(minutes));
    EXPECT_FALSE(minutes.IsSorted());
    EXPECT_EQ(dialog.GetDlgItem(1110), &minutes);
    EXPECT_EQ(minutes.GetWindowRect(), place);
    EXPECT_EQ(minutes.GetDroppedControlRect(), dropped);
    EXPECT_EQ(minutes.GetFont(), font);
    EXPECT_EQ(PlaceInOrder(minutes), order);
    EXPECT_EQ(NextTabStop(dialog, done, false), &minutes);
    EXPECT_EQ(NextTabStop(dialog, &minutes, false), &questions);
    // The items came over in index order with their data and the selection.
    EXPECT_EQ(Items(minutes), (std::vector<std::string>{"10", "20", "5"}));
    // "5" was added second but sorted to index 2, so its data and the selection are looked for
    // there.
    EXPECT_EQ(minutes.GetItemData(2), 0xFEDCBA98u);
    EXPECT_EQ(minutes.GetCurSel(), 2);
    EXPECT_EQ(minutes.GetWindowText(), "5");

    for (const char* text : {"1", "2", "3"}) {
        const int index = minutes.AddString(text);
        // Each new item goes to the end: "1" gets index 3, "2" gets 4 and "3" gets 5. Sorted, "1"
        // would have come first.
        EXPECT_EQ(index, minutes.GetCount() - 1);
    }
    EXPECT_EQ(Items(minutes), (std::vector<std::string>{"10", "20", "5", "1", "2", "3"}));
    EXPECT_EQ(minutes.GetItemData(99), static_cast<uint32_t>(CComboBox::Error));
    EXPECT_EQ(minutes.FindStringExact(-1, "4"), CComboBox::Error);
    EXPECT_EQ(minutes.FindStringExact(3, "1"), 3);  // the search starts after index 3 and wraps round
}

TEST_F(ControlTest, EditChangeComesOncePerUserEditAndNeverForTextTheProgramSets)
{
    CTestDialog dialog(1100);
    CComboBox minutes;
    dialog.exchange = [&](CDataExchange& dx) { DDX_Control(dx, 1110, minutes); };
    int edits = 0;
    // A digit filter that puts the corrected text back, as the quiz dialog does.
    dialog.onCommand = [&](int id, int code) {
        if (id != 1110 || code != Notify::ComboEditChange)
            return;
        // Counted before the text is corrected. If SetWindowText below sent a notification of its
        // own, the count would go up twice for one key.
        ++edits;
        const std::string text = minutes.GetWindowText();
        if (!text.empty() && (text.back() < '0' || text.back() > '9'))
            minutes.SetWindowText(text.substr(0, text.size() - 1));
    };
    dialog.init = [&] {
        RebuildUnsorted(minutes);
        for (const char* text : {"1", "2", "3"})
            minutes.AddString(text);
        // Both calls set text from the program, and the first note must still show 0 edits.
        minutes.SetCurSel(0);
        minutes.SetWindowText("1");
        return false;
    };
    std::vector<std::string> seen;
    // Queues a step that records text, edit count and caret at that point of the script, so the
    // values belong to the input queued just before it.
    auto note = [&] {
        Then([&] {
            seen.push_back(minutes.GetWindowText() + " " + std::to_string(edits) + " caret " +
                           std::to_string(minutes.CaretPosition()));
        });
    };
    note();
    TapAt([&] { return minutes.ClientToScreen(minutes.TextFieldRect().TopLeft()); });
    backend.PushChar('5');
    note();
    backend.PushChar('x');  // removed again by the filter, without a second notification
    note();
    // The caret goes from 2 to 1, so '3' lands inside "15" and gives "135" with the caret at 2.
    // Backspace then takes the '3' out again and leaves the caret at 1.
    backend.PushKey(Key::Left);
    backend.PushChar('3');
    note();
    backend.PushKey(Key::Backspace);
    note();
    // A pick from the dropped list is a selection change, not an edit.
    TapAt([&] { return minutes.ClientToScreen(minutes.DropButtonRect().Center()); });
    TapAt([] { return ItemPoint("2"); });
    note();
    backend.PushKey(Key::Escape);
    dialog.DoModal();

    EXPECT_EQ(seen, (std::vector<std::string>{"1 0 caret 1", "15 1 caret 2", "15 2 caret 2", "135 3 caret 2",
                                              "15 4 caret 1", "2 4 caret 1"}));
    // The four edits are '5', 'x', '3' and Backspace. The pick from the list adds one selection
    // change; SetCurSel during initialisation adds none.
    EXPECT_EQ(Count(dialog.commands, "1110 5"), 4);
    EXPECT_EQ(Count(dialog.commands, "1110 1"), 1);
}

// A field takes 30,000 characters, as the handheld's edit controls do by
// default; keys past that are ignored and notify nothing. Characters, not
// bytes, are counted.
TEST_F(ControlTest, ComboBoxFieldIgnoresKeysPastItsLength)
{
    CTestDialog dialog(1100);
    CComboBox minutes;
    dialog.exchange = [&](CDataExchange& dx) { DDX_Control(dx, 1110, minutes); };
    int edits = 0;
    dialog.onCommand = [&](int id, int code) { edits += id == 1110 && code == Notify::ComboEditChange; };
    dialog.init = [&] {
        // Leaves room for two characters, so of "1234" only '1' and '2' get in. The text then ends
        // in "712", with two edits notified.
        minutes.SetWindowText(std::string(CEditField::DefaultMaxChars - 2, '7'));
        return false;
    };
    TapAt([&] { return minutes.ClientToScreen(minutes.TextFieldRect().TopLeft()); });
    for (char ch : std::string("1234"))
        backend.PushChar(ch);
    std::string typed;
    Then([&] { typed = minutes.GetWindowText(); });
    backend.PushKey(Key::Escape);
    dialog.DoModal();

    EXPECT_EQ(typed.size(), CEditField::DefaultMaxChars);
    EXPECT_EQ(typed.substr(typed.size() - 3), "712");
    EXPECT_EQ(edits, 2);

    CEditField field;
    std::string text;
    field.SetMaxChars(3);
    // The first three characters fill the limit of 3 although they take six bytes in UTF-8, so 'y'
    // is refused.
    for (char32_t ch : {U'\u00e9', U'\u20ac', U'x', U'y'})
        field.Insert(text, ch);
    EXPECT_EQ(text, "\u00e9\u20acx");
    // Takes away the whole 'x' and frees one place, which the four-byte character then fills. The
    // field is full again and refuses 'z'.
    EXPECT_TRUE(field.Backspace(text));
    EXPECT_TRUE(field.Insert(text, U'\U0001F600'));
    EXPECT_FALSE(field.Insert(text, U'z'));
    EXPECT_EQ(text, "\u00e9\u20ac\U0001F600");
}

TEST_F(ControlTest, ListBoxKeepsInsertedLinesAtTheirPositionsDespiteTheSortedStyle)
{
    CTestDialog dialog(176);
    CListBox lines;
    dialog.exchange = [&](CDataExchange& dx) { DDX_Control(dx, 1208, lines); };
    ASSERT_TRUE(dialog.CreateModeless());
    // Without the sorted style the checks below would hold trivially.
    ASSERT_TRUE(lines.GetStyle() & ListStyle::Sort);

    const std::vector<std::string> answered = {"9 + 9 = 18 Y18", "3 + 4 = 7 Y7", "12 - 5 = 7 N8", "1 + 1 = 2 Y2"};
    // Each index equals the current line count, so every line is put at the end. Sorted, "1 + 1 =
    // 2 Y2" would have come first.
    for (size_t i = 0; i < answered.size(); ++i)
        EXPECT_EQ(lines.InsertString(static_cast<int>(i), answered[i]), static_cast<int>(i));
    EXPECT_EQ(Lines(lines), answered);

    EXPECT_EQ(lines.InsertString(1, "middle"), 1);
    // -1 appends: with five lines in the box the new one gets index 5. Position 9 lies past the
    // six lines there are then, so it is an error and adds nothing.
    EXPECT_EQ(lines.InsertString(-1, "end"), 5);
    EXPECT_EQ(lines.InsertString(9, "beyond"), CListBox::Error);
    EXPECT_EQ(Lines(lines), (std::vector<std::string>{"9 + 9 = 18 Y18", "middle", "3 + 4 = 7 Y7", "12 - 5 = 7 N8",
                                                      "1 + 1 = 2 Y2", "end"}));
}

TEST_F(ControlTest, ListBoxScrollsWithItsBarAndNotifiesASelection)
{
    CTestDialog dialog(176);
    CListBox lines;
    dialog.exchange = [&](CDataExchange& dx) { DDX_Control(dx, 1208, lines); };
    dialog.init = [&] {
        for (int i = 0; i < 20; ++i)
            lines.InsertString(i, "line " + std::to_string(i));
        return true;
    };
    // Worked out when the tap is played, since the list has no window before DoModal. The point
    // lies four pixels inside the bottom right corner, on the bar's down arrow.
    const auto downArrow = [&] {
        const CRect client = lines.GetClientRect();
        return lines.ClientToScreen({client.right - 4, client.bottom - 4});
    };
    TapAt(downArrow);
    TapAt(downArrow);
    int top = -1;
    Then([&] { top = lines.GetTopIndex(); });
    // The item's place is looked up after the two scrolls, so the tap follows the line to where it
    // has moved.
    TapAt([] { return ItemPoint("line 4"); });
    backend.PushKey(Key::Escape);
    dialog.DoModal();

    // The precondition of the test: with all 20 lines in view there would be nothing to scroll.
    EXPECT_LT(lines.VisibleLineCount(), 20);
    EXPECT_EQ(top, 2);
    EXPECT_EQ(lines.GetCurSel(), 4);
    // Only the tap on the line notifies; the two taps on the bar scroll by one line each and send
    // no selection change.
    EXPECT_EQ(Count(dialog.commands, "1208 1"), 1);
}
