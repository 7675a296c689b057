#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop window under a virtual X server: it opens at zoom 2 (the
# largest that fits the server's screen), a mouse click at window pixel
# (201, 401) reaches the program as a tap at screen pixel (100, 200), no
# OpenGL library is loaded, the idle program uses under 1% of a core over
# 10 seconds, and it ends cleanly when asked to quit. Fullscreen, the screen
# is letterboxed in the middle of the display and clicks are mapped back, as
# they are in a window its user resized.
# Usage: window_test.sh PROGRAM
set -euo pipefail

. "$(dirname "$0")/session_support.sh" "$1"
require_x_tools

start_server

# Starts the program with the given options and sets `window` to its window.
start() {
    start_program --trace-input "$@"
    geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
    echo "window $window is $geometry"
}

# Clicks at window pixel ($1, $2) and expects a tap at screen pixel $3 (as "X Y").
expect_tap() {
    local taps
    taps=$(grep -c '^stylus up' "$work/trace" || true)
    xdotool mousemove --window "$window" "$1" "$2" click 1
    wait_for 50 test "$(grep -c '^stylus up' "$work/trace")" -gt "$taps" ||
        fail "the click at ($1, $2) did not arrive; input seen: $(cat "$work/trace")"
    [ "$(grep '^stylus down' "$work/trace" | tail -n 1)" = "stylus down $3" ] ||
        fail "the press at ($1, $2) arrived as: $(grep 'stylus down' "$work/trace" | tail -n 1)"
    [ "$(grep '^stylus up' "$work/trace" | tail -n 1)" = "stylus up $3" ] ||
        fail "the release at ($1, $2) arrived as: $(grep 'stylus up' "$work/trace" | tail -n 1)"
    echo "the click at ($1, $2) arrived as a tap at (${3/ /, })"
}

stop() {
    kill -TERM "$program"
    wait_for 100 ended || fail "the program did not end when asked to quit"
    local status=0
    wait "$program" || status=$?
    program=
    [ "$status" -eq 0 ] || fail "the program ended with exit code $status"
}

start
[ "$geometry" = "480x640" ] || fail "the window is $geometry, not 480x640 (zoom 2)"
expect_tap 201 401 "100 200"

if grep -Eq '/(libGL|libGLX|libEGL|libOpenGL)[^/]*\.so|_dri\.so' "/proc/$program/maps"; then
    fail "an OpenGL library is loaded: $(grep -Eo '/[^ ]*(GL|EGL|dri)[^ ]*\.so[^ ]*' "/proc/$program/maps" | sort -u)"
fi

# User plus system time in clock ticks; the command name may hold spaces.
cpu_ticks() { sed 's/.*) //' "/proc/$program/stat" | awk '{ print $12 + $13 }'; }
sleep 1
before=$(cpu_ticks)
sleep 10
after=$(cpu_ticks)
per_second=$(getconf CLK_TCK)
used=$((after - before))
echo "idle for 10 s: $used of $((per_second * 10)) clock ticks"
# Under 1% of one core over 10 s: under a tenth of a second.
[ $((used * 10)) -lt "$per_second" ] || fail "the idle program used $used clock ticks in 10 s (1% is $((per_second / 10)))"

stop

# Fullscreen on the 800 x 720 screen: zoom 2 again, 160 pixels of bar left
# and right, 40 above and below. A click on a bar is no tap. The points are
# on the board's empty area, where a tap changes nothing.
start --fullscreen
[ "$geometry" = "800x720" ] || fail "the fullscreen window is $geometry, not 800x720"
expect_tap 361 441 "100 200"
expect_tap 160 240 "0 100"
xdotool mousemove --window "$window" 100 300 click 1 mousemove --window "$window" 700 700 click 1
expect_tap 639 241 "239 100"
[ "$(grep -c '^stylus down' "$work/trace")" -eq 3 ] || fail "clicks on the bars arrived: $(cat "$work/trace")"
stop

# A window resized by its user: started at zoom 1, made 700 x 700, it shows
# the screen at zoom 2 in the middle (110 pixels of bar left and right, 30
# above and below), and clicks are mapped back.
start --zoom 1
[ "$geometry" = "240x320" ] || fail "the zoom 1 window is $geometry, not 240x320"
# Moved to the corner first, so that the whole window is on the 800 x 720 screen.
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 700 700
sleep 0.5
expect_tap $((110 + 201)) $((30 + 401)) "100 200"
expect_tap $((110 + 479)) $((30 + 639)) "239 319"
stop
echo "PASSED"
