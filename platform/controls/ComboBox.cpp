// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/ComboBox.h"

#include <algorithm>
#include <cctype>

#include "platform/backend/Backend.h"
#include "platform/controls/ComboDropList.h"
#include "platform/controls/ControlTheme.h"
#include "platform/gfx/Font.h"
#include "platform/window/WindowDC.h"

namespace {

// Combines an editable text line with a list of items that drops down on demand. The window text
// is what the line shows, while the selection is an index into the items, or Error when the text
// belongs to none. Choosing an item sets both and typing drops the selection; both then notify the
// parent, whereas the plain setters do not. The list window is created at the first drop and kept
// for later ones. RecreateComboBox rebuilds the control by filling a second one and taking over
// its window.
constexpr int DropButtonWidth = 20;

// The order of a sorted list: case-insensitive, as the handheld's lists sort.
bool SortsBefore(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

CComboBox::CComboBox() = default;

// The list was built with a reference to this combo box, so its window must not outlive it.
// OnDestroy does the same when the window goes first; the HasWindow test makes the second attempt
// harmless.
CComboBox::~CComboBox()
{
    if (dropList && dropList->HasWindow())
        dropList->DestroyWindow();
}

int CComboBox::ClosedHeight() { return 24; }

void CComboBox::PreCreateWindow(CreateParams& params)
{
    params.className = "COMBOBOX";
    params.background = Theme::Window;
    // Sorting is taken from the style once, at creation.
    sorted = (params.style & ComboStyle::Sort) != 0;
}

int CComboBox::OnCreate()
{
    // The height asked for includes the dropped list; the window is one line.
    const CRect asked = GetParent() ? GetParent()->ScreenToClient(GetWindowRect()) : GetWindowRect();
    // Asking for a height of 100 stores 100 as the dropped height and leaves a window 24 high. The
    // rectangle was turned into the parent's coordinates first because MoveWindow expects those.
    droppedHeight = std::max(asked.Height(), ClosedHeight());
    MoveWindow(asked.left, asked.top, asked.Width(), ClosedHeight(), false);
    edit.CaretToEnd(GetWindowText());
    return 0;
}

void CComboBox::OnDestroy()
{
    if (dropList && dropList->HasWindow())
        dropList->DestroyWindow();
}

void CComboBox::AdoptState(CWnd& source)
{
    auto* other = dynamic_cast<CComboBox*>(&source);
    if (!other)
        return;
    // The source's list is closed before its items are taken, since it works on that combo box.
    // The list object itself is not handed over; this one creates its own when needed.
    if (other->dropList)
        other->dropList->Close();
    items = std::move(other->items);
    other->items.clear();
    selection = other->selection;
    sorted = other->sorted;
    droppedHeight = other->droppedHeight;
    edit = other->edit;
}

int CComboBox::AddString(const std::string& text)
{
    int index = GetCount();
    if (sorted) {
        // Takes the place after any equal texts, so they keep the order they were added in:
        // "apple" added to "Apple", "pear" gets index 1. The search relies on the items being in
        // order already, which InsertString does not look after.
        auto at = std::upper_bound(items.begin(), items.end(), text,
                                   [](const std::string& t, const Item& item) { return SortsBefore(t, item.text); });
        index = static_cast<int>(at - items.begin());
    }
    return InsertString(index, text);
}

int CComboBox::InsertString(int index, const std::string& text)
{
    if (index == -1)
        index = GetCount();
    if (index < 0 || index > GetCount())
        return Error;
    items.insert(items.begin() + index, Item{text, 0});
    // Keeps the selection on the same item: with item 2 selected, inserting at 1 makes it 3. Error
    // is negative and so is never shifted.
    if (selection >= index)
        ++selection;
    Invalidate(false);
    return index;
}

// Deleting the selected item clears the selection but leaves its text in the line. An item deleted
// before the selection moves it down by one, from 3 to 2 for instance. Returns the number of items
// left.
int CComboBox::DeleteString(int index)
{
    if (index < 0 || index >= GetCount())
        return Error;
    items.erase(items.begin() + index);
    if (selection == index)
        selection = Error;
    else if (selection > index)
        --selection;
    return GetCount();
}

void CComboBox::ResetContent()
{
    items.clear();
    selection = Error;
    SetWindowText("");
}

// An index out of range is the way to deselect: it empties the line and returns Error. The parent
// is not notified; ChooseFromList adds that for choices made by the user.
int CComboBox::SetCurSel(int index)
{
    if (index < 0 || index >= GetCount()) {
        selection = Error;
        SetWindowText("");
        return Error;
    }
    selection = index;
    SetWindowText(items[index].text);
    return index;
}

// Gives the length in bytes. On a bad index the caller's string stays as it was, which is why the
// overload below returns an empty one.
int CComboBox::GetLBText(int index, std::string& text) const
{
    if (index < 0 || index >= GetCount())
        return Error;
    text = items[index].text;
    return static_cast<int>(text.size());
}

std::string CComboBox::GetLBText(int index) const
{
    std::string text;
    GetLBText(index, text);
    return text;
}

// A bad index gives Error converted to unsigned, so item data of that same value cannot be told
// apart from a failure.
uint32_t CComboBox::GetItemData(int index) const
{
    if (index < 0 || index >= GetCount())
        return static_cast<uint32_t>(Error);
    return items[index].data;
}

int CComboBox::SetItemData(int index, uint32_t data)
{
    if (index < 0 || index >= GetCount())
        return Error;
    items[index].data = data;
    return 0;
}

int CComboBox::FindStringExact(int startAfter, const std::string& text) const
{
    const int count = GetCount();
    if (count == 0)
        return Error;
    // The search begins after the given item, wraps round and tests that item last: with 3 items
    // and startAfter 1 the order is 2, 0, 1. From -1 it runs 0, 1, 2. Unlike the sort order, the
    // comparison respects case.
    const int start = (startAfter < 0 || startAfter >= count) ? -1 : startAfter;
    for (int step = 1; step <= count; ++step) {
        const int index = (start + step) % count;
        if (items[index].text == text)
            return index;
    }
    return Error;
}

// Puts the caret at the end of the new text. The typing handlers call CWnd::SetWindowText instead,
// so that the caret stays where the edit left it.
void CComboBox::SetWindowText(const std::string& newText)
{
    CWnd::SetWindowText(newText);
    edit.CaretToEnd(newText);
    Invalidate(false);
}

CRect CComboBox::GetDroppedControlRect() const
{
    const CRect window = GetWindowRect();
    return {window.left, window.top, window.right, window.top + std::max(droppedHeight, window.Height())};
}

void CComboBox::ShowDropDown(bool show)
{
    if (!show) {
        if (dropList)
            dropList->Close();
        return;
    }
    if (!HasWindow() || !IsWindowVisible())
        return;
    if (!dropList)
        dropList = std::make_unique<CComboDropList>(*this);
    // The drop button is drawn down now: once the list is up, it covers the
    // screen's input and the combo box can no longer paint.
    dropping = true;
    InvalidateRect(DropButtonRect(), false);
    // Paints at once, while dropping is still set; a repaint left for later would find the flag
    // cleared.
    UpdateWindow();
    dropping = false;
    dropList->Open();
}

bool CComboBox::GetDroppedState() const { return dropList && dropList->IsOpen(); }

CRect CComboBox::TextFieldRect() const
{
    const CRect client = GetClientRect();
    return {client.left + 4, client.top + 2, client.right - DropButtonWidth - 2, client.bottom - 2};
}

CRect CComboBox::DropButtonRect() const
{
    const CRect client = GetClientRect();
    return {client.right - DropButtonWidth, client.top + 1, client.right - 1, client.bottom - 1};
}

// Ignores a bad index, where SetCurSel would clear the line. The parent is notified even when the
// chosen item was selected already.
void CComboBox::ChooseFromList(int index)
{
    if (index < 0 || index >= GetCount())
        return;
    SetCurSel(index);
    Notify(Notify::ComboSelChange);
}

void CComboBox::UserEdited()
{
    // Typed text belongs to no item, even if it happens to spell one. Callers store the new text
    // first, so the parent can read it when the notification arrives.
    selection = Error;
    Invalidate(false);
    Notify(Notify::ComboEditChange);
}

// The same packing as a button's command: id in the low 16 bits, code above. In
// Notify::ComboSelChange the name before the colons still means the set of codes, as C++ lookup
// skips functions there.
void CComboBox::Notify(int code)
{
    if (CWnd* parent = GetParent()) {
        const uintptr_t wParam = static_cast<uint16_t>(GetDlgCtrlID()) | (uintptr_t(code) << 16);
        parent->SendMessage(Msg::Command, wParam, reinterpret_cast<intptr_t>(this));
    }
}

void CComboBox::OnLButtonDown(CPoint point)
{
    SetFocus();
    if (DropButtonRect().Contains(point)) {
        ShowDropDown(!GetDroppedState());
        return;
    }
    // A tap in the text puts the caret at the end, wherever it landed.
    edit.CaretToEnd(GetWindowText());
    Invalidate(false);
}

bool CComboBox::OnKeyDown(int key, KeyModifiers modifiers)
{
    std::string text = GetWindowText();
    // The edit field gets each key first and works on a copy of the text, which is stored only if
    // it changed. Nothing means the key was used up without effect; only Ignored lets it go on to
    // the list keys below.
    switch (edit.HandleKey(text, key)) {
    case CEditField::KeyResult::TextChanged:
        CWnd::SetWindowText(text);
        UserEdited();
        return true;
    case CEditField::KeyResult::CaretMoved:
        Invalidate(false);
        return true;
    case CEditField::KeyResult::Nothing:
        return true;
    case CEditField::KeyResult::Ignored:
        break;
    }
    switch (key) {
    case Key::Up:
    case Key::Down: {
        // With no selection either arrow chooses item 0. At the ends there is no wrapping: Up from
        // item 0 gives -1, which is dropped, yet the key still counts as handled.
        const int next = selection < 0 ? 0 : selection + (key == Key::Up ? -1 : 1);
        if (next >= 0 && next < GetCount())
            ChooseFromList(next);
        return true;
    }
    default:
        return CWnd::OnKeyDown(key, modifiers);
    }
}

void CComboBox::OnChar(char32_t ch)
{
    std::string text = GetWindowText();
    // A character the field does not take changes nothing and sends no notification.
    if (!edit.Insert(text, ch))
        return;
    CWnd::SetWindowText(text);
    UserEdited();
}

void CComboBox::OnSetFocus() { Invalidate(false); }

void CComboBox::OnKillFocus() { Invalidate(false); }

void CComboBox::OnPaint()
{
    CPaintDC dc(this);
    const CRect client = GetClientRect();
    const bool focused = GetFocus() == this;
    dc.FillSolidRect(client, Theme::Window);
    CFont* oldFont = dc.SelectObject(&Theme::ControlFont(*this));
    edit.Paint(dc, TextFieldRect(), GetWindowText(), focused && IsWindowEnabled());
    dc.SelectObject(oldFont);

    const CRect button = DropButtonRect();
    // The button looks pressed in the paint just before the list opens as well as while it is
    // open.
    const bool dropped = dropping || GetDroppedState();
    dc.FillSolidRect(button, dropped ? Theme::ButtonPressed : Theme::ButtonFace);
    dc.FillSolidRect({button.left, button.top, button.left + 1, button.bottom}, Theme::Frame);
    const CPoint c = button.Center();
    const CPoint arrow[] = {{c.x - 5, c.y - 2}, {c.x + 5, c.y - 2}, {c.x, c.y + 3}};
    dc.FillPolygon(arrow, 3, dropped ? Theme::HighlightText : (IsWindowEnabled() ? Theme::Text : Theme::DisabledText));
    // Drawn last, so that the border lies over the edges of the text and the button.
    Theme::DrawRoundedFrame(dc, client, focused ? Theme::Accent : Theme::Frame, focused ? 2 : 1);
}

std::string CComboBox::AutomationDescription() const
{
    std::string line = CWnd::AutomationDescription() + " items [";
    for (int i = 0; i < GetCount(); ++i)
        line.append(i ? "," : "").append(TranscriptQuote(items[i].text));
    line += "] sel " + std::to_string(selection);
    if (sorted)
        line += " sorted";
    if (GetDroppedState())
        line += " dropped";
    if (GetFocus() == this)
        line += " focused";
    return line;
}

void CComboBox::CollectAutomationItems(std::vector<AutomationItem>& out) const
{
    if (!IsWindowVisible() || GetWindowText().empty())
        return;
    const CRect field = TextFieldRect();
    // The tap point is the middle of the text field, not of the window, which keeps it clear of
    // the drop button.
    const CPoint center = ClientToScreen(field.Center());
    out.push_back({GetWindowText(), GetWindowRect(), center, IsWindowEnabled()});
}

bool RecreateComboBox(CComboBox& combo)
{
    CWnd* parent = combo.HasWindow() ? combo.GetParent() : nullptr;
    if (parent == nullptr)
        return false;

    const uint32_t style = combo.GetStyle();
    const uint32_t exStyle = combo.GetExStyle();
    // The dropped rectangle is used, not the window's own, because OnCreate takes the dropped
    // height from the height asked for.
    const CRect rect = parent->ScreenToClient(combo.GetDroppedControlRect());
    const int id = combo.GetDlgCtrlID();
    CFont* font = combo.GetFont();
    CWnd* previous = combo.GetPrevSibling();
    const int selected = combo.GetCurSel();
    const bool hasSelection = selected >= 0;
    // Everything needed later is read while the old window still exists. Without a selection the
    // text is what was typed, so it is kept as such.
    const std::string text = hasSelection ? combo.GetLBText(selected) : combo.GetWindowText();

    CComboBox fresh;
    // Failing here leaves the old combo box as it was, since nothing of it has been touched yet.
    if (!fresh.Create("COMBOBOX", "", style, rect, parent, id, exStyle))
        return false;
    fresh.SetFont(font, true);
    for (int i = 0; i < combo.GetCount(); ++i) {
        // In a sorted list the item may land at another index than i, so its data goes to the
        // index AddString returns. The selection is looked up by text for the same reason.
        const int at = fresh.AddString(combo.GetLBText(i));
        fresh.SetItemData(at, combo.GetItemData(i));
    }
    if (hasSelection)
        fresh.SetCurSel(fresh.FindStringExact(-1, text));
    else
        fresh.SetWindowText(text);

    // The old window goes before the combo object takes over the new one, so callers keep using
    // the same object. PlaceBehind then restores its place among its siblings.
    combo.DestroyWindow();
    combo.AdoptWindow(fresh);
    combo.PlaceBehind(previous);
    return true;
}
