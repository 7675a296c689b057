// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The program's one way to the user's language. Every text a user sees goes
// through Tr (or TrPlural for a sentence with a count) with its English text,
// which is also the key into the catalogues of po/; English, and any text a
// catalogue lacks, come back unchanged.

// Marks a text in a table for the catalogues without translating it there:
// the table is translated where it is loaded.
#define N_(text) text

// A text of a table with a context: the same English text in two places that
// other languages word differently (a small key and a wide button, a menu
// item and a radio button too narrow for the menu's word).
struct ContextText {
    const char* context;
    const char* text;
};
#define NC_(context, text) ContextText{context, text}

// A sentence of a table with a count, in its English forms for one and for
// many; translated with TrPlural where the count is known.
struct PluralText {
    const char* one;
    const char* many;
};
#define NP_(one, many) PluralText{one, many}

const char* Tr(const char* english);
std::string Tr(const std::string& english);
// The form of `english` (one) or `englishPlural` (many) for the count n, by
// the language's plural rule.
const char* TrPlural(const char* english, const char* englishPlural, unsigned long n);
// The translation of `english` in `context`.
const char* TrIn(const char* context, const char* english);

namespace Translation {

constexpr const char* English = "en";

// The codes of the languages with a catalogue ("de", "pt_BR"), English first.
std::vector<std::string> Languages();

// The language a code or locale name asks for ("de_AT.UTF-8", "pt-BR",
// "uk"): the code of a catalogue, or English when none fits.
std::string Match(const std::string& requested);

// The language of the environment's values, in the order the C library's
// message catalogues use (LANGUAGE, a colon-separated list, then LC_ALL,
// LC_MESSAGES and LANG), except that LANGUAGE counts even when the locale is
// "C". Null or empty values are skipped.
std::string FromEnvironment(const char* language, const char* lcAll, const char* lcMessages, const char* lang);

// The first of a browser's preferred languages that has a catalogue, or
// English when none has (or when English comes first).
std::string FromPreferences(const std::vector<std::string>& preferences);

// Every text `english` stands for in the current language: its translation
// with no context and in each context, or `english` itself when it has none.
std::vector<std::string> Variants(const std::string& english);

// Switches the texts Tr gives; returns the language chosen (English for an
// unknown code). Texts already on the screen stay as they are.
std::string Select(const std::string& requested);
const std::string& Current();

}  // namespace Translation
