// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the program on the headless backend: start-up to the first frame
// on the screen, the paint of each kind of board, a whole 100-question quiz
// in processor time, switching from one child to another, and the
// process's peak memory. Run by bench/run.sh on a Release build; the figures
// go to the README. On demand only ("upgrade [ANSWERS]"): the first answer's
// frame with a version 1 history of a million answers, which is upgraded
// meanwhile, against a current one.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/TrainerApp.h"
#include "app/history/HistorySchema.h"
#include "app/history/HistoryStore.h"
#include "frame/MainFrame.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/shell/NavigationBar.h"
#include "platform/window/MessageLoop.h"
#include "res/Catalogue.h"
#include "res/ResourceIds.h"
#include "ui/BoardDlg.h"
#include "ui/ChildPickerDlg.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int StartRuns = 30;
constexpr int PaintSamples = 2000;
constexpr int QuizRuns = 7;
constexpr int QuizQuestions = 100;
constexpr int QuizResultTemplate = Dialog::QuizResult;
constexpr int SwitchTurns = 30;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double ProcessMilliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// The headless backend, noting when the first frame reached the screen, and
// the first frame after `awaited` was set.
class CBenchBackend : public CHeadlessBackend {
public:
    void Present(const Screen& screen) override
    {
        CHeadlessBackend::Present(screen);
        if (!firstFrame) {
            firstFrame = Clock::now();
            firstFrameProcessor = ProcessMilliseconds();
        }
        if (awaited && !awaitedFrame)
            awaitedFrame = Clock::now();
    }
    std::optional<Clock::time_point> firstFrame;
    double firstFrameProcessor = 0;
    std::optional<Clock::time_point> awaited;
    std::optional<Clock::time_point> awaitedFrame;
};

struct Summary {
    double median;
    double mean;
    double p99;
    double max;
};

Summary Summarise(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    double sum = 0;
    for (double sample : samples)
        sum += sample;
    const size_t n = samples.size();
    return {samples[n / 2], sum / static_cast<double>(n), samples[std::min(n - 1, n * 99 / 100)], samples.back()};
}

void Print(const char* name, const Summary& s, const char* unit)
{
    std::printf("%-34s median %8.3f  mean %8.3f  p99 %8.3f  max %8.3f %s\n", name, s.median, s.mean, s.p99, s.max,
                unit);
}

const std::string& Folder()
{
    static const std::string folder = [] {
        std::random_device random;
        const fs::path path = fs::temp_directory_path() / ("sumbee-bench-" + std::to_string(random()));
        fs::create_directories(path);
        return path.string();
    }();
    return folder;
}

// One run of the whole program, start-up to shut-down, on `backend`.
void RunProgram(CBenchBackend& backend, const std::string& folder = Folder())
{
    CTrainerApp& app = *TrainerApp();
    app.SetSettingsDirectory(folder);
    app.quizSettings = {};
    SetBackend(&backend);
    app.Run();
    if (CNavigationBar* bar = CNavigationBar::Instance())
        bar->DestroyWindow();
    SetBackend(nullptr);
}

void MeasureStartUp()
{
    std::vector<double> warm;
    double cold = 0;
    double coldProcessor = 0;
    for (int i = 0; i < StartRuns; ++i) {
        CBenchBackend backend;
        const Clock::time_point start = Clock::now();
        const double startProcessor = ProcessMilliseconds();
        RunProgram(backend);
        const double ms = backend.firstFrame ? Milliseconds(*backend.firstFrame - start) : -1;
        if (i == 0) {
            cold = ms;
            coldProcessor = backend.firstFrameProcessor - startProcessor;
        } else {
            warm.push_back(ms);
        }
    }
    std::printf("%-34s %8.3f ms, %.3f ms processor time (fonts opened, tables built)\n",
                "start-up to first frame, first", cold, coldProcessor);
    Print("start-up to first frame, again", Summarise(warm), "ms");
}

