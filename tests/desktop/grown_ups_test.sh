#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The grown-ups' window in a window under a virtual X server: a name typed on
# the keyboard in Latin-1, Latin Extended-A and Cyrillic letters reaches the
# name field whole (the window's text input) and Add keeps it.
# Usage: grown_ups_test.sh PROGRAM
set -euo pipefail

. "$(dirname "$0")/session_support.sh" "$1"

require_x_tools
start_server
start_program --trace-input --grown-ups --zoom 2
xdotool windowfocus --sync "$window" 2>/dev/null || true

name="Zoë Łucja Олена"
xdotool type --window "$window" "$name"
# Each character arrives as its own text input.
wait_for 300 grep -q "^char $(printf '%d' "'а")\$" "$work/trace" ||
    fail "the last letter of $name did not reach the program: $(cat "$work/trace")"
for letter in ë Ł О; do
    grep -q "^char $(printf '%d' "'$letter")\$" "$work/trace" || fail "$letter did not reach the program"
done

# Add (screen 190, 45 at zoom 2 in a 480 x 640 window), then the message's OK
# and the window's Close, each waited for in the trace.
click_screen() {
    local taken
    taken=$(grep -c "^stylus up $1 $2\$" "$work/trace" || true)
    xdotool mousemove --window "$window" $((2 * $1 + 1)) $((2 * $2 + 1)) click 1
    wait_for 300 output_above "$taken" count_lines "^stylus up $1 $2\$" ||
        fail "the click at $1 $2 did not reach the program"
}
click_screen 190 45
wait_for 300 grep -q "^child 2 [0-9] $name\$" "$work/Schildren.txt" ||
    fail "the list of children does not hold $name: $(cat "$work/Schildren.txt" 2>/dev/null)"
echo "typed on the keyboard, $name was added"
