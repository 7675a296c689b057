#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Extracts every text a user sees into po/sumbee.pot, the template the
# catalogues in po/ are made from: the program's Tr/TrPlural/N_ texts, the web
# page's tr() sentences, the desktop entry and the software-centre metadata.
#
#   scripts/update-pot.sh           rewrites po/sumbee.pot
#   scripts/update-pot.sh --check   fails when po/sumbee.pot is not current, or
#                                   a catalogue is incomplete, fuzzy or broken
#   scripts/update-pot.sh --merge   also brings every po/*.po up to the template
set -eu
cd "$(dirname "$0")/.."

extract() {
    out=$1
    common="--from-code=UTF-8 --sort-by-file --add-location=file --package-name=Sumbee --package-version=1.0
        --msgid-bugs-address=https://github.com/sumbee/sumbee/issues"
    # Sorted file lists and no dates keep the template's bytes the same on
    # every machine.
    find app engine frame platform res ui -name '*.cpp' | LC_ALL=C sort > "$out.files"
    # shellcheck disable=SC2086
    xgettext $common --copyright-holder="The Sumbee developers" --language=C++ --keyword= --keyword=Tr \
        --keyword=N_ --keyword=NC_:1c,2 --keyword=NP_:1,2 --keyword=TrIn:1c,2 --keyword=TrPlural:1,2 --add-comments=TRANSLATORS: --files-from="$out.files" --output="$out"
    # shellcheck disable=SC2086
    xgettext $common --copyright-holder="The Sumbee developers" --language=JavaScript --keyword= --keyword=tr \
        --join-existing --output="$out" web/page.js web/grown-ups.js
    # shellcheck disable=SC2086
    xgettext $common --copyright-holder="The Sumbee developers" --join-existing --output="$out" \
        packaging/sumbee.desktop packaging/io.github.sumbee.sumbee.metainfo.xml
    rm -f "$out.files"
    sed -i -e '/^"POT-Creation-Date:/d' -e 's/^# SOME DESCRIPTIVE TITLE\./# Texts of Sumbee, an arithmetic trainer for young children./' \
        -e 's/^# Copyright (C) YEAR/# Copyright (C) 2026/' \
        -e 's/^# This file is distributed under the same license as the Sumbee package\./# This file is distributed under the same licence as Sumbee (GPL-3.0-or-later)./' \
        -e '/^# FIRST AUTHOR/d' "$out"
}

case "${1:-}" in
--check)
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    extract "$tmp/sumbee.pot"
    if ! diff -u po/sumbee.pot "$tmp/sumbee.pot"; then
        echo "po/sumbee.pot is not current: run scripts/update-pot.sh and update the catalogues" >&2
        exit 1
    fi
    status=0
    for po in po/*.po; do
        # msgfmt checks the formats and the header; its statistics name any
        # untranslated or fuzzy message.
        if ! stats=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1); then
            echo "$po: $stats" >&2
            status=1
            continue
        fi
        echo "$po: $stats"
        case "$stats" in
        *untranslated* | *fuzzy*) echo "$po is not complete" >&2; status=1 ;;
        esac
        # Every message of the template is in the catalogue.
        missing=$(msgcmp --use-untranslated "$po" po/sumbee.pot 2>&1) || {
            echo "$po: $missing" >&2
            status=1
        }
    done
    exit $status
    ;;
--merge)
    extract po/sumbee.pot
    for po in po/*.po; do
        msgmerge --quiet --update --backup=none --no-fuzzy-matching "$po" po/sumbee.pot
    done
    ;;
"")
    extract po/sumbee.pot
    ;;
*)
    echo "usage: $0 [--check | --merge]" >&2
    exit 2
    ;;
esac
