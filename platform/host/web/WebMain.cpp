// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The host program in the browser: runs the application in the page's
// canvas, or, when the page's address carries a script, runs that script on
// the headless backend exactly as "sumbee --headless --script" does and hands
// the transcript, the pictures and the exit code to the page.

#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/automation/ScriptInterpreter.h"
#include "platform/backend/web/WebBackend.h"
#include "platform/gfx/Screen.h"
#include "platform/system/Translation.h"
#include "platform/system/UserFolders.h"
#include "platform/window/WinApp.h"

namespace {

// The folder pre.js keeps in the browser's storage: the program's scratch
// folder, written back as a whole after the program wrote files in it.
constexpr const char* StoredFolder = "/sumbee-settings";
// The folder pre.js keeps the history of answers in, loaded after the first
// frame and written back in the same way, and the report and export the page
// asks for.
constexpr const char* StoredHistoryFolder = "/sumbee-history";
constexpr const char* ReportFile = "/tmp/sumbee-report.html";
constexpr const char* AnswersFile = "/tmp/sumbee-answers.csv";
// The stored copy of the history, which another tab may have written since
// this one read it, put here by the page to be merged before this tab's
// copy is written back.
constexpr const char* StoredHistoryCopy = "/tmp/sumbee-stored-history.sqlite";
// A scripted run's own folders, in memory only; the application puts the
// stored state the page hands over (the settings parameter) into the first.
constexpr const char* ScriptSettingsFolder = "/script-settings";
constexpr const char* ShotsFolder = "/shots";
// The name a scripted run's error lines give the script: the same lines as a
// desktop run of a script file of that name.
constexpr const char* ScriptName = "script";
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;
// Stored state handed over in the address is small; anything longer is a mistake.
constexpr size_t MaxStoredStateSize = 64;

EM_JS(int, sumbee_web_parameter_length, (int which), {
    const text = Module.sumbeeWeb.parameter(which);
    return text === null ? -1 : lengthBytesUTF8(text);
});
EM_JS(void, sumbee_web_parameter_copy, (int which, char* buffer, int size),
      { stringToUTF8(Module.sumbeeWeb.parameter(which), buffer, size); });
EM_JS(void, sumbee_web_attach, (), { Module.sumbeeWeb.attach(); });
EM_JS(void, sumbee_web_shot, (const char* name, const uint8_t* png, int size),
      { Module.sumbeeShot(UTF8ToString(name), HEAPU8.slice(png, png + size)); });
EM_JS(void, sumbee_web_exit, (int code), { Module.sumbeeExit(code); });

// A URL parameter the page passed on (0: the script, 1: the settings bytes,
// 2: the language, 4: the child who practises), or 3: the browser's languages.
bool PageParameter(int which, std::string& text)
{
    const int length = sumbee_web_parameter_length(which);
    if (length < 0)
        return false;
    std::vector<char> buffer(size_t(length) + 1);
    sumbee_web_parameter_copy(which, buffer.data(), int(buffer.size()));
    text.assign(buffer.data(), size_t(length));
    return true;
}

bool ParseHex(const std::string& hex, std::string& bytes)
{
    if (hex.empty() || hex.size() % 2 != 0 || hex.size() > MaxStoredStateSize * 2)
        return false;
    bytes.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        auto digit = [](char ch) {
            return ch >= '0' && ch <= '9' ? ch - '0'
                   : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                   : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                            : -1;
        };
        const int high = digit(hex[i]);
        const int low = digit(hex[i + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes.push_back(char(high * 16 + low));
    }
    return true;
}

// The bytes of the file at `path` (none when it cannot be read).
std::string ReadWholeFile(const std::string& path)
{
    std::string bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            bytes.append(buffer, got);
        std::fclose(file);
    }
    return bytes;
}

// The pictures the run saved, handed to the page in name order.
void DeliverShots()
{
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ShotsFolder, error)) {
        if (entry.path().extension() == ".png")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const std::string png = ReadWholeFile(path.string());
        sumbee_web_shot(path.stem().string().c_str(), reinterpret_cast<const uint8_t*>(png.data()), int(png.size()));
    }
}

