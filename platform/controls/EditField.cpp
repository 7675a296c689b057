// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/EditField.h"

#include <algorithm>
#include <vector>

#include "platform/backend/Input.h"
#include "platform/controls/ControlTheme.h"
#include "platform/gfx/DC.h"
#include "platform/system/Utf8.h"

namespace {

size_t PreviousBoundary(const std::string& text, size_t at)
{
    if (at == 0)
        return 0;
    --at;
    while (at > 0 && IsUtf8Continuation(text[at]))
        --at;
    return at;
}

size_t NextBoundary(const std::string& text, size_t at)
{
    if (at >= text.size())
        return text.size();
    ++at;
    while (at < text.size() && IsUtf8Continuation(text[at]))
        ++at;
    return at;
}

}  // namespace

void CEditField::SetCaret(const std::string& text, size_t position)
{
    caret = std::min(position, text.size());
    while (caret > 0 && caret < text.size() && IsUtf8Continuation(text[caret]))
        --caret;
}

// Characters are counted only when the bytes alone do not settle it, which
// needs a text near the limit and of more than one byte a character.
bool CEditField::HasRoomFor(const std::string& text) const
{
    if (text.size() < maxChars)
        return true;
    const auto continuations = static_cast<size_t>(std::count_if(text.begin(), text.end(), IsUtf8Continuation));
    return text.size() - continuations < maxChars;
}

bool CEditField::Insert(std::string& text, char32_t ch)
{
    if (ch < 0x20 || ch == 0x7F || !HasRoomFor(text))
        return false;
    SetCaret(text, caret);
    const std::string bytes = EncodeUtf8(ch);
    text.insert(caret, bytes);
    caret += bytes.size();
    return true;
}

bool CEditField::Backspace(std::string& text)
{
    SetCaret(text, caret);
    if (caret == 0)
        return false;
    const size_t start = PreviousBoundary(text, caret);
    text.erase(start, caret - start);
    caret = start;
    return true;
}

bool CEditField::Delete(std::string& text)
{
    SetCaret(text, caret);
    if (caret >= text.size())
        return false;
    text.erase(caret, NextBoundary(text, caret) - caret);
    return true;
}

void CEditField::MoveCaret(const std::string& text, int direction)
{
    SetCaret(text, caret);
    caret = direction < 0 ? PreviousBoundary(text, caret) : NextBoundary(text, caret);
}

CEditField::KeyResult CEditField::HandleKey(std::string& text, int key)
{
    switch (key) {
    case Key::Backspace:
        return Backspace(text) ? KeyResult::TextChanged : KeyResult::Nothing;
    case Key::Delete:
        return Delete(text) ? KeyResult::TextChanged : KeyResult::Nothing;
    case Key::Left:
    case Key::Right:
        MoveCaret(text, key == Key::Left ? -1 : 1);
        return KeyResult::CaretMoved;
    default:
        return KeyResult::Ignored;
    }
}

// Each character is at least one pixel wide, so no more than `room`
// characters on either side of the caret can show; only those are measured
// and drawn. Where the text before the caret is wider than the field, it is
// shifted left so that the caret sits at the field's right edge, the first
// character shown cut by the left edge as it comes.
void CEditField::Paint(CDC& dc, const CRect& rect, const std::string& text, bool showCaret)
{
    const size_t at = std::min(caret, text.size());
    const int room = std::max(rect.Width() - 2, 0);
    std::vector<size_t> starts{at};  // boundaries before the caret, nearest first
    while (starts.back() > 0 && starts.size() <= static_cast<size_t>(room) + 1)
        starts.push_back(PreviousBoundary(text, starts.back()));
    auto widthFrom = [&](size_t start) { return dc.GetTextExtent(text.substr(start, at - start)).cx; };

    size_t first = starts.back();
    int caretX = widthFrom(first);
    int left = rect.left;
    if (caretX > room || first > 0) {
        // The farthest start whose text up to the caret still fits, then one
        // character more, shown cut.
        size_t fits = 0;
        size_t wide = starts.size() - 1;
        while (fits + 1 < wide) {
            const size_t middle = (fits + wide) / 2;
            (widthFrom(starts[middle]) <= room ? fits : wide) = middle;
        }
        first = starts[wide];
        caretX = room;
        left = rect.left + room - widthFrom(first);
    }
    size_t end = at;
    for (int i = 0; i <= room && end < text.size(); ++i)
        end = NextBoundary(text, end);
    const std::string shown = text.substr(first, end - first);

    const int height = dc.GetTextExtent(shown.empty() ? std::string(" ") : shown).cy;
    const int top = rect.top + (rect.Height() - height) / 2;
    dc.SetTextColor(Theme::Text);
    CRect clip = rect;
    dc.ExtTextOut(left, top, TextOutClipped, &clip, shown);
    if (showCaret) {
        const int x = rect.left + caretX;
        dc.FillSolidRect({x, top, x + 1, top + height}, Theme::Text);
    }
}
