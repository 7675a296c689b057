#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the grown-ups' window in every language into docs/screenshots/:
# with the one child of a new computer (grown-ups-empty-LANG.png), with three
# children (grown-ups-three-LANG.png) and refusing a name whose character the
# fonts lack (grown-ups-refusal-LANG.png). Each language runs on a copy of the
# program in a folder of its own, so no settings of this computer are touched.
#
#   scripts/grown-ups-screenshots.sh PROGRAM
set -euo pipefail

program=$(realpath "$1")
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

script='shot grown-ups-empty
type "Олена"
click "Add"
click "OK"
click "Picture"
type "Zoë"
click "Add"
click "OK"
shot grown-ups-three
type "Anna☺"
click "Add"
shot grown-ups-refusal
click "OK"
click "Close"
'

for lang in en $(grep -v '^#' "$root/po/LINGUAS"); do
    mkdir -p "$work/$lang/shots"
    cp "$program" "$work/$lang/sumbee"
    printf '%s' "$script" | "$work/$lang/sumbee" --grown-ups --headless --script - --shots "$work/$lang/shots" \
        --lang "$lang" >/dev/null
    for shot in empty three refusal; do
        cp "$work/$lang/shots/grown-ups-$shot.png" "$out/grown-ups-$shot-$lang.png"
    done
done
echo "The grown-ups' window's pictures are in $out."
