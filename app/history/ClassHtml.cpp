// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/ClassHtml.h"

#include "app/history/ReportHtmlParts.h"
#include "engine/PracticeModes.h"
#include "platform/system/Translation.h"

namespace {

using T = ReportText;
using namespace report_html;

// From nobody often wrong to half the children or more, told apart by
// lightness as well as hue; not answered by anyone in grey.
constexpr const char* NotSeenColour = "#e6e6e6";
// ShareBand's result, 0 to 3, indexes both this array and ShareTexts, so the two must keep the
// same length and order. FactsSection's legend lists the same four entries by hand and has to
// change with them.
constexpr const char* ShareColours[] = {"#4575b4", "#fdd44f", "#f46d43", "#a50026"};
constexpr T ShareTexts[] = {T::ShareNobody, T::ShareUnderQuarter, T::ShareUnderHalf, T::ShareHalfOrMore};

// Compares by multiplying, so no division rounds a share across a limit. Of 8 children, 1 missing
// gives 4 < 8 and band 1; 2 missing gives 8 < 8, which fails, then 4 < 8 and band 2; 4 missing
// fails both tests and gives band 3. A share of exactly a quarter or a half thus falls in the
// higher band.
int ShareBand(const ClassFactShare& share)
{
    if (share.missing == 0)
        return 0;
    if (share.missing * 4 < share.children)
        return 1;
    return share.missing * 2 < share.children ? 2 : 3;
}

// Returns plain text, not HTML: the caller must escape it. The no-break spaces keep a fact such as
// 7 + 8 on one line.
std::string FactText(const ClassFactShare& fact)
{
    // The lookup can give null for a code it does not know; the fact is then still shown, with "?"
    // as its sign.
    const Operation* operation = OperationOfHistoryCode(fact.operation);
    return Number(fact.a) + "\u00a0" + (operation != nullptr ? operation->reportSign : "?") + "\u00a0" + Number(fact.b);
}

// The class's table is wide: on a phone it scrolls sideways rather than squeeze its words.
constexpr const char* ClassStyle = R"css(.wide { overflow-x: auto; }
.wide td:first-child { min-width: 5.5rem; }
)css";

// Each practice's level on a line of its own, under the column's heading: "Add 3".
std::string LevelsOf(const ClassChild& child)
{
    std::string html;
    // The map is ordered by mode code, so the practices come in the same order for every child.
    // The result already holds markup and escaped names, so it must not be escaped again; a child
    // without levels gets an empty cell.
    for (const auto& [mode, level] : child.levels)
        html += (html.empty() ? "" : "<br>") + Escape(ModeName(mode)) + "\u00a0" + Number(level);
    return html;
}

void ChildrenSection(std::string& out, const ClassData& data)
{
    Heading(out, T::ClassChildrenHeading);
    out += "<div class=\"wide\"><table>";
    // These seven columns must stay in the order of the cells written below; those marked true are
    // the ones whose cells have class "n".
    HeaderRow(out, {{T::ChildColumn, false},
                    {T::Last7Column, true},
                    {T::Last30Column, true},
                    {T::RightColumn, true},
                    {T::TypicalTimeColumn, true},
                    {T::LevelColumn, false},
                    {T::LastPractisedColumn, false}});
    out += "<tbody>";
    for (const ClassChild& child : data.children) {
        const std::string apart = child.tellApart.empty() ? "" : "<br><small>" + Escape(child.tellApart) + "</small>";
        out += "<tr><td>" + Escape(child.name) + apart + "</td><td class=\"n\">" + Number(child.last7) +
               "</td><td class=\"n\">" + Number(child.last30) + "</td><td class=\"n\">" +
               Percent(child.right, child.answers) + "</td><td class=\"n\">" + Escape(Seconds(child.medianMs)) +
               "</td><td>" + LevelsOf(child) + "</td><td>" + Escape(LongDate(child.lastAnswer)) +
               "</td></tr>\n";
    }
    out += "</tbody></table></div>\n";
    Paragraph(out, Text(T::ClassChildrenNote), "note");
}