struct BoardKind {
    const char* name;
    AppSettings settings;
    std::optional<QuizSettings> quiz;
};

AppSettings Practice(int32_t mode, int32_t level, int32_t countLevel = 0)
{
    AppSettings settings;
    settings.mode = mode;
    settings.level = level;
    settings.countLevel = countLevel;
    settings.soundOn = 1;
    settings.backward = 0;
    return settings;
}

// Paints the board the way the loop does after an invalidation: the board,
// then whatever its paint left to repaint, then the screen is shown.
// Processor time, so that other work on the machine does not count.
double TimedPaint(CBoardDlg& board, bool newProblem)
{
    const double start = ProcessMilliseconds();
    if (newProblem)
        board.problem.needsNew = 1;
    board.Invalidate(true);
    CMessageLoop::PumpPending();
    return ProcessMilliseconds() - start;
}

void MeasurePaints()
{
    const BoardKind kinds[] = {
        {"Count, Level6", Practice(ModeCount, 0, 5), std::nullopt},
        {"two operands, Add Level3", Practice(ModeAdd, 2), std::nullopt},
        {"three operands, Mix Level6", Practice(ModeMix, 5), std::nullopt},
        {"quiz, Mix Level6", Practice(ModeAdd, 0), QuizSettings{ModeMix, 5, 20, 100}},
    };
    CBenchBackend backend;
    backend.PushCallback([&] {
        CTrainerApp& app = *TrainerApp();
        for (const BoardKind& kind : kinds) {
            app.settings = kind.settings;
            if (kind.quiz) {
                app.quizSettings = *kind.quiz;
                app.settings.quizActive = 1;
            }
            static_cast<CMainFrame*>(app.MainWindow())->RecreateBoard();
            CMessageLoop::PumpPending();
            for (bool newProblem : {false, true}) {
                std::vector<double> samples;
                for (int i = 0; i < PaintSamples; ++i)
                    samples.push_back(TimedPaint(*app.board, newProblem));
                const std::string name = std::string("paint ") + kind.name + (newProblem ? ", new problem" : "");
                Print(name.c_str(), Summarise(samples), "ms");
            }
            // The quiz clock must not run out between kinds.
            backend.SetNow(0);
        }
    });
    RunProgram(backend);
}

void TapKey(CHeadlessBackend& backend, CBoardDlg& board, int id, std::vector<InputEvent>& events)
{
    InputEvent down;
    down.kind = InputEvent::Kind::StylusDown;
    down.point = board.GetDlgItem(id)->GetWindowRect().Center();
    InputEvent up = down;
    up.kind = InputEvent::Kind::StylusUp;
    events.push_back(down);
    events.push_back(up);
    (void)backend;
}

// Types the right answer on the digit keys, as a child would, and presses Done.
void Answer(CHeadlessBackend& backend, bool done = true)
{
    CBoardDlg& board = *TrainerApp()->board;
    const bool backward = TrainerApp()->settings.backward != 0;
    std::vector<int> digits;
    int32_t value = board.problem.answer;
    do {
        digits.insert(backward ? digits.end() : digits.begin(), value % 10);
        value /= 10;
    } while (value != 0);
    std::vector<InputEvent> events;
    for (int digit : digits)
        TapKey(backend, board, Control::DigitKey(digit), events);
    if (done)
        TapKey(backend, board, Control::Done, events);
    backend.PushInputFront(events);
}

