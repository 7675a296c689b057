/*
 * SPDX-FileCopyrightText: 2026 The Sumbee developers
 * SPDX-License-Identifier: GPL-3.0-or-later
 *
 * HarfBuzz for the web program, which shapes short Latin and Cyrillic lines
 * in TrueType fonts through FreeType. What such text never reaches is left
 * out. Kept on purpose, because they move glyphs in these fonts: the 'kern'
 * table and the fallback kerning (HB_NO_LEGACY would drop them and kern
 * "Vi" and "Yo" otherwise than the desktop), hinted advances, and the rarely
 * used layout lookups.
 *
 * SUMBEE_DEFAULT_SHAPER_ONLY is the web build's own (scripts/build-web-deps.sh
 * adds it to HarfBuzz's choice of shaper): every script gets the default
 * shaper, the one Latin, Greek and Cyrillic get anyway, and the shapers of
 * Arabic, Indic, Southeast Asian and Korean text (whose letters the fonts'
 * cut-down copies do not hold) stay out of the program.
 */
#define SUMBEE_DEFAULT_SHAPER_ONLY
#define HB_DISABLE_DEPRECATED
#define HB_NDEBUG
#define HB_NO_AAT
#define HB_NO_ATEXIT
#define HB_NO_BITMAP
#define HB_NO_BORING_EXPANSION
#define HB_NO_BUFFER_MESSAGE
#define HB_NO_BUFFER_SERIALIZE
#define HB_NO_BUFFER_VERIFY
#define HB_NO_CFF
#define HB_NO_COLOR
#define HB_NO_DRAW
#define HB_NO_ERRNO
#define HB_NO_FACE_COLLECT_UNICODES
#define HB_NO_GETENV
#define HB_NO_LAYOUT_COLLECT_GLYPHS
#define HB_NO_LAYOUT_FEATURE_PARAMS
#define HB_NO_LAYOUT_UNUSED
#define HB_NO_MATH
#define HB_NO_META
#define HB_NO_MMAP
#define HB_NO_NAME
#define HB_NO_OPEN
#define HB_NO_OT_FONT_GLYPH_NAMES
#define HB_NO_OT_SHAPE_FRACTIONS
#define HB_NO_OT_SHAPER_ARABIC_FALLBACK
#define HB_NO_OT_SHAPER_HEBREW_FALLBACK
#define HB_NO_OT_SHAPER_MYANMAR_ZAWGYI
#define HB_NO_OT_SHAPER_THAI_FALLBACK
#define HB_NO_OT_SHAPER_VOWEL_CONSTRAINTS
#define HB_NO_SETLOCALE
#define HB_NO_STYLE
#define HB_NO_SUBSET_LAYOUT
#define HB_NO_VERTICAL
#define HB_NO_VAR
