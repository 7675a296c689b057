#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Devices that accept and never answer. An X display that takes the
# connection and never replies: the program says so within seconds and ends
# with code 3, a quit signal ends it at once, and while it waits it keeps no
# lock, so a run in the same folder starts. A sound device that never opens
# (SDL's file driver writing into a FIFO nobody reads): the board goes on
# taking taps, and SIGTERM ends the program within two seconds with its
# settings written.
# Usage: stuck_test.sh PROGRAM
set -euo pipefail

. "$(dirname "$0")/session_support.sh" "$1"
command -v python3 >/dev/null || skip "python3 is not installed"
settings=$work/Sconf.dat

collect() {
    wait_for "$1" ended || fail "the program did not end ($2)"
    status=0
    wait "$program" || status=$?
    program=
}
bytes() { od -An -tx1 "$settings" | tr -s ' ' | sed 's/^ //'; }

# The silent display listens on an abstract socket, which leaves nothing in
# the file system, under a display number nothing else uses. It takes every
# connection, says "accepted" for each, and never writes a byte.
python3 - "$work/silent-display" <<'PY' >"$work/silent" 2>&1 &
import os, socket, sys, time
for number in range(4200, 4300):
    name = "/tmp/.X11-unix/X%d" % number
    if os.path.exists(name):
        continue
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        listener.bind("\0" + name)
    except OSError:
        listener.close()
        continue
    break
listener.listen(8)
with open(sys.argv[1], "w") as out:
    out.write(":%d\n" % number)
held = []
while True:
    connection, _ = listener.accept()
    held.append(connection)
    print("accepted", flush=True)
PY
server=$!
wait_for 100 test -s "$work/silent-display" || fail "the silent display did not start: $(cat "$work/silent")"
silent=$(cat "$work/silent-display")
connections() { grep -c '^accepted' "$work/silent" || true; }

begun=$SECONDS
DISPLAY=$silent WAYLAND_DISPLAY= SDL_VIDEODRIVER= "$host" 2>"$work/errors" &
program=$!
wait_for 100 output_above 0 connections || fail "the program did not reach the silent display"
# While it waits for the display, a scripted run in the same folder starts.
printf 'quit\n' | "$host" --headless --script - --shots "$work" >"$work/beside" 2>&1 ||
    fail "a run beside the one waiting for its display ended with exit code $?: $(cat "$work/beside")"
collect 150 "with a silent display"
[ "$status" -eq 3 ] || fail "with a silent display the program ended with exit code $status, not 3"
[ $((SECONDS - begun)) -le 10 ] || fail "the silent display held the program for $((SECONDS - begun)) s"
grep -q "does not answer" "$work/errors" || fail "with a silent display the program said: $(cat "$work/errors")"
echo "a silent display: $(cat "$work/errors")"

# A quit signal while it waits ends it at once.
DISPLAY=$silent WAYLAND_DISPLAY= SDL_VIDEODRIVER= "$host" 2>"$work/errors" &
program=$!
wait_for 100 output_above 1 connections || fail "the program did not reach the silent display again"
kill -TERM "$program"
collect 20 "after SIGTERM while it waited for its display"
echo "SIGTERM ended the wait for a silent display with exit code $status"
kill "$server" 2>/dev/null || true
wait "$server" 2>/dev/null || true
server=

require_x_tools
start_server
mkfifo "$work/sound"
# Count practice at Level2 with sound on; the reserved bytes show the
# shut-down's write.
printf 'X16211YZ' >"$settings"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound start_program --zoom 2 --trace-input

# Screen pixel (x, y) at zoom 2; each click waits until the program took it.
click_screen() {
    local taken
    taken=$(count_lines "^stylus up $1 $2\$")
    xdotool mousemove --window "$window" $((2 * $1 + 1)) $((2 * $2 + 1)) click 1
    wait_for 100 output_above "$taken" count_lines "^stylus up $1 $2\$" ||
        fail "the click at $1 $2 was not taken within 10 s"
}
# An answer on the Count keypad (the 3, then OK) asks for a sound; the taps
# after it are still taken.
click_screen 117 236
click_screen 213 273
click_screen 117 236
click_screen 213 273
click_screen 117 236
grep -q '^sound 15[67] not played' "$work/trace" || fail "no sound was asked for: $(cat "$work/trace")"
echo "with a sound device that never opens the board took every tap"

begun=$(date +%s%N)
kill -TERM "$program"
collect 30 "after SIGTERM with a sound device that never opens"
took=$((($(date +%s%N) - begun) / 1000000))
[ "$took" -le 2000 ] || fail "SIGTERM took $took ms to end the program"
[ "$(bytes)" = "00 31 36 32 31 31 00 00" ] || fail "SIGTERM did not save the settings: $(bytes)"
echo "SIGTERM ended the program in $took ms with its settings written (exit code $status)"
echo "PASSED"