// A 100-question quiz from the new board to its result on the screen, in
// processor time: problems made and drawn, digits typed, answers logged.
void MeasureQuiz()
{
    std::vector<double> samples;
    int failures = 0;
    for (int run = 0; run < QuizRuns; ++run) {
        CBenchBackend backend;
        double started = 0;
        backend.PushCallback([&] {
            started = ProcessMilliseconds();
            CTrainerApp& app = *TrainerApp();
            app.quizSettings = {ModeMix, 5, 20, QuizQuestions};
            app.settings.quizActive = 1;
            static_cast<CMainFrame*>(app.MainWindow())->RecreateBoard();
        });
        for (int q = 0; q < QuizQuestions; ++q)
            backend.PushCallback([&] { Answer(backend); });
        backend.PushCallback([&] {
            samples.push_back(ProcessMilliseconds() - started);
            CWnd* top = CMessageLoop::TopModalWindow();
            auto* dialog = dynamic_cast<CDialog*>(top);
            if (dialog == nullptr || dialog->TemplateId() != QuizResultTemplate)
                ++failures;
        });
        backend.PushKey(Key::Enter);
        RunProgram(backend);
    }
    Print("100-question quiz, processor time", Summarise(samples), "ms");
    if (failures != 0)
        std::printf("  (%d runs did not end with the result dialog)\n", failures);
}

// The headless backend, timing from a tap on the picker to the first frame
// that shows the chosen child's board.
class CSwitchBackend : public CBenchBackend {
public:
    void Present(const Screen& screen) override
    {
        CBenchBackend::Present(screen);
        const CBoardDlg* board = TrainerApp()->board;
        if (tapped && board != nullptr && board->IsWindowVisible()) {
            samples.push_back(Milliseconds(Clock::now() - *tapped));
            tapped.reset();
        }
    }
    std::optional<Clock::time_point> tapped;
    std::vector<double> samples;
};

void PushTap(CHeadlessBackend& backend, CPoint at)
{
    InputEvent down;
    down.kind = InputEvent::Kind::StylusDown;
    down.point = at;
    InputEvent up = down;
    up.kind = InputEvent::Kind::StylusUp;
    backend.PushInputFront({down, up});
}

// Two children take turns: each picks their picture, answers once and taps
// their picture on the navigation bar, which saves them and brings the
// picker back. Timed: the tap on the picker to the board on the screen,
// with the child's settings read and their history opened.
void MeasureChildSwitch()
{
    const std::string family = Folder() + "/family";
    fs::create_directories(family);
    ChildList list;
    list.children.push_back(Child{2, 1, "Anna"});
    list.nextId = 3;
    std::string problem;
    if (!SaveChildList(family, list, problem)) {
        std::printf("child switch: %s\n", problem.c_str());
        return;
    }
    CSwitchBackend backend;
    for (int turn = 0; turn < SwitchTurns; ++turn) {
        backend.PushCallback([&backend, turn] {
            const CChildPickerDlg* picker = TrainerApp()->Picker();
            if (picker == nullptr)
                return;
            const CPoint origin = picker->ClientToScreen(CPoint{0, 0});
            const CPoint centre = picker->ButtonRect(size_t(turn % 2)).Center();
            backend.tapped = Clock::now();
            PushTap(backend, {origin.x + centre.x, origin.y + centre.y});
        });
        backend.PushCallback([&backend] { Answer(backend); });
        backend.PushCallback(
            [&backend] { PushTap(backend, CNavigationBar::BadgeRect().Center()); });
    }
    RunProgram(backend, family);
    if (backend.samples.size() != size_t(SwitchTurns))
        std::printf("  (%zu of %d switches reached the board)\n", backend.samples.size(), SwitchTurns);
    if (!backend.samples.empty())
        Print("picker tap to the child's board", Summarise(backend.samples), "ms");
}

// A history of `answers` answers spread over a year, of version 1 (as an
// older Sumbee left it) or brought up to the current version.
bool MakeHistory(const std::string& path, int answers, bool current)
{
    CSqliteDb db;
    std::string error;
    if (db.Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) != SQLITE_OK ||
        !HistorySchema::Upgrade(db, 1, error))
        return false;
    const std::string fill =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(answers) +
        ") INSERT INTO answer(at_ms, offset_min, mode, level, op1, operator, op2, expected, given, is_right, try, "
        "ms) SELECT 1766000000000 + i * 30000, 0, 1 + i % 3, 1 + i % 6, i % 10, 1, i % 7, i % 10 + i % 7, "
        "i % 10 + i % 7, i % 5 != 0, 1, 800 + i % 9000 FROM n";
    if (db.Exec(fill.c_str()) != SQLITE_OK)
        return false;
    return !current || HistorySchema::Upgrade(db, HistorySchema::CurrentVersion, error);
}