void FactGrid(std::string& out, const Operation& operation, const ClassData& data)
{
    // Points into data.facts rather than copying, with null left where no child answered. The
    // facts' a and b index it directly, so both must be from 0 to 9.
    const ClassFactShare* grid[10][10] = {};
    for (const ClassFactShare& fact : data.facts) {
        if (fact.operation == operation.historyCode)
            grid[fact.a][fact.b] = &fact;
    }
    // The lambda holds the local grid by reference, so it must not be kept beyond this call.
    FactGridFigure(out, operation, [&grid](int a, int b) {
        const ClassFactShare* fact = grid[a][b];
        if (fact == nullptr)
            return Swatch{NotSeenColour, Text(T::NotSeen)};
        return Swatch{ShareColours[ShareBand(*fact)], Text(T::ShareOfChildren, {Number(fact->missing), Number(fact->children)})};
    });
}

void FactsSection(std::string& out, const ClassData& data)
{
    Heading(out, T::ClassFactsHeading);
    Paragraph(out, Text(T::ClassFactsIntro));
    Legend(out, {{NotSeenColour, Text(T::NotSeen)},
                 {ShareColours[0], Text(ShareTexts[0])},
                 {ShareColours[1], Text(ShareTexts[1])},
                 {ShareColours[2], Text(ShareTexts[2])},
                 {ShareColours[3], Text(ShareTexts[3])}});
    out += "<div class=\"grids\">\n";
    // Each operation gets its grid even when nobody practised it; all its squares are then grey.
    for (const Operation& operation : Operations())
        FactGrid(out, operation, data);
    out += "</div>\n";
}

void MissedSection(std::string& out, const ClassData& data)
{
    Heading(out, T::ClassMissedHeading);
    if (data.missed.empty()) {
        Paragraph(out, Text(T::ClassMissedNone));
        return;
    }
    out += "<table>";
    HeaderRow(out, {{T::FactColumn, false}, {T::ChildrenMissingColumn, true}, {T::WrongAnswersColumn, true}});
    out += "<tbody>";
    for (const ClassFactShare& fact : data.missed) {
        out += "<tr><td class=\"problem\">" + Escape(FactText(fact)) + "</td><td class=\"n\">" +
               Escape(Text(T::ShareOfChildren, {Number(fact.missing), Number(fact.children)})) + "</td><td class=\"n\">" +
               Number(fact.wrong) + "</td></tr>\n";
    }
    out += "</tbody></table>\n";
}

}  // namespace

std::string RenderClassReportHtml(const ClassData& data)
{
    std::string out;
    // Only a size hint to spare reallocations: 30 children reserve 65536 + 15360 = 80896 bytes,
    // and a longer page still grows.
    out.reserve(64 * 1024 + data.children.size() * 512);
    PageStart(out, Text(T::ClassTitle), ClassStyle);
    out += "<h1>" + Escape(Text(T::ClassTitle)) + "</h1>\n";
    Paragraph(out, Text(T::ClassMadeOn, {LongDate(data.madeAt)}), "made");
    const auto count = [](int64_t value) { return static_cast<unsigned long>(value); };
    Paragraph(out, Text(T::ClassRowsUsed, count(data.rowsUsed), {Number(data.rowsUsed)}), "overview");
    if (data.duplicates > 0)
        Paragraph(out, Text(T::ClassDuplicates, count(data.duplicates), {Number(data.duplicates)}), "note");
    // Rows and whole files share one figure: 3 malformed rows and 1 unreadable file are told as 4.
    if (data.rowsSkipped + data.filesSkipped > 0) {
        const int64_t skipped = data.rowsSkipped + data.filesSkipped;
        Paragraph(out, Text(T::ClassSkipped, count(skipped), {Number(skipped)}), "note");
    }
    // The counts above are written before this test, so a page without children still tells what
    // was skipped.
    if (data.children.empty()) {
        Paragraph(out, Text(T::ClassEmpty), "empty");
    } else {
        out += "<section>\n";
        ChildrenSection(out, data);
        out += "</section>\n<section>\n";
        FactsSection(out, data);
        out += "</section>\n<section>\n";
        MissedSection(out, data);
        out += "</section>\n";
    }
    PageEnd(out, Text(T::ClassPrivacy));
    return out;
}
