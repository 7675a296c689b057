#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the manual page: it renders without a single warning from man and
# groff (the way lintian runs them), and, given the program, it names every
# option that the program's --help lists. Exits 77 (skipped) without man.
#
#   packaging/check-manpage.sh PAGE [PROGRAM]
set -eu

page=$1
program=${2:-}
fail() { echo "check-manpage: FAIL: $*" >&2; exit 1; }

if ! command -v man >/dev/null; then
    echo "check-manpage: man is not installed (apt-get install man-db); skipped"
    exit 77
fi
[ -f "$page" ] || fail "no manual page at $page"

warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
    fail "man could not render $page: $warnings"
[ -z "$warnings" ] || fail "man and groff warn about $page:
$warnings"

text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null | col -bx)
printf '%s\n' "$text" | grep -q '^NAME' || fail "the rendered page has no NAME section"

if [ -n "$program" ]; then
    options=$("$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
    [ -n "$options" ] || fail "$program --help names no options"
    for option in $options; do
        printf '%s\n' "$text" | grep -qF -- "$option" || fail "the manual page does not mention $option"
    done
fi
echo "check-manpage: $page renders cleanly${program:+ and names every option of --help}"