// The first answer given right after the first frame, its Return pressed:
// the time from the Return to the next frame on the screen, with a current
// history and with a version 1 history that the opening thread is still
// checking and upgrading, the two taken by turns.
void MeasureFirstAnswerFrame(int answers)
{
    const std::string templates = Folder() + "/templates";
    fs::create_directories(templates);
    const std::string older = templates + "/version1.sqlite";
    const std::string current = templates + "/current.sqlite";
    const Clock::time_point made = Clock::now();
    if (!MakeHistory(older, answers, false) || !MakeHistory(current, answers, true)) {
        std::printf("the histories could not be made\n");
        return;
    }
    std::printf("made histories of %d answers in %.1f s (version 1: %.1f MiB)\n", answers,
                Milliseconds(Clock::now() - made) / 1000.0, double(fs::file_size(older)) / 1048576.0);
    const std::string history = Folder() + "/" + CHistoryStore::FileName;
    std::vector<double> byKind[2];
    constexpr int Runs = 5;
    for (int run = 0; run < 2 * Runs; ++run) {
        const bool upgrading = run % 2 == 1;
        for (const char* companion : {"", "-wal", "-shm", "-tie"})
            fs::remove(history + companion);
        fs::copy_file(upgrading ? older : current, history);
        CBenchBackend backend;
        bool wasUpgrading = false;
        // The digits of the answer, typed and drawn; then the Return.
        backend.PushCallback([&] { Answer(backend, false); });
        backend.PushCallback([&] {
            CSqliteDb db;
            wasUpgrading = db.Open(history, SQLITE_OPEN_READONLY) == SQLITE_OK &&
                           db.QueryInt("PRAGMA user_version") == 1;
            db.Close();
            // The clock starts as the Return is handed to the loop.
            backend.PushStep([&] { backend.awaited = Clock::now(); });
            backend.PushKey(Key::Enter);
        });
        RunProgram(backend);
        if (backend.awaited && backend.awaitedFrame)
            byKind[upgrading ? 1 : 0].push_back(Milliseconds(*backend.awaitedFrame - *backend.awaited));
        if (upgrading && !wasUpgrading)
            std::printf("  (run %d: the upgrade was over before the answer)\n", run);
        CSqliteDb db;
        if (db.Open(history, SQLITE_OPEN_READWRITE) != SQLITE_OK ||
            db.QueryInt("SELECT count(*) FROM answer") != answers + 1 ||
            db.QueryInt("PRAGMA user_version") != HistorySchema::CurrentVersion)
            std::printf("  (run %d: the answer is not in the history, or it was not upgraded)\n", run);
    }
    Print("first answer, Return to frame, current", Summarise(byKind[0]), "ms");
    Print("first answer, Return to frame, upgrading", Summarise(byKind[1]), "ms");
}

void PrintPeakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-34s %8.1f MiB\n", "peak resident memory (headless)", static_cast<double>(usage.ru_maxrss) / 1024.0);
}

}  // namespace

// Without arguments all parts run; "startup", "paint", "quiz" or "switch" runs one
// (for a profiler).
int main(int argc, char** argv)
{
    const std::string only = argc > 1 ? argv[1] : "";
    if (only == "upgrade") {
        MeasureFirstAnswerFrame(argc > 2 ? std::atoi(argv[2]) : 1000000);
        std::error_code ignored;
        fs::remove_all(Folder(), ignored);
        return 0;
    }
    if (only.empty() || only == "startup")
        MeasureStartUp();
    if (only.empty() || only == "paint")
        MeasurePaints();
    if (only.empty() || only == "quiz")
        MeasureQuiz();
    if (only.empty() || only == "switch")
        MeasureChildSwitch();
    PrintPeakMemory();
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
    return 0;
}
