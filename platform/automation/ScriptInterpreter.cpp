// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/ScriptInterpreter.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

#include "platform/gfx/Screen.h"
#include "platform/system/Translation.h"
#include "platform/system/Utf8.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/WinApp.h"
#include "platform/window/Wnd.h"

namespace {

// How much of an offending line an error quotes.
constexpr size_t MaxQuotedChars = 80;
// How many bytes of a `type` text are turned into key presses at a time.
constexpr size_t TypeSliceBytes = 256;
struct NamedKey {
    const char* name;
    int key;
};

constexpr NamedKey namedKeys[] = {
    {"enter", Key::Enter},   {"escape", Key::Escape}, {"tab", Key::Tab},   {"backspace", Key::Backspace},
    {"delete", Key::Delete}, {"space", Key::Space},   {"up", Key::Up},     {"down", Key::Down},
    {"left", Key::Left},     {"right", Key::Right},
};

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    return text.size() > prefix.size() && Lower(text.substr(0, prefix.size())) == prefix;
}

InputEvent KeyEvent(int key, KeyModifiers modifiers)
{
    InputEvent event;
    event.kind = InputEvent::Kind::KeyDown;
    event.key = key;
    event.modifiers = modifiers;
    return event;
}

InputEvent CharEvent(char32_t ch)
{
    InputEvent event;
    event.kind = InputEvent::Kind::Char;
    event.ch = ch;
    return event;
}

InputEvent StylusEvent(InputEvent::Kind kind, CPoint point)
{
    InputEvent event;
    event.kind = kind;
    event.point = point;
    return event;
}

// The presses of one character: letters, digits and the blank have key codes
// of their own and a character; other characters arrive as characters only,
// as from a keyboard whose punctuation keys the device does not know. Typed
// capitals come with Shift; a key named by its letter does not.
void PressCharacter(char32_t ch, KeyModifiers modifiers, std::vector<InputEvent>& events, bool typed = true)
{
    if (ch == '\n') {
        events.push_back(KeyEvent(Key::Enter, modifiers));
        return;
    }
    int key = 0;
    if (ch >= 'a' && ch <= 'z')
        key = static_cast<int>(ch - 'a' + 'A');
    else if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == ' ')
        key = static_cast<int>(ch);
    if (typed && ch >= 'A' && ch <= 'Z')
        modifiers.shift = true;
    if (key)
        events.push_back(KeyEvent(key, modifiers));
    if (!modifiers.ctrl)
        events.push_back(CharEvent(ch));
}

bool ParseKeyName(std::string name, std::vector<InputEvent>& events)
{
    KeyModifiers modifiers;
    for (bool again = true; again;) {
        again = false;
        if (StartsWithNoCase(name, "ctrl+")) {
            modifiers.ctrl = again = true;
            name = name.substr(5);
        } else if (StartsWithNoCase(name, "shift+")) {
            modifiers.shift = again = true;
            name = name.substr(6);
        }
    }
    for (const NamedKey& named : namedKeys) {
        if (Lower(name) == named.name) {
            if (named.key == Key::Space)
                PressCharacter(' ', modifiers, events);
            else
                events.push_back(KeyEvent(named.key, modifiers));
            return true;
        }
    }
    const std::vector<char32_t> characters = DecodeUtf8(name);
    if (characters.size() != 1 || characters[0] < ' ')
        return false;
    PressCharacter(characters[0], modifiers, events, false);
    return true;
}

bool ParseNumber(const std::string& text, int& value)
{
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](unsigned char c) {
            return std::isdigit(c);
        }))
        return false;
    value = std::stoi(text);
    return true;
}

// Where the controls are, as a `tap` would name them: "12 40 and 150 200".
std::string PlacesText(const std::vector<AutomationItem>& items)
{
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " and " : ", ";
        text += std::to_string(items[i].tapPoint.x) + " " + std::to_string(items[i].tapPoint.y);
    }
    return text;
}

void PrintTree(CWnd* window, int depth, std::FILE* out)
{
    if (!window->IsShown())
        return;
    const std::string line = window->AutomationDescription();
    if (!line.empty())
        std::fprintf(out, "%s%s\n", std::string(depth * 2, ' ').c_str(), line.c_str());
    for (CWnd* child : window->Children())
        PrintTree(child, depth + 1, out);
}
}  // namespace

