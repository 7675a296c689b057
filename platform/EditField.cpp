// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/EditField.h"

#include <algorithm>

#include "platform/ControlTheme.h"
#include "platform/DC.h"

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string EncodeUtf8(char32_t ch)
{
    std::string out;
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return out;
}

size_t PreviousBoundary(const std::string& text, size_t at)
{
    if (at == 0)
        return 0;
    --at;
    while (at > 0 && IsContinuationByte(text[at]))
        --at;
    return at;
}

size_t NextBoundary(const std::string& text, size_t at)
{
    if (at >= text.size())
        return text.size();
    ++at;
    while (at < text.size() && IsContinuationByte(text[at]))
        ++at;
    return at;
}

}  // namespace

void CEditField::SetCaret(const std::string& text, size_t position)
{
    caret = std::min(position, text.size());
    while (caret > 0 && caret < text.size() && IsContinuationByte(text[caret]))
        --caret;
}

bool CEditField::Insert(std::string& text, char32_t ch)
{
    if (ch < 0x20 || ch == 0x7F)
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

void CEditField::Paint(CDC& dc, const CRect& rect, const std::string& text, bool showCaret)
{
    const size_t at = std::min(caret, text.size());
    const CSize full = dc.GetTextExtent(text.empty() ? std::string(" ") : text);
    const int caretX = dc.GetTextExtent(text.substr(0, at)).cx;
    const int room = rect.Width() - 2;
    const int shift = std::max(0, caretX - room);
    const int top = rect.top + (rect.Height() - full.cy) / 2;
    dc.SetTextColor(Theme::Text);
    CRect clip = rect;
    dc.ExtTextOut(rect.left - shift, top, TextOutClipped, &clip, text);
    if (showCaret) {
        const int x = rect.left + caretX - shift;
        dc.FillSolidRect({x, top, x + 1, top + full.cy}, Theme::Text);
    }
}
