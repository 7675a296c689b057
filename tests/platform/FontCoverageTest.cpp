// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every character of every catalogue the program draws has a glyph in each
// font the program draws with, and lies in the ranges the web version's
// fonts keep.

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <map>
#include <vector>
#include <string>

#include "platform/gfx/Font.h"
#include "platform/system/TranslationTables.h"
#include "tests/platform/HeadlessTest.h"

namespace {

// The code points of UTF-8 text (the catalogues are checked to be UTF-8 by
// msgfmt; a stray byte comes out as itself and fails the range check).
std::vector<char32_t> CodePoints(const std::string& text)
{
    std::vector<char32_t> out;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t ch = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length && at + i < text.size(); ++i)
            ch = (ch << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        out.push_back(ch);
        at += length;
    }
    return out;
}

// The parents' report is a page the browser draws with its own fonts, so its
// texts (under their own context) are not the program's to cover.
bool DrawnByTheBrowser(const char* key) { return std::string(key).rfind("parents' report\x04", 0) == 0; }

// Every character of every text the program draws from every catalogue, with
// one text that holds it, for the message.
std::map<char32_t, std::string> CatalogueCharacters()
{
    std::map<char32_t, std::string> characters;
    for (int c = 0; c < TranslationCatalogueCount; ++c) {
        const TranslationCatalogue& catalogue = TranslationCatalogues[c];
        for (int e = 0; e < catalogue.entryCount; ++e) {
            if (DrawnByTheBrowser(catalogue.entries[e].key))
                continue;
            for (int f = 0; f < catalogue.entries[e].formCount; ++f) {
                const std::string text = catalogue.entries[e].forms[f];
                for (char32_t ch : CodePoints(text))
                    characters.emplace(ch, std::string(catalogue.code) + ": \"" + text + "\"");
            }
        }
    }
    return characters;
}

bool InWebFontRanges(char32_t ch)
{
    return (ch >= 0x20 && ch <= 0x7E) || ch == '\n' || (ch >= 0xA0 && ch <= 0x17F) || (ch >= 0x400 && ch <= 0x4FF) ||
           (ch >= 0x2000 && ch <= 0x206F);
}

class FontCoverageTest : public HeadlessTest {};

TEST_F(FontCoverageTest, TheProgramsFontsHaveEveryCharacterOfEveryCatalogue)
{
    const auto characters = CatalogueCharacters();
    ASSERT_GT(characters.size(), 100u);  // Latin letters, accents and Cyrillic
    const struct {
        const char* face;
        int weight;
    } fonts[] = {{"Arial", FontWeight::Normal}, {"Arial", FontWeight::Bold}, {"System", FontWeight::Normal},
                 {"Tahoma", FontWeight::Normal}};
    for (const auto& f : fonts) {
        CFont font;
        ASSERT_TRUE(font.CreateFont(13, 0, 0, 0, f.weight, false, false, false, 0, 0, 0, 0, PitchFamilySwiss, f.face));
        auto* handle = static_cast<TTF_Font*>(font.Handle());
        ASSERT_NE(handle, nullptr) << f.face;
        for (const auto& [ch, text] : characters) {
            if (ch == '\n')
                continue;
            EXPECT_TRUE(TTF_GlyphIsProvided32(handle, ch))
                << f.face << " " << f.weight << " has no U+" << std::hex << uint32_t(ch) << " of " << text;
        }
    }
}

TEST_F(FontCoverageTest, EveryCharacterIsInTheWebFontsRanges)
{
    for (const auto& [ch, text] : CatalogueCharacters())
        EXPECT_TRUE(InWebFontRanges(ch)) << "U+" << std::hex << uint32_t(ch) << " of " << text;
}

}  // namespace