int RunScripted(const std::string& script)
{
    ::mkdir(ScriptSettingsFolder, 0700);
    ::mkdir(ShotsFolder, 0700);
    std::string hex;
    if (PageParameter(1, hex)) {
        std::string bytes;
        std::string error = "hexadecimal digits expected";
        const bool parsed = ParseHex(hex, bytes);
        if (!parsed || !CWinApp::Current()->SeedStoredState(ScriptSettingsFolder, bytes, error)) {
            std::fprintf(stderr, "sumbee: bad settings \"%s\": %s\n", hex.c_str(), error.c_str());
            std::printf("exit %d\n", ExitUsage);
            std::fflush(stdout);
            return ExitUsage;
        }
    }
    SetScratchFolder(ScriptSettingsFolder);
    const int code = RunHeadless(script, ScriptName, ShotsFolder);
    SetScratchFolder("");
    // The report the page may ask for reads the run's own history.
    SetLateFolder(ScriptSettingsFolder);
    SetLateFolderLoaded(true);
    DeliverShots();
    // The page's canvas shows where the run ended.
    CWebBackend canvas(false);
    canvas.Present(Screen::Instance());
    return code;
}

// The interactive run: the stored folder stands in for the folder beside
// the program, which a page does not have.
int RunInteractive()
{
    SetScratchFolder(StoredFolder);
    SetLateFolder(StoredHistoryFolder);
    // The child the grown-ups' panel chose (a name, or a number in the list).
    std::string child;
    if (PageParameter(4, child))
        CWinApp::Current()->RunTask(AppTask::ChooseChild, child, false);
    sumbee_web_attach();
    CWebBackend backend(true);
    SetBackend(&backend);
    const int code = CWinApp::Current()->Run();
    backend.PersistIfWritten();
    SetBackend(nullptr);
    SetScratchFolder("");
    return code;
}

// The language a comma-separated list of the browser's languages asks for.
std::string LanguageFor(const std::string& list)
{
    std::vector<std::string> preferences;
    if (!list.empty()) {
        size_t start = 0;
        for (size_t end; (end = list.find(',', start)) != std::string::npos; start = end + 1)
            preferences.push_back(list.substr(start, end - start));
        preferences.push_back(list.substr(start));
    }
    return Translation::FromPreferences(preferences);
}

// ?lang=CODE first; then a scripted run speaks English, as on the desktop, and
// an interactive one the first of the browser's languages with texts.
void SelectLanguage(bool scripted)
{
    std::string wanted;
    if (PageParameter(2, wanted) && !wanted.empty()) {
        Translation::Select(wanted);
        return;
    }
    std::string list;
    if (scripted || !PageParameter(3, list))
        list.clear();
    Translation::Select(LanguageFor(list));
}

}  // namespace

// Calls from the page (pre.js).
extern "C" {

// The stored history folder has been loaded from the browser's storage.
EMSCRIPTEN_KEEPALIVE void sumbee_web_history_loaded() { SetLateFolderLoaded(true); }

// The parents' report, or every answer as CSV, written into ReportFile or
// AnswersFile for the page to read; the task's exit code.
EMSCRIPTEN_KEEPALIVE int sumbee_web_report()
{
    return CWinApp::Current()->RunTask(AppTask::Report, ReportFile, false);
}
EMSCRIPTEN_KEEPALIVE int sumbee_web_export_csv()
{
    return CWinApp::Current()->RunTask(AppTask::ExportCsv, AnswersFile, false);
}
// Merges StoredHistoryCopy into the running history; the task's exit code.
EMSCRIPTEN_KEEPALIVE int sumbee_web_merge_history()
{
    return CWinApp::Current()->RunTask(AppTask::MergeHistory, StoredHistoryCopy, false);
}

// The language the program speaks, for the page's own sentences; the
// language a comma-separated list of browser languages would choose, and the
// languages with texts (comma-separated, English first): the page's copy of
// the choice, for when the program is not there, is held to these by a test.
EMSCRIPTEN_KEEPALIVE const char* sumbee_web_language() { return Translation::Current().c_str(); }
EMSCRIPTEN_KEEPALIVE const char* sumbee_web_match_languages(const char* list)
{
    static std::string chosen;
    chosen = LanguageFor(list ? list : "");
    return chosen.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* sumbee_web_languages()
{
    static std::string codes;
    codes.clear();
    for (const std::string& code : Translation::Languages())
        codes += (codes.empty() ? "" : ",") + code;
    return codes.c_str();
}
}

int main()
{
    int code = ExitFailure;
    std::string script;
    SelectLanguage(PageParameter(0, script));
    if (!CWinApp::Current())
        std::fprintf(stderr, "sumbee: no application to run\n");
    else if (PageParameter(0, script))
        code = RunScripted(script);
    else
        code = RunInteractive();
    std::fflush(stdout);
    std::fflush(stderr);
    sumbee_web_exit(code);
    return code;
}
