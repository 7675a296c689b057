// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/HistoryJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Keeps events in a text file beside the history until they are stored there, and reads back such
// files left by other runs. Begin only sets the name; the first Add creates the file through
// Append, with a header line before the event. LeftBeside finds files by the name Begin builds,
// and Read parses the fields in the order in which the two Add methods print them, so each pair
// has to change together.
constexpr const char* Infix = "-early-";
// Starts the first line, followed by the session's start and offset, as in "sumbee-early 1
// 1700000000000 60". Read refuses a file with any other name or version.
constexpr const char* Header = "sumbee-early 1";

// The slots as typed, in hexadecimal, so that the line stays one word each.
std::string Hex(const std::string& text)
{
    static const char digits[] = "0123456789abcdef";
    // The leading x keeps the word from being empty when nothing was typed, which would leave Read
    // one field short. "4_" becomes "x345f".
    std::string hex = "x";
    // Unsigned, so that a byte above 127 still gives an index from 0 to 15.
    for (const unsigned char c : text) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

bool FromHex(const std::string& hex, std::string& text)
{
    // The x and two digits for each byte make the length odd.
    if (hex.empty() || hex[0] != 'x' || hex.size() % 2 != 1)
        return false;
    if (!std::all_of(hex.begin() + 1, hex.end(), [](unsigned char c) { return std::isxdigit(c) != 0; }))
        return false;
    text.clear();
    for (size_t i = 1; i < hex.size(); i += 2)
        text += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    return true;
}

}  // namespace

// Touches no file of the new session yet. For "/h/a.db", start 1700000000000 and process 42, the
// path is "/h/a.db-early-1700000000000-42". A file still open from before is closed but stays on
// disk.
void CHistoryJournal::Begin(const std::string& historyPath, const HistoryTime& sessionStart)
{
    Close();
    path = historyPath + Infix + std::to_string(sessionStart.utcMs) + "-" + std::to_string(::getpid());
    start = sessionStart;
    failed = false;
}

// Made as the settings file is: never through a link, readable by its owner alone.
void CHistoryJournal::Append(const std::string& line)
{
    // After one failure nothing more is written until Begin or Remove resets the flag, so no event
    // lands behind a line that was cut short.
    if (failed || path.empty())
        return;
    std::string text = line;
    if (fd < 0) {
        // O_EXCL makes the opening fail when the name is already taken, instead of adding to a
        // file this object did not make.
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            failed = true;  // the events are still kept in memory
            return;
        }
        // Header and first event go out in the same write, so the file is not first made with a
        // header alone.
        text = std::string(Header) + " " + std::to_string(start.utcMs) + " " + std::to_string(start.offsetMinutes) +
               "\n" + text;
    }
    if (::write(fd, text.data(), text.size()) != ssize_t(text.size()))
        failed = true;
}

void CHistoryJournal::Add(const HistoryAnswer& a)
{
    const HistoryProblem& p = a.problem;
    char line[320];
    // The typed text is cut to 64 characters, at most 129 in hex, because it has no bound of its
    // own and the buffer is fixed.
    std::snprintf(line, sizeof line,
                  "A %" PRId64 " %d %d %d %d %d %d %d %d %d %d %d %d %d %" PRId64 " %d %s\n", a.at.utcMs,
                  a.at.offsetMinutes, p.mode, p.level, p.pictures, p.op1, p.operatorSign, p.op2, p.op3, p.expected,
                  a.given, a.right ? 1 : 0, a.inQuiz ? 1 : 0, a.attempt, a.milliseconds, a.missingDigits,
                  Hex(a.typed.substr(0, 64)).c_str());
    Append(line);
}

void CHistoryJournal::Add(const HistoryLevelRaise& r)
{
    char line[128];
    std::snprintf(line, sizeof line, "R %" PRId64 " %d %d %d %d\n", r.at.utcMs, r.at.offsetMinutes, r.mode,
                  r.fromLevel, r.toLevel);
    Append(line);
}

// May be called repeatedly. The file stays on disk, so a session that ends without Remove leaves
// it for LeftBeside to find.
void CHistoryJournal::Close()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void CHistoryJournal::Remove()
{
    Close();
    // The result is ignored, as there is no file when no event came.
    if (!path.empty())
        ::unlink(path.c_str());
    failed = false;
}

std::vector<std::string> CHistoryJournal::LeftBeside(const std::string& historyPath, const std::string& except)
{
    const fs::path history(historyPath);
    const std::string prefix = history.filename().string() + Infix;
    const std::string own = fs::path(except).filename().string();
    std::vector<std::string> files;
    std::error_code error;
    // A folder that cannot be opened gives an empty list, not an exception.
    for (const auto& entry : fs::directory_iterator(history.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        // PREFIX-START-PID exactly: a journal kept aside has more after it.
        static const std::regex journalName(R"(\d+-\d+)");
        // is_regular_file follows links, so a link to a regular file has to be ruled out
        // separately.
        if (name.compare(0, prefix.size(), prefix) == 0 && name != own &&
            std::regex_match(name.substr(prefix.size()), journalName) && entry.is_regular_file(error) &&
            !entry.is_symlink(error))
            files.push_back((history.parent_path() / name).string());
    }
    // START is the session's start in milliseconds: the same number of digits for centuries.
    std::sort(files.begin(), files.end());
    return files;
}

// True means that the header fits, not that every line was read: events before the first line that
// does not parse are kept, the rest are dropped. After false, `contents` may be partly filled.
bool CHistoryJournal::Read(const std::string& file, Contents& contents)
{
    std::ifstream in(file);
    std::string line;
    if (!std::getline(in, line))
        return false;
    std::istringstream header(line);
    std::string magic, version;
    if (!(header >> magic >> version >> contents.sessionStart.utcMs >> contents.sessionStart.offsetMinutes) ||
        magic + " " + version != Header)
        return false;
    contents.events.clear();
    // Only whole lines count: the last one may have been cut by a kill.
    while (std::getline(in, line) && !in.eof()) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        Event event;
        if (kind == "A") {
            HistoryAnswer& a = event.answer;
            HistoryProblem& p = a.problem;
            int right = 0, quiz = 0;
            std::string typed;
            if (!(fields >> a.at.utcMs >> a.at.offsetMinutes >> p.mode >> p.level >> p.pictures >> p.op1 >>
                  p.operatorSign >> p.op2 >> p.op3 >> p.expected >> a.given >> right >> quiz >> a.attempt >>
                  a.milliseconds >> a.missingDigits >> typed) ||
                !FromHex(typed, a.typed))
                break;
            a.right = right != 0;
            a.inQuiz = quiz != 0;
        } else if (kind == "R") {
            HistoryLevelRaise& r = event.raise;
            // An event starts out as an answer, so only a raise has to change the flag.
            event.isAnswer = false;
            if (!(fields >> r.at.utcMs >> r.at.offsetMinutes >> r.mode >> r.fromLevel >> r.toLevel))
                break;
        } else {
            break;
        }
        // Reached only when every field was read, so no half-filled event is added.
        contents.events.push_back(event);
    }
    return true;
}
