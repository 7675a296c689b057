// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/ClassData.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/history/DeviceId.h"
#include "engine/PracticeModes.h"

namespace {

constexpr int64_t SecondMs = 1000;
constexpr int64_t DayMs = 24 * 60 * 60 * SecondMs;
constexpr size_t MaxNameBytes = 120;

// The two headers an export has had: before the child's columns and since.
constexpr const char* OldHeader =
    "answered_at_utc,utc_offset_minutes,session,practice,quiz,mode,level,pictures,operand1,operator,operand2,"
    "operand3,correct_answer,answer_given,right,try,milliseconds,answer_as_typed,digits_missing";
constexpr const char* ChildHeaderStart = "child,child_key,";
constexpr size_t OldColumnCount = 19;

// The columns read, counted from answered_at_utc.
enum Column : size_t { At = 0, Offset = 1, Mode = 5, Level = 6, Pictures = 7, Op1 = 8, Operator = 9, Op2 = 10,
                       Op3 = 11, Right = 14, Milliseconds = 16 };

// Splits RFC 4180 records as the export writes them: fields separated by
// commas, quoted when they hold a comma or a quote, records ended by CRLF (a
// bare LF is taken too). No value the export writes holds a line end, so a
// record is one line, and one that breaks the rules is skipped to the next
// line end: a quote left open costs its own line, not the rest of the file.
class CCsvRecords {
public:
    explicit CCsvRecords(const std::string& text) : text(text) {}

    bool AtEnd() const { return at >= text.size(); }
    int Line() const { return recordLine; }

    // The next record's fields; false when it is malformed.
    bool Next(std::vector<std::string>& fields)
    {
        fields.assign(1, std::string());
        recordLine = line;
        while (at < text.size()) {
            const char c = text[at];
            if (c == '\r' || c == '\n')
                return EndOfLine();
            if (c == ',') {
                fields.emplace_back();
                ++at;
            } else if (c == '"' && fields.back().empty()) {
                if (!Quoted(fields.back()))
                    return SkipLine();
            } else if (c == '"') {
                return SkipLine();
            } else {
                fields.back() += c;
                ++at;
            }
        }
        return true;
    }

private:
    bool Quoted(std::string& field)
    {
        for (++at; at < text.size(); ++at) {
            // The export never quotes a line end: a quote left open ends at its line.
            if (text[at] == '\r' || text[at] == '\n')
                return false;
            if (text[at] != '"') {
                field += text[at];
                continue;
            }
            if (at + 1 < text.size() && text[at + 1] == '"') {
                field += '"';
                ++at;
                continue;
            }
            ++at;
            // After the closing quote: a comma or the line's end.
            return at >= text.size() || text[at] == ',' || text[at] == '\r' || text[at] == '\n';
        }
        return false;
    }

    bool EndOfLine()
    {
        if (text[at] == '\r' && (at + 1 >= text.size() || text[at + 1] != '\n'))
            return SkipLine();
        at += text[at] == '\r' ? 2 : 1;
        ++line;
        return true;
    }

    bool SkipLine()
    {
        while (at < text.size() && text[at] != '\n')
            ++at;
        if (at < text.size()) {
            ++at;
            ++line;
        }
        return false;
    }

    const std::string& text;
    size_t at = 0;
    int line = 1;
    int recordLine = 1;
};

bool ToInt(const std::string& text, int64_t low, int64_t high, int64_t& value)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty() && text[0] != '+' && value >= low && value <= high;
}