CScriptInterpreter::CScriptInterpreter(CHeadlessBackend& headless, std::string name, std::string shots,
                                       std::FILE* stream)
    : backend(headless), scriptName(std::move(name)), shotsDir(std::move(shots)), out(stream)
{
}

bool CScriptInterpreter::Load(const std::string& scriptText)
{
    text.clear();
    error.clear();
    int line = 0;
    size_t start = 0;
    while (start <= scriptText.size()) {
        size_t end = scriptText.find('\n', start);
        if (end == std::string::npos)
            end = scriptText.size();
        std::string source = scriptText.substr(start, end - start);
        if (!source.empty() && source.back() == '\r')
            source.pop_back();
        Command command;
        if (!ParseLine(++line, source, command))
            return false;
        start = end + 1;
    }
    text = scriptText;
    nextLine = 0;
    lineNumber = 0;
    return true;
}

bool CScriptInterpreter::ParseLine(int line, const std::string& source, Command& command)
{
    std::vector<Token> tokens;
    std::string problem;
    command = Command{line, {}, {}, {}, {}};
    if (!Tokenize(source, tokens, problem)) {
        error = Where(line, source) + problem;
        return false;
    }
    if (tokens.empty())
        return true;
    command.source = source;
    command.name = tokens[0].text;
    command.args.assign(std::make_move_iterator(tokens.begin() + 1), std::make_move_iterator(tokens.end()));
    if (tokens[0].quoted || !Check(command, problem)) {
        error = Where(line, source) + (problem.empty() ? "unknown command" : problem);
        command.name.clear();
        return false;
    }
    return true;
}

bool CScriptInterpreter::Tokenize(const std::string& source, std::vector<Token>& tokens, std::string& problem) const
{
    for (size_t i = 0; i < source.size();) {
        const char ch = source[i];
        if (ch == ' ' || ch == '\t') {
            ++i;
        } else if (ch == '#') {
            break;
        } else if (ch == '"') {
            std::string text;
            for (++i;; ++i) {
                if (i >= source.size()) {
                    problem = "unterminated text";
                    return false;
                }
                if (source[i] == '"')
                    break;
                if (source[i] != '\\') {
                    text += source[i];
                    continue;
                }
                const char escaped = ++i < source.size() ? source[i] : '\0';
                if (escaped == 'n')
                    text += '\n';
                else if (escaped == '"' || escaped == '\\')
                    text += escaped;
                else {
                    problem = "unknown escape in text";
                    return false;
                }
            }
            ++i;
            tokens.push_back({text, true});
        } else {
            const size_t end = source.find_first_of(" \t\"", i);
            const size_t stop = end == std::string::npos ? source.size() : end;
            tokens.push_back({source.substr(i, stop - i), false});
            i = stop;
        }
    }
    return true;
}

bool CScriptInterpreter::Check(Command& command, std::string& problem) const
{
    const auto& args = command.args;
    auto expect = [&](size_t count) {
        if (args.size() != count)
            problem = command.name + " takes " + std::to_string(count) + (count == 1 ? " argument" : " arguments");
        return args.size() == count;
    };
    if (command.name == "tap") {
        if (!expect(2))
            return false;
        if (!ParseNumber(args[0].text, command.x) || !ParseNumber(args[1].text, command.y) ||
            command.x >= Screen::Width || command.y >= Screen::Height) {
            problem = "bad number: the point must lie on the 240 x 320 screen";
            return false;
        }
        return true;
    }
    if (command.name == "click" || command.name == "type") {
        if (!expect(1))
            return false;
        if (!args[0].quoted) {
            problem = command.name + " takes a text in double quotes";
            return false;
        }
        return true;
    }
    if (command.name == "key") {
        if (!expect(1))
            return false;
        if (!ParseKeyName(args[0].text, command.input)) {
            problem = "unknown key " + TranscriptQuote(args[0].text);
            return false;
        }
        return true;
    }
    if (command.name == "wait") {
        if (!expect(1))
            return false;
        if (!ParseNumber(args[0].text, command.x)) {
            problem = "bad number " + TranscriptQuote(args[0].text);
            return false;
        }
        return true;
    }
    if (command.name == "shot") {
        if (!expect(1))
            return false;
        if (args[0].text.empty() || args[0].text.find('/') != std::string::npos) {
            problem = "bad picture name " + TranscriptQuote(args[0].text);
            return false;
        }
        return true;
    }
    if (command.name == "tree" || command.name == "quit" || command.name == "close")
        return expect(0);
    return false;
}

