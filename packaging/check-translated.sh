#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the desktop entry and the metainfo as the build writes them with
# the translations of po/: both validate, and every language of LINGUAS is
# in both. Exits 77 (skipped) when a validator is not installed.
#
#   packaging/check-translated.sh DESKTOP_FILE METAINFO_FILE LINGUAS
set -eu

desktop=$1
metainfo=$2
linguas=$3
here=$(dirname "$0")
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "check-translated: $tool is missing; skipped"; exit 77; }
done

"$here/check-desktop.sh" "$desktop"
appstreamcli validate --pedantic --no-net "$metainfo"
status=0
while read -r language; do
    [ -n "$language" ] || continue
    grep -q "^GenericName\[$language\]=" "$desktop" ||
        { echo "check-translated: $desktop has no GenericName[$language]" >&2; status=1; }
    grep -q "<summary xml:lang=\"$language\">" "$metainfo" ||
        { echo "check-translated: $metainfo has no summary in $language" >&2; status=1; }
done <"$linguas"
[ "$status" -eq 0 ] && echo "check-translated: every language is in both files"
exit $status