// An optional number: -1 for an empty field.
bool ToOptional(const std::string& text, int64_t high, int32_t& value)
{
    int64_t read = -1;
    if (!text.empty() && !ToInt(text, 0, high, read))
        return false;
    value = int32_t(read);
    return true;
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// "2027-01-05T08:30:00.250Z", as the export writes the time.
bool ToUtcMs(const std::string& text, int64_t& ms)
{
    if (text.size() != 24 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != '.' || text[23] != 'Z')
        return false;
    int64_t y, mo, d, h, mi, s, milli;
    if (!ToInt(text.substr(0, 4), 1970, 9999, y) || !ToInt(text.substr(5, 2), 1, 12, mo) ||
        !ToInt(text.substr(8, 2), 1, 31, d) || !ToInt(text.substr(11, 2), 0, 23, h) ||
        !ToInt(text.substr(14, 2), 0, 59, mi) || !ToInt(text.substr(17, 2), 0, 59, s) ||
        !ToInt(text.substr(20, 3), 0, 999, milli))
        return false;
    ms = (((DaysFromCivil(y, mo, d) * 24 + h) * 60 + mi) * 60 + s) * SecondMs + milli;
    return true;
}

const PracticeMode* ModeNamed(const std::string& name)
{
    for (const PracticeMode& mode : PracticeModes()) {
        if (name == mode.name.text)
            return &mode;
    }
    return nullptr;
}

const Operation* OperationSigned(const std::string& sign)
{
    for (const Operation& operation : Operations()) {
        if (sign == operation.csvSign)
            return &operation;
    }
    return nullptr;
}

// A child's key as the export writes it: the device's id and the child's.
bool IsChildKey(const std::string& key)
{
    const size_t dash = key.find('-');
    int64_t id = 0;
    return dash != std::string::npos && IsDeviceId(key.substr(0, dash)) &&
           ToInt(key.substr(dash + 1), 1, UINT32_MAX, id);
}

// A name as the export wrote it, without the quote that kept a spreadsheet
// from reading it as a formula.
std::string NameOf(const std::string& field)
{
    if (field.size() > 1 && field[0] == '\'' && std::string("=+-@\t\r").find(field[1]) != std::string::npos)
        return field.substr(1);
    return field;
}

struct Answer {
    int64_t atMs = 0;
    int32_t offsetMinutes = 0;
    int32_t mode = 0;
    int32_t level = 0;
    int32_t pictures = -1, op1 = -1, op2 = -1, op3 = -1;
    int32_t operation = 0;  // history code, 0 for none
    bool right = false;
    int32_t ms = 0;
};

// The answer of a row's fields from answered_at_utc on; an empty reason when it is one.
std::string ReadAnswer(const std::vector<std::string>& fields, size_t first, Answer& answer)
{
    auto field = [&](size_t column) -> const std::string& { return fields[first + column]; };
    int64_t number = 0;
    if (!ToUtcMs(field(At), answer.atMs))
        return "the time is not one the export writes";
    if (!ToInt(field(Offset), -1440, 1440, number))
        return "the time zone is not a number of minutes";
    answer.offsetMinutes = int32_t(number);
    const PracticeMode* mode = ModeNamed(field(Mode));
    if (mode == nullptr)
        return "no practice is called \"" + field(Mode).substr(0, 20) + "\"";
    answer.mode = mode->historyCode;
    if (!ToInt(field(Level), 1, 99, number))
        return "the level is not a level";
    answer.level = int32_t(number);
    if (!ToOptional(field(Pictures), 9999, answer.pictures) || !ToOptional(field(Op1), 9999, answer.op1) ||
        !ToOptional(field(Op2), 9999, answer.op2) || !ToOptional(field(Op3), 9999, answer.op3))
        return "a number of the problem is not a number";
    if (!field(Operator).empty()) {
        const Operation* operation = OperationSigned(field(Operator));
        if (operation == nullptr)
            return "the operator is neither + nor -";
        answer.operation = operation->historyCode;
    }
    if (field(Right) != "0" && field(Right) != "1")
        return "right is neither 0 nor 1";
    answer.right = field(Right) == "1";
    if (!ToInt(field(Milliseconds), 0, INT32_MAX, number))
        return "the time taken is not a number of milliseconds";
    answer.ms = int32_t(number);
    return {};
}

// The row's own part, by which the same answer in two files is known.
std::string RowIdentity(const std::string& key, const std::vector<std::string>& fields, size_t first)
{
    std::string identity = key;
    for (size_t i = first; i < fields.size(); ++i)
        identity += '\x1f' + fields[i];
    return identity;
}

std::string FileName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".csv") == 0)
        name.resize(name.size() - 4);
    return name;
}

}  // namespace

void CClassMerger::AddFile(const std::string& file, FILE* err)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    if (in)
        text << in.rdbuf();
    if (!in || in.bad()) {
        std::fprintf(err, "sumbee: %s: cannot be read\n", file.c_str());
        ++data.filesSkipped;
        return;
    }
    AddExport(file, text.str(), err);
}

