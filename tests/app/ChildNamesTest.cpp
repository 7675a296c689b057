// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules for a child's name, the case folding that makes names unique,
// and the set of characters, which must be the one the web's font cutter
// keeps.

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <clocale>
#include <cwctype>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "app/ChildNames.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/gfx/Font.h"
#include "platform/shell/Shell.h"
#include "platform/system/Text.h"
#include "platform/system/Translation.h"

namespace {

using Problem = NameCheck::Problem;

TEST(ChildNamesTest, NamesFollowTheRules)
{
    struct Case {
        const char* typed;
        std::vector<std::string> others;
        Problem problem;
        const char* name;       // the name kept, for a name taken
        char32_t character;     // the refused character
    };
    std::string twentyCyrillic;
    for (int i = 0; i < 20; ++i)
        twentyCyrillic += i % 2 == 0 ? "Ж" : "ж";
    const Case cases[] = {
        {"Anna", {}, Problem::None, "Anna", 0},
        {"  Anna Maria \t", {}, Problem::None, "Anna Maria", 0},
        {"\xC2\xA0Zoé\xC2\xA0", {}, Problem::None, "Zoé", 0},  // no-break spaces trimmed
        {"", {}, Problem::Empty, "", 0},
        {" \t ", {}, Problem::Empty, "", 0},
        {"Abcdefghijklmnopqrst", {}, Problem::None, "Abcdefghijklmnopqrst", 0},
        {"Abcdefghijklmnopqrstu", {}, Problem::TooLong, "", 0},
        {"  Abcdefghijklmnopqrst  ", {}, Problem::None, "Abcdefghijklmnopqrst", 0},
        {"Bob€", {}, Problem::Character, "", 0x20AC},
        {"Ann\ta", {}, Problem::Character, "", '\t'},
        {"Ann\na", {}, Problem::Character, "", '\n'},
        {"Mia😀", {}, Problem::Character, "", 0x1F600},
        {"Li\xC2\xA0Na", {}, Problem::Character, "", 0xA0},  // looks like a space, is not one
        {"Jo\xFF", {}, Problem::Character, "", 0xFFFD},      // not UTF-8
        {"Łucja", {"łucja"}, Problem::Taken, "Łucja", 0},
        {"ANNA", {"Bob", "anna"}, Problem::Taken, "ANNA", 0},
        {"ЖЕНЯ", {"женя"}, Problem::Taken, "ЖЕНЯ", 0},
        {"Ґанна", {"ґанна"}, Problem::Taken, "Ґанна", 0},
        {"ÉLODIE", {"élodie"}, Problem::Taken, "ÉLODIE", 0},
        {"Anna", {"Annа"}, Problem::None, "Anna", 0},  // the other ends in a Cyrillic а
        {"Strauß", {"STRAUSS"}, Problem::None, "Strauß", 0},
        {"O’Neil – «Jo»", {}, Problem::None, "O’Neil – «Jo»", 0},
    };
    for (const Case& c : cases) {
        const NameCheck check = CheckChildName(c.typed, c.others);
        EXPECT_EQ(check.problem, c.problem) << c.typed;
        if (c.problem == Problem::None || c.problem == Problem::Taken) {
            EXPECT_EQ(check.name, c.name) << c.typed;
        }
        if (c.problem == Problem::Character) {
            EXPECT_EQ(uint32_t(check.character), uint32_t(c.character)) << c.typed;
        }
        EXPECT_EQ(NameProblemSentence(check).empty(), c.problem == Problem::None) << c.typed;
    }
    // Twenty Cyrillic letters are forty bytes and still fit.
    EXPECT_EQ(CheckChildName(twentyCyrillic, {}).problem, Problem::None);
    EXPECT_EQ(CheckChildName(twentyCyrillic + "ж", {}).problem, Problem::TooLong);
}

TEST(ChildNamesTest, SentencesNameWhatIsWrong)
{
    EXPECT_EQ(NameProblemSentence(CheckChildName("Bob€", {})),
              "Sumbee cannot show the character € (U+20AC), so a name cannot hold it.");
    EXPECT_EQ(NameProblemSentence(CheckChildName("a\tb", {})),
              "Sumbee cannot show the character U+0009, so a name cannot hold it.");
    EXPECT_EQ(NameProblemSentence(CheckChildName(" ANNA", {"anna"})), "Another child is already called ANNA.");
    EXPECT_EQ(NameProblemSentence(CheckChildName(std::string(21, 'a'), {})), "A name has at most 20 letters.");
}

// The fold agrees with the C library's lower case for every character a name
// may hold, but for the long s, which folds to the s it is written for.
TEST(ChildNamesTest, FoldCaseMatchesTheCLibrary)
{
    locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
    if (utf8 == locale_t(0))
        GTEST_SKIP() << "no C.UTF-8 locale to compare with";
    int compared = 0;
    for (const CodePointRange& range : TypedCharacterRanges()) {
        for (char32_t ch = range.first; ch <= range.last; ++ch) {
            const char32_t expected = ch == 0x17F ? U's' : char32_t(towlower_l(wint_t(ch), utf8));
            EXPECT_EQ(uint32_t(FoldCase(ch)), uint32_t(expected)) << "U+" << std::hex << uint32_t(ch);
            ++compared;
        }
    }
    freelocale(utf8);
    EXPECT_GT(compared, 500);
}

// The characters a name may hold are the ones the web's cut fonts keep for
// typing: the script's TYPED_RANGES and TYPOGRAPHY.
TEST(ChildNamesTest, TheSetIsTheFontCuttersOwn)
{
    std::ifstream in(std::string(SUMBEE_SOURCE_DIR) + "/scripts/subset-fonts.py");
    const std::string script{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::smatch block;
    ASSERT_TRUE(std::regex_search(script, block, std::regex(R"(TYPED_RANGES = \(([^]*?)\n\))")));
    std::set<uint32_t> fromScript;
    const std::string ranges = block[1];
    const std::regex pair(R"(\((0x[0-9A-Fa-f]+), (0x[0-9A-Fa-f]+)\))");
    for (auto it = std::sregex_iterator(ranges.begin(), ranges.end(), pair); it != std::sregex_iterator(); ++it) {
        for (uint32_t ch = std::stoul((*it)[1], nullptr, 16); ch <= std::stoul((*it)[2], nullptr, 16); ++ch)
            fromScript.insert(ch);
    }
    std::smatch typography;
    ASSERT_TRUE(std::regex_search(script, typography, std::regex(R"re(TYPOGRAPHY = "((\\u[0-9A-Fa-f]{4})+)")re")));
    const std::string escapes = typography[1];
    for (size_t at = 0; at + 6 <= escapes.size(); at += 6)
        fromScript.insert(std::stoul(escapes.substr(at + 2, 4), nullptr, 16));
    std::set<uint32_t> fromProgram;
    for (const CodePointRange& range : TypedCharacterRanges()) {
        for (char32_t ch = range.first; ch <= range.last; ++ch)
            fromProgram.insert(ch);
    }
    EXPECT_EQ(fromProgram, fromScript);
    EXPECT_GT(fromScript.size(), 500u);
}

}  // namespace

namespace {

// Every character a name may hold has a glyph in each font the program
// draws names with, so a name never shows as empty boxes.
class ChildNameFontTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUpShell();
        SetBackend(&backend);
    }
    void TearDown() override { SetBackend(nullptr); }

    CHeadlessBackend backend;
};

TEST_F(ChildNameFontTest, TheFontsHaveEveryNameCharacter)
{
    for (const int weight : {FontWeight::Normal, FontWeight::Bold}) {
        CFont font;
        ASSERT_TRUE(font.CreateFont(13, 0, 0, 0, weight, false, false, false, 0, 0, 0, 0, PitchFamilySwiss, "Arial"));
        auto* handle = static_cast<TTF_Font*>(font.Handle());
        ASSERT_NE(handle, nullptr);
        std::string missing;
        for (const CodePointRange& range : TypedCharacterRanges()) {
            for (char32_t ch = range.first; ch <= range.last; ++ch) {
                if (IsNameCharacter(ch) && !TTF_GlyphIsProvided32(handle, ch))
                    missing += FormatText(" U+%04X", unsigned(ch));
            }
        }
        EXPECT_EQ(missing, "") << "weight " << weight;
    }
}

}  // namespace
