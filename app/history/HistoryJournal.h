// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "app/history/HistoryRecords.h"

// Answers and level raises that come while the history is opened, checked or
// upgraded on its own thread, appended as they come to a small file beside
// it, PATH-early-START-PID: a kill of the program during a long upgrade then
// loses none of them. The file is removed once the run has written them into
// the history; one left by a killed run is folded in by the next run, after
// its own opening (and upgrade). Each line is written whole by one write(),
// so the operating system holds it from then on; a line cut short by a kill
// is one whose recording never returned, and is skipped.
class CHistoryJournal {
public:
    // What a journal holds: the session it belongs to, and its events in order.
    struct Event {
        bool isAnswer = true;
        HistoryAnswer answer;
        HistoryLevelRaise raise;
    };
    struct Contents {
        HistoryTime sessionStart;
        std::vector<Event> events;
    };

    CHistoryJournal() = default;
    ~CHistoryJournal() { Close(); }
    CHistoryJournal(const CHistoryJournal&) = delete;
    CHistoryJournal& operator=(const CHistoryJournal&) = delete;

    // The journal of the session begun at `sessionStart` beside the history
    // at `historyPath`; the file is made at the first event.
    void Begin(const std::string& historyPath, const HistoryTime& sessionStart);
    void Add(const HistoryAnswer& answer);
    void Add(const HistoryLevelRaise& raise);
    // The events are in the history: the file goes.
    void Remove();
    void Close();
    const std::string& Path() const { return path; }

    // The journals beside the history at `historyPath` but `except`, oldest first.
    static std::vector<std::string> LeftBeside(const std::string& historyPath, const std::string& except);
    // False when `file` is no journal or cannot be read.
    static bool Read(const std::string& file, Contents& contents);

private:
    void Append(const std::string& line);

    std::string path;
    HistoryTime start;
    int fd = -1;
    bool failed = false;
};