void CClassMerger::AddExport(const std::string& file, const std::string& text, FILE* err)
{
    CCsvRecords records(text);
    std::vector<std::string> fields;
    const bool headerRead = records.Next(fields);
    std::string header;
    for (const std::string& field : fields)
        header += (header.empty() ? "" : ",") + field;
    const bool withChild = header == std::string(ChildHeaderStart) + OldHeader;
    if (!headerRead || (!withChild && header != OldHeader)) {
        std::fprintf(err, "sumbee: %s:1: is not an export of Sumbee's answers (--export-csv)\n", file.c_str());
        ++data.filesSkipped;
        return;
    }
    const size_t first = withChild ? 2 : 0;
    const size_t columns = OldColumnCount + first;
    while (!records.AtEnd()) {
        const bool whole = records.Next(fields);
        const int line = records.Line();
        auto skip = [&](const std::string& why) {
            std::fprintf(err, "sumbee: %s:%d: %s; the row is left out\n", file.c_str(), line, why.c_str());
            ++data.rowsSkipped;
        };
        if (!whole) {
            skip("the quotes are not as CSV has them");
            continue;
        }
        if (fields.size() != columns) {
            skip("the row has " + std::to_string(fields.size()) + " fields, not " + std::to_string(columns));
            continue;
        }
        Answer answer;
        if (const std::string why = ReadAnswer(fields, first, answer); !why.empty()) {
            skip(why);
            continue;
        }
        std::string name = withChild ? NameOf(fields[0]) : FileName(file);
        if (name.empty() || name.size() > MaxNameBytes) {
            skip("the child's name is empty or too long");
            continue;
        }
        std::string key;
        if (withChild && !fields[1].empty()) {
            if (!IsChildKey(fields[1])) {
                skip("the child's key is not one the export writes");
                continue;
            }
            key = fields[1];
        } else {
            key = "file:" + file + (withChild ? "\n" + name : std::string());
        }
        if (!seenRows.insert(RowIdentity(key, fields, first)).second) {
            ++data.duplicates;
            continue;
        }
        const auto [found, added] = childByKey.try_emplace(key, children.size());
        if (added)
            children.emplace_back().key = key;
        Child& child = children[found->second];
        ClassChild& totals = child.totals;
        ++data.rowsUsed;
        ++totals.answers;
        totals.right += answer.right;
        if (answer.atMs <= now.utcMs && answer.atMs > now.utcMs - 7 * DayMs)
            ++totals.last7;
        if (answer.atMs <= now.utcMs && answer.atMs > now.utcMs - 30 * DayMs)
            ++totals.last30;
        child.times.push_back(answer.ms);
        // The latest answer names the child (a child renamed) and sets each mode's level.
        if (answer.atMs >= child.nameAtMs) {
            child.nameAtMs = answer.atMs;
            totals.name = name;
            totals.lastAnswer = {answer.atMs, answer.offsetMinutes};
        }
        auto levelAt = child.levelAtMs.try_emplace(answer.mode, INT64_MIN).first;
        if (answer.atMs >= levelAt->second) {
            levelAt->second = answer.atMs;
            totals.levels[answer.mode] = answer.level;
        }
        const bool singleDigits = answer.pictures < 0 && answer.op3 < 0 && answer.operation != 0 &&
                                  answer.op1 >= 0 && answer.op1 <= 9 && answer.op2 >= 0 && answer.op2 <= 9;
        if (singleDigits) {
            ClassFact& fact = totals.facts[answer.operation][size_t(answer.op1)][size_t(answer.op2)];
            ++fact.answers;
            fact.wrong += !answer.right;
        }
    }
}

ClassData CClassMerger::Finish()
{
    data.madeAt = now;
    std::map<std::string, int> sameName;
    for (const Child& child : children)
        ++sameName[child.totals.name];
    for (Child& child : children) {
        if (sameName[child.totals.name] > 1)
            child.totals.tellApart = child.key.rfind("file:", 0) == 0 ? FileName(child.key.substr(5, child.key.find('\n') - 5))
                                                                     : child.key.substr(0, 6);
    }
    std::map<std::array<int32_t, 3>, ClassFactShare> facts;
    for (Child& child : children) {
        ClassChild& totals = child.totals;
        // The lower median, as the parents' report takes it.
        if (!child.times.empty()) {
            const auto middle = child.times.begin() + long((child.times.size() - 1) / 2);
            std::nth_element(child.times.begin(), middle, child.times.end());
            totals.medianMs = *middle;
        }
        for (const auto& [operation, grid] : totals.facts) {
            for (int32_t a = 0; a < 10; ++a) {
                for (int32_t b = 0; b < 10; ++b) {
                    const ClassFact& fact = grid[size_t(a)][size_t(b)];
                    if (fact.answers == 0)
                        continue;
                    ClassFactShare& share = facts[{operation, a, b}];
                    share.operation = operation;
                    share.a = a;
                    share.b = b;
                    ++share.children;
                    share.missing += fact.wrong * 4 >= fact.answers;
                    share.wrong += fact.wrong;
                }
            }
        }
        data.children.push_back(std::move(totals));
    }
    std::stable_sort(data.children.begin(), data.children.end(),
                     [](const ClassChild& x, const ClassChild& y) {
                         return x.name != y.name ? x.name < y.name : x.tellApart < y.tellApart;
                     });
    for (const auto& [key, share] : facts)
        data.facts.push_back(share);
    std::vector<ClassFactShare> missed;
    for (const ClassFactShare& share : data.facts) {
        if (share.missing > 0)
            missed.push_back(share);
    }
    std::stable_sort(missed.begin(), missed.end(), [](const ClassFactShare& x, const ClassFactShare& y) {
        return x.missing != y.missing ? x.missing > y.missing : x.wrong > y.wrong;
    });
    if (missed.size() > size_t(ClassData::MissedCount))
        missed.resize(ClassData::MissedCount);
    data.missed = std::move(missed);
    return data;
}
