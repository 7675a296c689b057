// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/robustness/RandomSession.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/TrainerApp.h"
#include "frame/MainFrame.h"
#include "platform/window/Dialog.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Wnd.h"
#include "res/Catalogue.h"
#include "res/ResourceIds.h"
#include "ui/BoardDlg.h"

namespace {

// Drives the program with seeded random input and compares its live state and its settings file
// with fixed rules. Run starts the program again and again; within a run Step checks the rules,
// has one event queued and is itself queued behind it, so the chain keeps going through the
// session's action queue. Every random choice comes from Below, so the number and order of its
// calls shape the stream. The first broken rule is kept in the failure text, which stops both the
// chain and the loop over runs.
constexpr int RecentEventsKept = 25;
// Digit keys are addressed as DigitKey + digit, so their control ids must be consecutive from 0 to
// 9.
constexpr int DigitKey = Control::FirstDigitKey;
constexpr int DoneKey = Control::Done;

// Commands of the Action and Option menus and of the toolbar.
constexpr int FrameCommands[] = {Command::Count,       Command::Sub,        Command::Quiz,          Command::Add,
                                 Command::Setting,     Command::Info,       Command::CountButton,   Command::AddButton,
                                 Command::SubButton,   Command::QuizButton, Command::SettingButton, Command::About};
constexpr uint32_t WaitTimes[] = {1, 10, 100, 199, 200, 450, 999, 1000, 3000, 10000, 60000, 200000};
constexpr int NamedKeys[] = {Key::Backspace, Key::Tab,  Key::Enter, Key::Escape, Key::Space,
                             Key::Left,      Key::Up,   Key::Right, Key::Down,   Key::Delete};

// Kept outside the object so that the static getters can be read without a session at hand. Run
// sets the seed and QueueEvent the event number; with several sessions the latest one counts.
uint32_t currentSeed = 0;
int currentEvent = 0;

std::string PointText(CPoint at) { return std::to_string(at.x) + "," + std::to_string(at.y); }

InputEvent Stylus(InputEvent::Kind kind, CPoint at)
{
    InputEvent event;
    event.kind = kind;
    event.point = at;
    return event;
}

// The windows that take input now, as the automation's click sees them: the
// modal window on top while one runs, else the topmost normal window; then
// the shell's bars and open menus.
std::vector<const CWnd*> InputWindows(bool modalOnly)
{
    std::vector<const CWnd*> order;
    const auto& topLevel = CWnd::TopLevelWindows();
    if (CWnd* modal = CMessageLoop::TopModalWindow()) {
        // The modal window is listed without a look at its band, visibility or enabled state.
        order.push_back(modal);
    } else {
        // The list is walked from its back, where the topmost window stands, and the search ends
        // at the first normal window that is visible and enabled; those below it are left out.
        for (auto at = topLevel.rbegin(); at != topLevel.rend(); ++at) {
            if ((*at)->Band() == WindowBand::Normal && (*at)->IsWindowVisible() && (*at)->IsWindowEnabled()) {
                order.push_back(*at);
                break;
            }
        }
    }
    // With no modal window this would return the normal window, so QueueClickItem checks for a
    // modal one before it asks.
    if (modalOnly)
        return order;
    // The search in `order` keeps a modal window that is not in the normal band from being listed
    // twice, which would double its chance of a click.
    for (auto at = topLevel.rbegin(); at != topLevel.rend(); ++at) {
        if ((*at)->Band() != WindowBand::Normal && (*at)->IsWindowVisible() &&
            std::find(order.begin(), order.end(), *at) == order.end())
            order.push_back(*at);
    }
    return order;
}

// The eight bytes expected in the settings file. Numbers are stored as digits one above their
// value, flags as '1' for on and '2' for off, and bytes 0, 6 and 7 are zero. Mode 0, level 2,
// count level 5, sound on, backward off gives 00 31 33 36 31 32 00 00. quizActive has no place in
// it.
std::vector<uint8_t> EncodedSettings(const AppSettings& s)
{
    return {0,
            static_cast<uint8_t>('1' + s.mode),
            static_cast<uint8_t>('1' + s.level),
            static_cast<uint8_t>('1' + s.countLevel),
            static_cast<uint8_t>(s.soundOn != 0 ? '1' : '2'),
            static_cast<uint8_t>(s.backward != 0 ? '1' : '2'),
            0,
            0};
}

std::string HexText(const std::vector<uint8_t>& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t byte : bytes) {
        if (!text.empty())
            text += ' ';
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

}  // namespace

// The seed changes only the low 32 bits of the state; the constant fills the upper half, so small
// seeds do not start from a nearly empty state.
CRandomSession::CRandomSession(uint32_t streamSeed, const RandomEventMix& eventMix, int events)
    : seed(streamSeed), state(0x9E3779B97F4A7C15ull ^ streamSeed), mix(eventMix), eventCount(events)
{
}

uint32_t CRandomSession::CurrentSeed() { return currentSeed; }

int CRandomSession::CurrentEvent() { return currentEvent; }

// A 64-bit linear congruential generator: the same stream on every machine
// and standard library.
uint32_t CRandomSession::Below(uint32_t bound)
{
    // The unsigned overflow is intended: it is the generator's modulus of 2^64.
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    // The top 31 bits are used, as the low bits of such a generator repeat after short periods.
    // `bound` must not be 0.
    return static_cast<uint32_t>(state >> 33) % bound;
}

std::string CRandomSession::Run()
{
    currentSeed = seed;
    while (failure.empty()) {
        // Actions left over from a run that ended early would otherwise start a second chain of
        // Steps in the next one.
        session.Backend().ClearActions();
        session.Then([this] { Step(); });
        ++runsStarted;
        Note("start of run " + std::to_string(runsStarted));
        session.Run();
        if (failure.empty()) {
            // Checked only when no Step has failed, so the report names the first broken rule and
            // not a later effect of it.
            const std::string rule = BrokenFileRule();
            if (!rule.empty())
                failure = Fail(rule);
        }
        // The count goes over all runs: when an exit event ends the program early, the next run
        // carries on with the remaining events. After the last run the file is left as it is.
        if (eventsRun >= eventCount)
            break;
        DamageSettingsFile();
    }
    return failure;
}

void CRandomSession::Step()
{
    // A Step that still comes after a failure must not replace the first report.
    if (!failure.empty())
        return;
    // The rules are checked before an event is queued, so the first Step of a run also tests the
    // state right after start-up, including one from a damaged file.
    const std::string rule = BrokenRule();
    if (!rule.empty()) {
        failure = Fail(rule);
        session.Backend().ClearActions();  // the program ends
        return;
    }
    // Once the count is reached nothing more is queued, and the program ends when the actions run
    // out.
    if (eventsRun < eventCount)
        QueueEvent();
}

void CRandomSession::QueueEvent()
{
    // Counted before the event is chosen, so its note carries its own number and a report on a
    // crash names the event under way.
    currentEvent = ++eventsRun;
    // A kind that does not apply costs a draw and is replaced by another. The loop needs a
    // positive weight on at least one kind that always applies: tap, drag, key, wait or exit.
    while (!TryEvent(ChooseKind())) {
    }
    // Queued behind the event's own actions, so the next check comes after they have run.
    session.Then([this] { Step(); });
}

CRandomSession::Kind CRandomSession::ChooseKind()
{
    // The order of this table is part of the stream: moving an entry makes the same seed give
    // other events.
    const std::pair<int, Kind> weights[] = {
        {mix.tap, Kind::Tap},         {mix.drag, Kind::Drag},       {mix.clickItem, Kind::ClickItem},
        {mix.answerModal, Kind::AnswerModal}, {mix.key, Kind::Key}, {mix.wait, Kind::Wait},
        {mix.command, Kind::Command}, {mix.answer, Kind::Answer},   {mix.startQuiz, Kind::StartQuiz},
        {mix.exit, Kind::Exit}};
    int total = 0;
    for (const auto& weight : weights)
        total += weight.first;
    // Each weight takes a stretch of the numbers below the total, which must not be 0. With the
    // default weights the total is 105, and a pick of 60 loses 30, 3 and 25, leaving 2, which is
    // below 6 and gives AnswerModal.
    int pick = static_cast<int>(Below(static_cast<uint32_t>(total)));
    for (const auto& weight : weights) {
        if (pick < weight.first)
            return weight.second;
        pick -= weight.first;
    }
    // Not reached while no weight is negative, as the pick is below their sum.
    return Kind::Tap;
}

// Some kinds only make sense in some states (an answer needs the board to
// take input); those return false when they do not apply, and another kind
// is drawn.
bool CRandomSession::TryEvent(Kind kind)
{
    switch (kind) {
    case Kind::Tap:
        // The braces fix the order of the two draws, x before y.
        QueueTap({static_cast<int>(Below(240)), static_cast<int>(Below(320))});
        return true;
    case Kind::Drag:
        QueueDrag({static_cast<int>(Below(240)), static_cast<int>(Below(320))},
                  {static_cast<int>(Below(240)), static_cast<int>(Below(320))});
        return true;
    case Kind::ClickItem:
        return QueueClickItem(false);
    case Kind::AnswerModal:
        return QueueClickItem(true);
    case Kind::Key:
        QueueKey();
        return true;
    case Kind::Wait:
        QueueWait();
        return true;
    case Kind::Command:
        return QueueCommand();
    case Kind::Answer:
        return QueueAnswer();
    case Kind::StartQuiz:
        return QueueStartQuiz();
    case Kind::Exit:
        QueueExit();
        return true;
    }
    return false;
}

void CRandomSession::QueueTap(CPoint at)
{
    Note("tap " + PointText(at));
    session.Tap(at);
}

void CRandomSession::QueueDrag(CPoint from, CPoint to)
{
    Note("drag " + PointText(from) + " to " + PointText(to));
    CHeadlessBackend& backend = session.Backend();
    backend.PushInput(Stylus(InputEvent::Kind::StylusDown, from));
    // Integer halves: from 10, 20 to 31, 40 the middle is 20, 30. The stylus then reaches the end
    // point by a move before it is lifted there.
    const CPoint middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
    backend.PushInput(Stylus(InputEvent::Kind::StylusMove, middle));
    backend.PushInput(Stylus(InputEvent::Kind::StylusMove, to));
    backend.PushInput(Stylus(InputEvent::Kind::StylusUp, to));
}

bool CRandomSession::QueueClickItem(bool modalOnly)
{
    if (modalOnly && CMessageLoop::TopModalWindow() == nullptr)
        return false;
    std::vector<AutomationItem> items;
    for (const CWnd* window : InputWindows(modalOnly)) {
        std::vector<AutomationItem> found;
        window->CollectAutomationItems(found);
        for (const AutomationItem& item : found) {
            // Disabled items are left out, so each draw hits something that should react.
            if (item.enabled)
                items.push_back(item);
        }
    }
    // Below would divide by zero on an empty list.
    if (items.empty())
        return false;
    const AutomationItem& item = items[Below(static_cast<uint32_t>(items.size()))];
    Note("click \"" + item.text + "\" at " + PointText(item.tapPoint));
    session.Tap(item.tapPoint);
    return true;
}

// A key as a keyboard gives it: digits, letters and the blank also bring
// their character; some characters come without a key of their own.
void CRandomSession::QueueKey()
{
    // One draw splits the cases: 45 in 100 digits, 30 named keys, 10 letters, 7 Ctrl with a
    // letter, 8 characters without a key.
    const uint32_t choice = Below(100);
    if (choice < 45) {
        const int digit = static_cast<int>(Below(10));
        Note("key " + std::to_string(digit));
        session.Key('0' + digit);
        session.Backend().PushChar(static_cast<char32_t>('0' + digit));
    } else if (choice < 75) {
        const int key = NamedKeys[Below(std::size(NamedKeys))];
        Note("key code " + std::to_string(key));
        session.Key(key);
        if (key == Key::Space)
            session.Backend().PushChar(U' ');
    } else if (choice < 85) {
        const char letter = static_cast<char>('A' + Below(26));
        Note(std::string("key ") + letter);
        session.Key(letter, KeyModifiers{false, true});
        session.Backend().PushChar(static_cast<char32_t>(letter));
    } else if (choice < 92) {
        // Ctrl with a letter other than Q, which ends the program.
        char letter = static_cast<char>('A' + Below(25));
        // 25 draws cover A to Y; from Q on each moves up by one, so P stays P, Q becomes R and Y
        // becomes Z.
        if (letter >= 'Q')
            ++letter;
        Note(std::string("key ctrl+") + letter);
        session.Key(letter, KeyModifiers{true, false});
    } else {
        // Either 0x20 to 0x7E or 0xA0 to 0x209F, so the control characters, 0x7F to 0x9F among
        // them, never come up.
        const char32_t ch = static_cast<char32_t>(Below(2) == 0 ? ' ' + Below(95) : 0xA0 + Below(0x2000));
        Note("character " + std::to_string(static_cast<uint32_t>(ch)));
        session.Backend().PushChar(ch);
    }
}

void CRandomSession::QueueWait()
{
    const uint32_t milliseconds = WaitTimes[Below(std::size(WaitTimes))];
    Note("wait " + std::to_string(milliseconds));
    session.Wait(milliseconds);
}

// Menu and toolbar commands reach the frame from its bar, which takes no
// input while a modal window runs.
bool CRandomSession::QueueCommand()
{
    if (CMessageLoop::TopModalWindow() != nullptr || AppSession::Frame() == nullptr)
        return false;
    const int id = FrameCommands[Below(std::size(FrameCommands))];
    Note("command " + std::to_string(id));
    // Posted, not called, so the command is handled from the message queue and not inside this
    // Step.
    AppSession::Frame()->PostMessage(Msg::Command, static_cast<uintptr_t>(id));
    return true;
}

// The problem's answer, or a wrong value, or only part of it, typed on the
// board's keys (the keypad picture in Count practice) and then confirmed.
bool CRandomSession::QueueAnswer()
{
    CBoardDlg* board = AppSession::Board();
    if (CMessageLoop::TopModalWindow() != nullptr || board == nullptr || !board->IsWindowVisible())
        return false;
    const AppSettings settings = AppSession::App().settings;
    // While a quiz is active the digits go to the board's buttons, even if the mode setting still
    // says Count.
    const bool count = settings.mode == ModeCount && settings.quizActive == 0;
    const bool backward = !count && settings.backward != 0;
    int32_t value = board->problem.answer;
    const uint32_t how = Below(10);
    // Of ten draws, 0 to 5 give the right answer, 6 an incomplete one and 7 to 9 a value 1 to 3
    // too high.
    if (how >= 7)
        value += static_cast<int32_t>(Below(3)) + 1;
    std::vector<int> digits;
    do {
        // Digits come off from the ones upwards. Normally each goes to the front, so 42 is typed
        // 4, 2; with backward entry each goes to the end, giving 2, 4. The do loop makes a value
        // of 0 one digit.
        digits.insert(backward ? digits.end() : digits.begin(), value % 10);
        value /= 10;
    } while (value != 0);
    // Drops the digit that would be typed last. A one-digit answer stays whole, so something is
    // typed in any case.
    if (how == 6 && digits.size() > 1)
        digits.pop_back();
    // One time in eight the digits stay unconfirmed on the board, and the next event meets a
    // half-finished entry.
    const bool confirm = Below(8) != 0;
    std::string text;
    for (int digit : digits) {
        text += static_cast<char>('0' + digit);
        CPoint at;
        if (count) {
            // The Count keypad is a picture without controls, so its keys are hit at the centre of
            // their table rectangles, indexed by the digit itself.
            const CatalogueRect& r = CountKeypadRects[digit];
            at = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        } else {
            at = board->GetDlgItem(DigitKey + digit)->GetWindowRect().Center();
        }
        session.Tap(at);
    }
    if (confirm) {
        if (count) {
            const CatalogueRect& r = CountKeypadRects[CountKeyOk];
            session.Tap({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        } else {
            session.Tap(board->GetDlgItem(DoneKey)->GetWindowRect().Center());
        }
    }
    // Shows the digits in typing order, so a backward 42 reads "answer 24 to 42".
    Note("answer " + text + " to " + std::to_string(board->problem.answer) + (confirm ? " and confirm" : ""));
    return true;
}

// A quiz chosen as the Quiz Setting dialog chooses it, with any values the
// dialog admits, then a new board, as the frame makes it.
bool CRandomSession::QueueStartQuiz()
{
    if (CMessageLoop::TopModalWindow() != nullptr || AppSession::Frame() == nullptr)
        return false;
    QuizSettings quiz;
    // The ranges are mode 1 to 3, level 0 to 5, 1 to 20 minutes and 5 to 100 items.
    quiz.quizMode = static_cast<int32_t>(Below(3)) + 1;
    quiz.quizLevel = static_cast<int32_t>(Below(6));
    quiz.quizMinutes = static_cast<int32_t>(Below(20)) + 1;
    quiz.quizItems = static_cast<int32_t>(Below(96)) + 5;
    Note("quiz " + std::to_string(quiz.quizMode) + "/" + std::to_string(quiz.quizLevel) + "/" +
         std::to_string(quiz.quizMinutes) + "/" + std::to_string(quiz.quizItems));
    ++quizzesStarted;
    // `quiz` is captured by value because the action runs after this method has returned. Both
    // records are set before RecreateBoard, so they are in place when the new board is made.
    session.Then([quiz] {
        CTrainerApp& app = AppSession::App();
        app.quizSettings = quiz;
        app.settings.quizActive = 1;
        AppSession::Frame()->RecreateBoard();
    });
    return true;
}

void CRandomSession::QueueExit()
{
    // The draw stands first so that it is taken in every state. Ctrl+Q is the only way used while
    // a modal window runs, as the frame's commands are out of reach then.
    if (Below(2) == 0 || CMessageLoop::TopModalWindow() != nullptr || AppSession::Frame() == nullptr) {
        Note("key ctrl+Q");
        session.PressExit();
    } else {
        Note("command Exit");
        AppSession::Frame()->PostMessage(Msg::Command, static_cast<uintptr_t>(CommandId::AppExit));
    }
}

// Returns the first broken rule as text, or an empty text. The order matters: the board is known
// to exist before its fields are read.
std::string CRandomSession::BrokenRule() const
{
    const CTrainerApp& app = AppSession::App();
    const int boards = AppSession::BoardWindowCount();
    if (boards != 1)
        return std::to_string(boards) + " boards have a window";
    const CBoardDlg* board = app.board;
    if (board == nullptr || !board->HasWindow())
        return "the application's board has no window";
    if (!board->IsWindowVisible())
        return "the board is hidden";

    const AppSettings& s = app.settings;
    // quizActive is added to the message by hand, since the encoded bytes do not contain it.
    if (!InRange(s.mode, 0, 3) || !InRange(s.level, 0, 5) || !InRange(s.countLevel, 0, 5) ||
        !InRange(s.soundOn, 0, 1) || !InRange(s.backward, 0, 1) || !InRange(s.quizActive, 0, 1))
        return "settings out of range: " + HexText(EncodedSettings(s)) + " quizActive " +
               std::to_string(s.quizActive);

    // An answer of 42 allows a typedCount of 0, 1 or 2.
    const int digits = board->problem.AnswerDigitCount();
    if (board->typedCount < 0 || board->typedCount > digits)
        return "typedCount " + std::to_string(board->typedCount) + " for the answer " +
               std::to_string(board->problem.answer);
    if (board->streak < -2 || board->streak > 7)
        return "streak " + std::to_string(board->streak);

    const QuizRecord& record = board->quizRecord;
    const int logged = record.AnsweredCount();
    // In a quiz each logged item is either right or wrong: 3 right and 2 wrong need a log of 5,
    // and the log may not outgrow the quiz. Without a quiz the record must be blank and the quiz
    // timer off.
    if (s.quizActive != 0) {
        if (record.rightCount + record.errorCount != logged || logged > record.quizItems)
            return "quiz counts: right " + std::to_string(record.rightCount) + ", wrong " +
                   std::to_string(record.errorCount) + ", log " + std::to_string(logged) + " of " +
                   std::to_string(record.quizItems);
    } else if (logged != 0 || record.quizItems != 0 || record.elapsedSeconds != 0 ||
               AppSession::HasTimer(board, CBoardDlg::QuizTimerId)) {
        return "no quiz runs, yet the board holds " + std::to_string(logged) + " logged items, clock " +
               (AppSession::HasTimer(board, CBoardDlg::QuizTimerId) ? "on" : "off");
    }
    // Every change is written at once: the stored fields in the file are
    // always those of the live settings.
    const std::vector<uint8_t> bytes = session.SettingsFileBytes();
    const std::vector<uint8_t> expected = EncodedSettings(s);
    // Only bytes 1 to 5, the stored fields, are compared during a run; the full eight are left to
    // BrokenFileRule. The size is tested first so that the comparison cannot read past a short
    // file.
    if (bytes.size() < 6 || !std::equal(expected.begin() + 1, expected.begin() + 6, bytes.begin() + 1))
        return "during the run the settings file holds " + HexText(bytes) + ", not the fields of " +
               HexText(expected);
    return {};
}

// After shut-down the file holds the settings the run ended with, in eight
// bytes of digits (more only when a longer file was there before).
std::string CRandomSession::BrokenFileRule() const
{
    const std::vector<uint8_t> bytes = session.SettingsFileBytes();
    const std::vector<uint8_t> expected = EncodedSettings(AppSession::App().settings);
    // fileSize is at least 8, so a matching length also guarantees the eight bytes compared next.
    // Bytes beyond those are not checked.
    if (bytes.size() != fileSize)
        return "the settings file has " + std::to_string(bytes.size()) + " bytes, not " + std::to_string(fileSize);
    if (!std::equal(expected.begin(), expected.end(), bytes.begin()))
        return "the settings file holds " + HexText(bytes) + ", not " + HexText(expected);
    return {};
}

// Between runs the file may be replaced by random bytes (often digits, of any
// length up to 12) or removed; start-up must repair it either way.
void CRandomSession::DamageSettingsFile()
{
    // Of ten draws, two replace the file, one removes it and seven leave it alone; fileSize then
    // keeps its value from before.
    const uint32_t choice = Below(10);
    if (choice < 2) {
        std::vector<uint8_t> bytes(Below(13));
        for (uint8_t& byte : bytes)
            byte = static_cast<uint8_t>(Below(2) == 0 ? '0' + Below(10) : Below(256));
        session.WriteSettingsFile(bytes);
        // The length expected after the next run: 5 random bytes must have grown to 8, while 11
        // stay 11.
        fileSize = std::max<size_t>(8, bytes.size());
        Note("settings file " + HexText(bytes));
    } else if (choice < 3) {
        // With an error code the call does not throw when the file cannot be removed.
        std::error_code ignored;
        std::filesystem::remove(session.SettingsPath(), ignored);
        fileSize = 8;
        Note("settings file removed");
    }
}

void CRandomSession::Note(const std::string& what)
{
    // The prefix is the number of the event under way. Notes on a run's start or the settings file
    // carry that of the last event, so the first line of a session is "0: start of run 1".
    recent.push_back(std::to_string(eventsRun) + ": " + what);
    if (recent.size() > RecentEventsKept)
        recent.pop_front();
}

// Only builds the text, with the noted events from oldest to newest; the callers store it. The
// seed replays the failure only with the same event weights, as ChooseKind depends on them.
std::string CRandomSession::Fail(const std::string& rule) const
{
    std::string text = "seed " + std::to_string(seed) + ", after event " + std::to_string(eventsRun) + " of run " +
                       std::to_string(runsStarted) + ": " + rule + "\nlast events:\n";
    for (const std::string& line : recent)
        text += "  " + line + "\n";
    text += "replay: SUMBEE_SEED=" + std::to_string(seed);
    return text;
}
