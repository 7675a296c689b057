// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/Geometry.h"

class CDC;

// The editing part of a text field: a caret in a UTF-8 text, the edits a key
// makes at it, and drawing with the caret kept in view. The text itself lives
// with the control that owns the field.
class CEditField {
public:
    size_t Caret() const { return caret; }
    void SetCaret(const std::string& text, size_t position);
    void CaretToEnd(const std::string& text) { caret = text.size(); }

    // Each returns whether the text changed.
    bool Insert(std::string& text, char32_t ch);
    bool Backspace(std::string& text);
    bool Delete(std::string& text);
    // Moves the caret one character left (-1) or right (+1).
    void MoveCaret(const std::string& text, int direction);

    // Draws the text left aligned and vertically centred in `rect`, shifted
    // left when needed so that the caret stays visible; the caret is drawn
    // when `showCaret`.
    void Paint(CDC& dc, const CRect& rect, const std::string& text, bool showCaret);

private:
    size_t caret = 0;  // byte offset at a character boundary
};
