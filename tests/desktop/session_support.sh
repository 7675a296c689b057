# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the desktop tests: a folder of the test's own with a copy of the
# program (so that the settings file it keeps beside itself stays there),
# cleanup of the program and the X server however the test ends, and a
# virtual X server of 800 x 720 (zoom 2, 480 x 640, fits with room for a
# title bar; zoom 3 does not).
# Usage: . session_support.sh PROGRAM

skip() {
    echo "SKIPPED: $*"
    exit 77
}
fail() {
    echo "FAILED: $*"
    [ -s "$work/errors" ] && sed 's/^/  program: /' "$work/errors"
    [ -s "$work/trace" ] && sed 's/^/  trace: /' "$work/trace"
    exit 1
}
require_x_tools() {
    command -v Xvfb >/dev/null || skip "Xvfb is not installed (apt-get install xvfb)"
    command -v xdotool >/dev/null || skip "xdotool is not installed (apt-get install xdotool)"
}

work=$(mktemp -d)
cp "$1" "$work/sumbee"
host=$work/sumbee
server=
program=
# The signal that ends a program the test left running.
leftover_signal=TERM
cleanup() {
    [ -n "$program" ] && kill "-$leftover_signal" "$program" 2>/dev/null || true
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Waits up to $1 tenths of a second for the command that follows to succeed.
wait_for() {
    local tenths=$1
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

start_server() {
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 800x720x24 -nolisten tcp 3>"$work/display" 2>"$work/server-errors" &
    server=$!
    wait_for 100 test -s "$work/display" || skip "Xvfb did not start: $(cat "$work/server-errors")"
    export DISPLAY=":$(cat "$work/display")"
    unset WAYLAND_DISPLAY SDL_VIDEODRIVER
}

# Starts the program with the options given, its output in $work/trace and
# its errors in $work/errors, and waits for its window: sets `program` and
# `window`.
start_program() {
    : >"$work/trace"
    "$host" "$@" >"$work/trace" 2>"$work/errors" &
    program=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Sumbee$' | head -n 1) ||
        fail "no window named Sumbee appeared"
}

# Ended, or ended and not yet collected.
ended() { [ ! -e "/proc/$program" ] || [ "$(sed 's/.*) //' "/proc/$program/stat" 2>/dev/null | cut -d ' ' -f 1)" = Z ]; }
