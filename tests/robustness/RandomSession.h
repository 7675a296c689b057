// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/gfx/Geometry.h"
#include "tests/support/AppSession.h"

// How often each kind of event comes up in a random session, as weights.
struct RandomEventMix {
    int tap = 30;         // a tap anywhere on the screen
    int drag = 3;         // stylus down at one point, moved, up at another
    int clickItem = 25;   // a control, bar button or menu item that takes input
    int answerModal = 6;  // one of the buttons of the modal window on top
    int key = 14;         // a key, as from a keyboard, with its character
    int wait = 8;         // virtual time passes
    int command = 6;      // a menu or toolbar command to the main frame
    int answer = 10;      // the problem's answer (or a wrong one) typed, then Done or OK
    int startQuiz = 2;    // a quiz chosen with random valid settings
    int exit = 1;         // Ctrl+Q, Exit or the board's OK: the program ends and starts again
};

// A seeded stream of random events against the real program on the headless
// backend. After every event it checks what must always hold: exactly one
// board on show; no more typed digits than the answer has; the streak within
// -2..7; the settings records in range; a quiz's counts equal to its log.
// After every shut-down the settings file must hold the eight bytes that
// encode the settings. Between runs the file is sometimes damaged or removed.
// The same seed gives the same stream, so a failure replays.
class CRandomSession {
public:
    CRandomSession(uint32_t seed, const RandomEventMix& mix, int eventCount);

    // Runs the stream to its end or its first broken rule; returns the
    // broken rule with the events that led to it, or an empty text.
    std::string Run();
    int EventsRun() const { return eventsRun; }
    int RunsStarted() const { return runsStarted; }
    int QuizzesStarted() const { return quizzesStarted; }

    // The seed and event under way, for a report written when the process dies.
    static uint32_t CurrentSeed();
    static int CurrentEvent();

private:
    enum class Kind { Tap, Drag, ClickItem, AnswerModal, Key, Wait, Command, Answer, StartQuiz, Exit };

    void Step();
    void QueueEvent();
    Kind ChooseKind();
    bool TryEvent(Kind kind);
    void QueueTap(CPoint at);
    void QueueDrag(CPoint from, CPoint to);
    bool QueueClickItem(bool modalOnly);
    void QueueKey();
    void QueueWait();
    bool QueueCommand();
    bool QueueAnswer();
    bool QueueStartQuiz();
    void QueueExit();

    std::string BrokenRule() const;
    std::string BrokenFileRule() const;
    void DamageSettingsFile();
    void Note(const std::string& what);
    std::string Fail(const std::string& rule) const;

    uint32_t Below(uint32_t bound);
    bool Chance(int percent) { return Below(100) < static_cast<uint32_t>(percent); }

    uint32_t seed;
    uint64_t state;
    RandomEventMix mix;
    int eventCount;
    int eventsRun = 0;
    int runsStarted = 0;
    int quizzesStarted = 0;
    bool ended = false;
    size_t fileSize = 8;  // the settings file's length: 8, or more after a longer damaged file
    std::string failure;
    std::deque<std::string> recent;
    AppSession session;
};
