// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"

// Reads an automation script and runs it on the headless backend, one
// command per line: tap X Y, click "TEXT", key NAME, type "TEXT", wait MS,
// shot NAME, tree, quit, close (the window manager's close request, which
// kiosk mode turns into the Exit command). `#` starts a comment; texts in double quotes take
// \n, \" and \\ escapes. Each command runs in whichever loop is running when
// the program next waits for input, so a script goes on inside message boxes
// and modal dialogs; the loop handles all pending work before the next one.
class CScriptInterpreter {
public:
    CScriptInterpreter(CHeadlessBackend& backend, std::string scriptName, std::string shotsDir,
                       std::FILE* out = stdout);

    // Checks the whole script; false (with Error) at the first line it
    // cannot read. Keeps the text, not the commands: they are read again one
    // at a time as they run, so a script's memory stays close to its size.
    bool Load(const std::string& scriptText);
    // Puts the script on the backend's action queue, where it reads and runs
    // its commands in turn.
    void Queue();

    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }

private:
    struct Token {
        std::string text;
        bool quoted;
    };
    struct Command {
        int line;
        std::string source;
        std::string name;
        std::vector<Token> args;
        std::vector<InputEvent> input;  // key and type: the presses, ready made
        int x = 0;
        int y = 0;
    };

    // Reads the line at `start` into `command`; false (with Error) when it
    // cannot be read. `command.name` stays empty for a line without one.
    bool ParseLine(int line, const std::string& source, Command& command);
    // Reads the next command and runs it, then the one after it.
    void RunNext();
    // Types the text of the current `type` command from byte `from` on, a
    // bounded number of key presses at a time.
    void TypeFrom(size_t from);
    bool Tokenize(const std::string& source, std::vector<Token>& tokens, std::string& problem) const;
    bool Check(Command& command, std::string& problem) const;
    void Execute(const Command& command);
    void Click(const Command& command);
    void Shot(const Command& command);
    void Tree();
    void Quit();
    void Fail(const Command& command, const std::string& problem);
    std::string Where(int line, const std::string& source) const;

    CHeadlessBackend& backend;
    std::string scriptName;
    std::string shotsDir;
    std::FILE* out;
    std::string text;
    size_t nextLine = 0;  // byte offset of the next line to run
    int lineNumber = 0;
    Command current;      // the command running
    std::string error;
};

// The headless run of the program: installs the headless backend, queues the
// script, runs the application and prints `exit CODE`. Returns the process's
// exit code (2 when the script stopped at a line it could not carry out).
// `kiosk` runs the program in kiosk mode; the virtual clock starts at `clockStart`.
struct HeadlessRunOptions {
    bool kiosk = false;
    uint32_t clockStart = 0;
    // Prints the transcript and the `exit CODE` line (else only errors).
    bool transcript = true;
    // What runs on the backend: the application's Run unless given.
    std::function<int()> run;
};
int RunHeadless(const std::string& scriptText, const std::string& scriptName, const std::string& shotsDir,
                const HeadlessRunOptions& runOptions = {});
