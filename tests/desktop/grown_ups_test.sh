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
letters=(Z o ë " " Ł u c j a " " О л е н а)
# xdotool types a letter the keyboard map lacks by mapping it to a spare key
# for the moment; a letter typed while the previous one's mapping is being
# undone can be lost. So the letters go one at a time, each waited for in the
# trace, where each arrives as its own text input, and a lost one is typed
# again.
arrived() { count_lines "^char $(printf '%d' "'$1")\$"; }
for letter in "${letters[@]}"; do
    before=$(arrived "$letter")
    for try in 1 2 3; do
        xdotool type --window "$window" "$letter"
        if wait_for 30 output_above "$before" arrived "$letter"; then
            break
        fi
        [ "$try" -lt 3 ] || fail "$letter did not reach the program: $(cat "$work/trace")"
    done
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