void CScriptInterpreter::Queue()
{
    nextLine = 0;
    lineNumber = 0;
    backend.PushStep([this] { RunNext(); });
}

void CScriptInterpreter::RunNext()
{
    while (nextLine <= text.size()) {
        size_t end = text.find('\n', nextLine);
        if (end == std::string::npos)
            end = text.size();
        std::string source = text.substr(nextLine, end - nextLine);
        if (!source.empty() && source.back() == '\r')
            source.pop_back();
        nextLine = end + 1;
        if (!ParseLine(++lineNumber, source, current)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            backend.ClearActions();
            return;
        }
        if (current.name.empty())
            continue;
        // The command's own action goes before the reading of the next one,
        // and both before whatever was queued behind the script. Reading is
        // a step of the queue's own, so the program meets the same actions
        // at the same times as if the whole script had been queued at once.
        backend.PushStepFront([this] { RunNext(); });
        if (current.name == "wait")
            backend.PushWaitFront(static_cast<uint32_t>(current.x));
        else if (current.name == "close")
            backend.PushCloseRequestFront();
        else
            backend.PushCallbackFront([this] { Execute(current); });
        return;
    }
    text.clear();
    text.shrink_to_fit();
}

void CScriptInterpreter::Execute(const Command& command)
{
    if (command.name == "tap") {
        const CPoint point{command.x, command.y};
        backend.PushInputFront({StylusEvent(InputEvent::Kind::StylusDown, point),
                                StylusEvent(InputEvent::Kind::StylusUp, point)});
    } else if (command.name == "click") {
        Click(command);
    } else if (command.name == "key") {
        backend.PushInputFront(command.input);
    } else if (command.name == "type") {
        TypeFrom(0);
    } else if (command.name == "shot") {
        Shot(command);
    } else if (command.name == "tree") {
        Tree();
    } else if (command.name == "quit") {
        Quit();
    }
}

// A text of millions of characters would be millions of queued key presses:
// it is typed in slices, each slice queuing the next.
void CScriptInterpreter::TypeFrom(size_t from)
{
    const std::string& typed = current.args[0].text;
    if (from >= typed.size())
        return;
    size_t end = std::min(typed.size(), from + TypeSliceBytes);
    while (end < typed.size() && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80)
        ++end;
    std::vector<InputEvent> events;
    for (char32_t ch : DecodeUtf8(typed.substr(from, end - from)))
        PressCharacter(ch, {}, events);
    if (end < typed.size())
        backend.PushStepFront([this, end] { TypeFrom(end); });
    backend.PushInputFront(events);
}

// The controls a click may name are those of the topmost window that takes
// input (a modal window while one runs) and of the shell's bars and open
// menus, top to bottom.
void CScriptInterpreter::Click(const Command& command)
{
    std::vector<const CWnd*> order;
    if (CWnd* modal = CMessageLoop::TopModalWindow()) {
        order.push_back(modal);
    } else {
        const auto& topLevel = CWnd::TopLevelWindows();
        for (auto at = topLevel.rbegin(); at != topLevel.rend(); ++at) {
            if ((*at)->Band() == WindowBand::Normal && (*at)->IsWindowVisible() && (*at)->IsWindowEnabled()) {
                order.push_back(*at);
                break;
            }
        }
    }
    const auto& topLevel = CWnd::TopLevelWindows();
    for (auto at = topLevel.rbegin(); at != topLevel.rend(); ++at) {
        if ((*at)->Band() != WindowBand::Normal && (*at)->IsWindowVisible() &&
            std::find(order.begin(), order.end(), *at) == order.end())
            order.push_back(*at);
    }
    // A control is named by the text it shows or, in another language, by
    // that text's English original, so one script serves every language.
    const std::string& wanted = command.args[0].text;
    std::vector<std::string> names{wanted};
    for (const std::string& variant : Translation::Variants(wanted)) {
        if (std::find(names.begin(), names.end(), variant) == names.end())
            names.push_back(variant);
    }
    // A click names exactly one control on the screen: a text two controls
    // show (the level radio "2" beside an open list's "2") is an error, not
    // a guess at the one meant.
    std::vector<AutomationItem> matches;
    for (const CWnd* window : order) {
        std::vector<AutomationItem> items;
        window->CollectAutomationItems(items);
        for (AutomationItem& item : items) {
            if (std::find(names.begin(), names.end(), item.text) != names.end())
                matches.push_back(std::move(item));
        }
    }
    if (matches.empty()) {
        Fail(command, "no control " + TranscriptQuote(wanted) + " to click");
        return;
    }
    if (matches.size() > 1) {
        Fail(command, TranscriptQuote(wanted) + " names " + std::to_string(matches.size()) + " controls, at " +
                          PlacesText(matches));
        return;
    }
    const AutomationItem& item = matches.front();
    if (!item.enabled) {
        Fail(command, "the control " + TranscriptQuote(wanted) + " is disabled");
        return;
    }
    backend.PushInputFront({StylusEvent(InputEvent::Kind::StylusDown, item.tapPoint),
                            StylusEvent(InputEvent::Kind::StylusUp, item.tapPoint)});
}

