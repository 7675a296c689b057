// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/Translation.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/system/TranslationTables.h"

namespace {

// Picks the catalogue that best fits a requested language and looks English texts up in it. Select
// sets the current catalogue and the code that Current reports; while no catalogue is set, lookups
// give the English text back. Requests and catalogue codes are split into language and region the
// same way, so that locale names and short codes compare alike. FromEnvironment and
// FromPreferences only choose a code: the texts change when Select is called.
const TranslationCatalogue* current = nullptr;

// A static inside the function is built on first use, so the code is ready even for a caller that
// runs during static initialization.
std::string& CurrentCode()
{
    static std::string code = Translation::English;
    return code;
}

const TranslationEntry* Find(const char* english)
{
    if (!current || !english || !*english)
        return nullptr;
    const TranslationEntry* begin = current->entries;
    const TranslationEntry* end = begin + current->entryCount;
    const auto before = [](const TranslationEntry& entry, const char* key) { return std::strcmp(entry.key, key) < 0; };
    // The search gives the first key not below the text, which may be another key or the end,
    // hence the test for equality. It works only while the table is sorted in strcmp order.
    const TranslationEntry* found = std::lower_bound(begin, end, english, before);
    return found != end && std::strcmp(found->key, english) == 0 ? found : nullptr;
}

std::string Lower(std::string text)
{
    // The cast matters where char is signed: tolower is undefined for the negative values that
    // bytes above 0x7F would give.
    for (char& ch : text)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// "de_AT.UTF-8@euro" and "pt-BR" to ("de", "at") and ("pt", "br").
void Split(const std::string& requested, std::string& language, std::string& region)
{
    std::string name = requested.substr(0, requested.find_first_of(".@"));
    std::replace(name.begin(), name.end(), '-', '_');
    const size_t cut = name.find('_');
    language = Lower(name.substr(0, cut));
    region = cut == std::string::npos ? "" : Lower(name.substr(cut + 1));
}

const TranslationCatalogue* CatalogueFor(const std::string& requested)
{
    std::string language, region;
    Split(requested, language, region);
    if (language.empty())
        return nullptr;
    // The fallback when no region matches: the first catalogue of the language, unless one without
    // a region turns up. With "pt_BR" and "pt" in the table, "pt_PT" gets "pt" in whichever order
    // they stand.
    const TranslationCatalogue* sameLanguage = nullptr;
    for (int index = 0; index < TranslationCatalogueCount; ++index) {
        const TranslationCatalogue& catalogue = TranslationCatalogues[index];
        std::string codeLanguage, codeRegion;
        Split(catalogue.code, codeLanguage, codeRegion);
        if (codeLanguage != language)
            continue;
        if (codeRegion == region)
            return &catalogue;
        // Another country's form of the language is nearer than English.
        if (!sameLanguage || codeRegion.empty())
            sameLanguage = &catalogue;
    }
    return sameLanguage;
}

// "c" and "posix" are the locale names for untranslated text. Counting them as English lets them
// end a search through preferences instead of being skipped as unknown.
bool IsEnglish(const std::string& requested)
{
    std::string language, region;
    Split(requested, language, region);
    return language == "en" || language == "c" || language == "posix";
}

}  // namespace

const char* TrIn(const char* context, const char* english)
{
    if (!context)
        return Tr(english);
    // `english` must not be null here, as it is appended to a string. On a miss the bare text
    // comes back, without the context.
    const std::string key = std::string(context) + '\x04' + english;
    const TranslationEntry* entry = Find(key.c_str());
    return entry ? entry->forms[0] : english;
}

const char* Tr(const char* english)
{
    const TranslationEntry* entry = Find(english);
    return entry ? entry->forms[0] : english;
}

// Tr may hand back the argument's own buffer, so the result is copied into a string of its own.
std::string Tr(const std::string& english) { return Tr(english.c_str()); }

const char* TrPlural(const char* english, const char* englishPlural, unsigned long n)
{
    const TranslationEntry* entry = Find(english);
    if (!entry)
        return n == 1 ? english : englishPlural;
    // A found entry implies that `current` is set. A form outside the entry's range falls back to
    // the first one.
    const int form = current->plural(n);
    return entry->forms[form >= 0 && form < entry->formCount ? form : 0];
}

namespace Translation {

std::vector<std::string> Languages()
{
    std::vector<std::string> codes{English};
    for (int index = 0; index < TranslationCatalogueCount; ++index)
        codes.emplace_back(TranslationCatalogues[index].code);
    return codes;
}

std::vector<std::string> Variants(const std::string& english)
{
    std::vector<std::string> variants;
    if (current && !english.empty()) {
        // A key with a context is the context, byte 4, then the English text.
        const std::string suffix = '\x04' + english;
        // The context comes first in a key, so entries that share an English text are scattered
        // through the sorted table and all of it is scanned.
        for (int index = 0; index < current->entryCount; ++index) {
            const std::string key = current->entries[index].key;
            const bool inContext = key.size() > suffix.size() &&
                                   key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0;
            if (key == english || inContext)
                variants.emplace_back(current->entries[index].forms[0]);
        }
    }
    if (variants.empty())
        variants.push_back(english);
    return variants;
}

std::string Match(const std::string& requested)
{
    const TranslationCatalogue* catalogue = CatalogueFor(requested);
    return catalogue ? catalogue->code : English;
}

std::string FromEnvironment(const char* language, const char* lcAll, const char* lcMessages, const char* lang)
{
    if (language && *language) {
        const std::string list = language;
        size_t start = 0;
        while (start <= list.size()) {
            size_t end = list.find(':', start);
            if (end == std::string::npos)
                end = list.size();
            const std::string entry = list.substr(start, end - start);
            // Match would turn an unknown language into English, so such an entry is passed over
            // first: "xx:de" gives "de" when only German has a catalogue.
            if (!entry.empty() && (IsEnglish(entry) || CatalogueFor(entry)))
                return Match(entry);
            // After the last entry this is one past the size, which ends the loop.
            start = end + 1;
        }
    }
    // Unlike in the list above, the first value that is set decides, even if no catalogue fits it.
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value && *value)
            return Match(value);
    }
    return English;
}

std::string FromPreferences(const std::vector<std::string>& preferences)
{
    for (const std::string& preference : preferences) {
        if (IsEnglish(preference) || CatalogueFor(preference))
            return Match(preference);
    }
    return English;
}

std::string Select(const std::string& requested)
{
    current = CatalogueFor(requested);
    CurrentCode() = current ? current->code : English;
    return CurrentCode();
}

// The reference stays valid, but its text changes with the next Select.
const std::string& Current() { return CurrentCode(); }

}  // namespace Translation
