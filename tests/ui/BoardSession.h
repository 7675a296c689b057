// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/TrainerApp.h"
#include "engine/PracticeModes.h"
#include "frame/MainFrame.h"
#include "platform/gfx/Bitmap.h"
#include "res/Catalogue.h"
#include "res/ResourceIds.h"
#include "tests/support/AppSession.h"
#include "ui/BoardDlg.h"

// Steps shared by the board's whole-program sessions: a board started under
// chosen settings, and input aimed at its keys, the Count keypad or the
// navigation bar, decided when the step runs so it fits the problem on show.

namespace board_session {

constexpr int DigitKey = Control::FirstDigitKey;
constexpr int DeleteKey = Control::DeleteKey;
constexpr int DoneKey = Control::Done;
constexpr int ViewKey = Control::ViewKey;

inline AppSettings Practice(int32_t mode, int32_t level, int32_t soundOn = 1, int32_t backward = 0,
                            int32_t countLevel = 0)
{
    AppSettings settings;
    settings.mode = mode;
    settings.level = level;
    settings.countLevel = countLevel;
    settings.soundOn = soundOn;
    settings.backward = backward;
    return settings;
}

// A fresh board under `settings`, made as a mode or settings command makes it.
inline void StartBoard(AppSession& session, const AppSettings& settings)
{
    session.Then([settings] {
        AppSession::App().settings = settings;
        AppSession::Frame()->RecreateBoard();
    });
}

// A fresh quiz board, as after OK in the Quiz Setting dialog.
inline void StartQuiz(AppSession& session, const QuizSettings& quiz, AppSettings practice = Practice(ModeAdd, 0))
{
    session.Then([quiz, practice] {
        AppSettings settings = practice;
        settings.quizActive = 1;
        AppSession::App().settings = settings;
        AppSession::App().quizSettings = quiz;
        AppSession::Frame()->RecreateBoard();
    });
}

inline CBoardDlg& Board()
{
    CBoardDlg* board = AppSession::Board();
    EXPECT_NE(board, nullptr);
    return *board;
}

inline void AddTap(std::vector<InputEvent>& events, CPoint at)
{
    InputEvent down;
    down.kind = InputEvent::Kind::StylusDown;
    down.point = at;
    InputEvent up = down;
    up.kind = InputEvent::Kind::StylusUp;
    events.push_back(down);
    events.push_back(up);
}

inline CPoint KeyCentre(int id) { return Board().GetDlgItem(id)->GetWindowRect().Center(); }

inline CPoint KeypadCentre(int index)
{
    const CatalogueRect& r = CountKeypadRects[index];
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The digits of `value` in the order a child types them.
inline std::vector<int> TypingOrder(int32_t value, bool backward)
{
    std::vector<int> digits;
    do {
        digits.insert(backward ? digits.end() : digits.begin(), value % 10);
        value /= 10;
    } while (value != 0);
    return digits;
}

// Taps the board's on-screen keys (or the Count keypad's entries) now, in
// whatever loop runs.
inline void TapKeys(AppSession& session, std::vector<int> ids)
{
    session.Then([&session, ids] {
        std::vector<InputEvent> events;
        for (int id : ids)
            AddTap(events, KeyCentre(id));
        session.Backend().PushInputFront(events);
    });
}

inline void TapKeypad(AppSession& session, std::vector<int> entries)
{
    session.Then([&session, entries] {
        std::vector<InputEvent> events;
        for (int entry : entries)
            AddTap(events, KeypadCentre(entry));
        session.Backend().PushInputFront(events);
    });
}

// The `k`-th wrong value for `answer` (k >= 1) that has as many digits as
// the answer, so that it can always be typed in full.
inline int32_t WrongValue(int32_t answer, int k)
{
    int32_t high = 9;
    while (high < answer)
        high = high * 10 + 9;
    return answer + k <= high ? answer + k : answer - k;
}

// Types the problem's answer (wrong = 0) or its `wrong`-th wrong value on the
// digit keys (or the keypad in Count practice) and presses Done (or OK).
inline void Answer(AppSession& session, int wrong = 0, bool done = true)
{
    session.Then([&session, wrong, done] {
        CBoardDlg& board = Board();
        const AppSettings settings = AppSession::App().settings;
        const bool count = IsCountMode(settings.mode) && settings.quizActive == 0;
        const int32_t answer = board.problem.answer;
        const int32_t value = wrong == 0 ? answer : WrongValue(answer, wrong);
        std::vector<InputEvent> events;
        for (int digit : TypingOrder(value, !count && settings.backward != 0))
            AddTap(events, count ? KeypadCentre(digit) : KeyCentre(DigitKey + digit));
        if (done)
            AddTap(events, count ? KeypadCentre(CountKeyOk) : KeyCentre(DoneKey));
        session.Backend().PushInputFront(events);
    });
}

inline CBitmap Picture(int id)
{
    CBitmap bitmap;
    EXPECT_TRUE(bitmap.LoadBitmap(id)) << id;
    return bitmap;
}

// Whether the screen shows picture `id` with its top-left corner at (x, y),
// in the rows above `visibleBottom`.
inline bool ShowsPicture(int id, int x, int y, int visibleBottom = 320)
{
    const CBitmap bitmap = Picture(id);
    const int rows = std::min(bitmap.Height(), visibleBottom - y);
    const std::vector<uint32_t> shown = AppSession::Pixels(CRect::FromSize(x, y, bitmap.Width(), rows));
    return std::equal(shown.begin(), shown.end(), bitmap.Pixels());
}

inline bool AllWhite(const CRect& rect)
{
    for (uint32_t pixel : AppSession::Pixels(rect)) {
        if (pixel != White)
            return false;
    }
    return true;
}

inline std::vector<std::string> Captions(CHeadlessBackend& backend)
{
    std::vector<std::string> captions;
    for (const auto& box : backend.MessageBoxes())
        captions.push_back(box.caption);
    return captions;
}

}  // namespace board_session