void CScriptInterpreter::Shot(const Command& command)
{
    const std::string dir = shotsDir.empty() ? "." : shotsDir;
    const std::string path = dir + "/" + command.args[0].text + ".png";
    if (!backend.SaveScreenshot(path))
        Fail(command, "cannot write " + path);
}

void CScriptInterpreter::Tree()
{
    for (CWnd* window : CWnd::TopLevelWindows()) {
        if (window->IsWindowVisible())
            PrintTree(window, 0, out);
    }
    std::fflush(out);
}

void CScriptInterpreter::Quit()
{
    CWinApp* app = CWinApp::Current();
    CWnd* main = app ? app->MainWindow() : nullptr;
    if (main && main->HasWindow() && main->SendMessage(Msg::Command, CommandId::AppExit))
        return;
    if (app)
        app->OnCommand(CommandId::AppExit);
}

void CScriptInterpreter::Fail(const Command& command, const std::string& problem)
{
    error = Where(command.line, command.source) + problem;
    std::fprintf(stderr, "%s\n", error.c_str());
    backend.ClearActions();
}

// An error quotes at most the start of its line: a script's lines are short,
// and a huge one would only flood the terminal.
std::string CScriptInterpreter::Where(int line, const std::string& source) const
{
    size_t cut = source.size();
    if (cut > MaxQuotedChars) {
        cut = MaxQuotedChars;
        cut = Utf8CharacterStart(source, cut);
    }
    // Control bytes but tabs (a NUL would end the printed line) are written as \xHH.
    std::string quoted;
    for (size_t i = 0; i < cut; ++i) {
        const unsigned char byte = static_cast<unsigned char>(source[i]);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            quoted += escaped;
        } else {
            quoted += source[i];
        }
    }
    if (cut < source.size())
        quoted += "...";
    return scriptName + ":" + std::to_string(line) + ": " + quoted + ": ";
}

int RunHeadless(const std::string& scriptText, const std::string& scriptName, const std::string& shotsDir,
                const HeadlessRunOptions& runOptions)
{
    CHeadlessBackend backend;
    backend.SetNow(runOptions.clockStart);
    CScriptInterpreter interpreter(backend, scriptName, shotsDir);
    if (!interpreter.Load(scriptText)) {
        std::fprintf(stderr, "%s\n", interpreter.Error().c_str());
        std::printf("exit 2\n");
        return 2;
    }
    CWinApp* app = CWinApp::Current();
    if (!app) {
        std::fprintf(stderr, "%s: no application to run\n", scriptName.c_str());
        return 2;
    }
    app->SetKioskMode(runOptions.kiosk);
    backend.EchoTranscriptTo(runOptions.transcript ? stdout : nullptr);
    SetBackend(&backend);
    interpreter.Queue();
    int code = runOptions.run ? runOptions.run() : app->Run();
    SetBackend(nullptr);
    if (interpreter.Failed())
        code = 2;
    if (runOptions.transcript)
        std::printf("exit %d\n", code);
    std::fflush(stdout);
    return code;
}
