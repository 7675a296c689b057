// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/gfx/Geometry.h"

class CDC;

// The editing part of a text field: a caret in a UTF-8 text, the edits a key
// makes at it, and drawing with the caret kept in view. The text itself lives
// with the control that owns the field.
//
// The work of a key and of a paint does not grow with the text: an edit
// touches the text at the caret only, and a paint measures and draws only the
// characters that can show around the caret. The text holds at most
// MaxChars characters; keys that would add more are ignored.
class CEditField {
public:
    // The handheld's own edit controls take 30,000 characters unless told
    // otherwise, far beyond anything typed into a field of this screen.
    static constexpr size_t DefaultMaxChars = 30000;

    size_t MaxChars() const { return maxChars; }
    void SetMaxChars(size_t chars) { maxChars = chars; }

    size_t Caret() const { return caret; }
    void SetCaret(const std::string& text, size_t position);
    void CaretToEnd(const std::string& text) { caret = text.size(); }

    // Each returns whether the text changed. Insert ignores a character that
    // would make the text longer than MaxChars.
    bool Insert(std::string& text, char32_t ch);
    bool Backspace(std::string& text);
    bool Delete(std::string& text);
    // Moves the caret one character left (-1) or right (+1).
    void MoveCaret(const std::string& text, int direction);

    // The editing keys a text field shares (Backspace, Delete, Left, Right),
    // applied to `text`: what the key did, or Ignored for any other key.
    enum class KeyResult { Ignored, TextChanged, CaretMoved, Nothing };
    KeyResult HandleKey(std::string& text, int key);

    // Draws the text left aligned and vertically centred in `rect`, shifted
    // left when needed so that the caret stays visible; the caret is drawn
    // when `showCaret`.
    void Paint(CDC& dc, const CRect& rect, const std::string& text, bool showCaret);

private:
    bool HasRoomFor(const std::string& text) const;

    size_t caret = 0;  // byte offset at a character boundary
    size_t maxChars = DefaultMaxChars;
};
