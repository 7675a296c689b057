// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The catalogues embedded in the program, generated from po/*.po at build
// time. Entries are sorted by the bytes of their key (the English text).
struct TranslationEntry {
    const char* key;
    const char* const* forms;  // one text, or one per plural form
    int formCount;
};

struct TranslationCatalogue {
    const char* code;  // "de", "pt_BR"
    const TranslationEntry* entries;
    int entryCount;
    int pluralCount;
    int (*plural)(unsigned long n);  // which form a count takes
};

extern const TranslationCatalogue TranslationCatalogues[];
extern const int TranslationCatalogueCount;
