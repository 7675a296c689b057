#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The pictures of "Who is practising?" in docs/screenshots: the picker of a
# family of four in English and in every language of po/LINGUAS
# (picker-en.png, picker-de.png, ...), and a board with the child's picture on
# the navigation bar (board-child.png). The program is copied into a folder
# of its own, so the children and their files are made there and nowhere else.
#
#   scripts/picker-screenshots.sh build-test/sumbee
set -eu
program=$(realpath "$1")
cd "$(dirname "$0")/.."
out=$(pwd)/docs/screenshots
family=$(mktemp -d)
trap 'rm -rf "$family"' EXIT
cp "$program" "$family/sumbee"
cd "$family"
./sumbee --add-child Anna >/dev/null
./sumbee --add-child Leo >/dev/null
./sumbee --add-child Ганна >/dev/null
mkdir shots
printf 'wait 100\nshot picker\n' >picker.txt
for lang in en $(cat "$out/../../po/LINGUAS"); do
    ./sumbee --headless --lang "$lang" --script picker.txt --shots shots >/dev/null
    mv shots/picker.png "$out/picker-$lang.png"
done
printf 'click "Anna"\nwait 100\nshot board\n' >board.txt
./sumbee --headless --script board.txt --shots shots >/dev/null
mv shots/board.png "$out/board-child.png"
echo "The pictures are in $out."
