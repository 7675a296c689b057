# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the desktop tests: a folder of the test's own with a copy of the
# program (so that the settings file it keeps beside itself stays there),
# cleanup of the program and the X server however the test ends, and a
# virtual X server of 800 x 720 (zoom 2, 480 x 640, fits with room for a
# title bar; zoom 3 does not).
# Usage: . session_support.sh PROGRAM

# X clients look for a display's abstract socket first. An X server that
# sees another /tmp (in a container beside this one) can hold the abstract
# socket of a display number that looks free here, and clients of either side
# may then reach the other's server. Where it can (as root), a test runs in a
# network namespace of its own, where abstract sockets are private.
if [ -z "${SUMBEE_TEST_OWN_NETWORK:-}" ] && [ "$(id -u)" -eq 0 ] && unshare -n true 2>/dev/null; then
    SUMBEE_TEST_OWN_NETWORK=1 exec unshare -n "$BASH" "$0" "$@"
fi

skip() {
    echo "SKIPPED: $*"
    exit 77
}
fail() {
    echo "FAILED: $*"
    [ -s "$work/errors" ] && sed 's/^/  program: /' "$work/errors"
    [ -s "$work/trace" ] && sed 's/^/  trace: /' "$work/trace"
    [ -s "$work/server-errors" ] && sed 's/^/  X server: /' "$work/server-errors"
    if [ -n "$server" ] && ! kill -0 "$server" 2>/dev/null; then
        local ended=0
        wait "$server" 2>/dev/null || ended=$?
        echo "  X server: it had ended, with status $ended (above 128: killed by signal $((ended - 128)))"
        server=
    fi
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

# Conditions for wait_for that look again each time: the output of the
# command that follows is above $1, or is $1. (An argument such as
# "$(gates)" would be worked out once, before the waiting starts.)
output_above() {
    local least=$1
    shift
    [ "$("$@")" -gt "$least" ]
}
output_is() {
    local wanted=$1
    shift
    [ "$("$@")" = "$wanted" ]
}
# Lines of the program's trace that match $1.
count_lines() { grep -c -- "$1" "$work/trace" || true; }

start_server() {
    : >"$work/display"
    # Without -noreset the server starts over whenever its last client leaves
    # (the readiness check below is one), and a client that connects in that
    # moment is turned away: under load, now and then, the program or xdotool.
    Xvfb -displayfd 3 -noreset -screen 0 800x720x24 -nolisten tcp 3>"$work/display" 2>"$work/server-errors" &
    server=$!
    wait_for 100 test -s "$work/display" || skip "Xvfb did not start: $(cat "$work/server-errors")"
    export DISPLAY=":$(cat "$work/display")"
    unset WAYLAND_DISPLAY SDL_VIDEODRIVER
    # Ready when a client gets in.
    wait_for 300 xdotool getmouselocation >/dev/null 2>&1 ||
        fail "the X server $DISPLAY takes no clients: $(cat "$work/server-errors")"
}

# Starts the program with the options given, its output in $work/trace and
# its errors in $work/errors, and waits for its window: sets `program` and
# `window`.
start_program() {
    : >"$work/trace"
    SUMBEE_BENCH_FIRST_FRAME=${SUMBEE_BENCH_FIRST_FRAME:-1} "$host" "$@" >"$work/trace" 2>"$work/errors" &
    program=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Sumbee$' | head -n 1) ||
        fail "no window named Sumbee appeared; the program said: $(cat "$work/errors"); the X server said: $(cat "$work/server-errors")"
    # The window shows a moment before the program is ready for input; on a
    # busy machine a click in that moment is lost. The first frame on the
    # screen (written in the trace) says it is ready.
    wait_for 300 grep -q '^first frame' "$work/trace" || fail "the program showed no first frame"
}

# Ended, or ended and not yet collected.
ended() { [ ! -e "/proc/$program" ] || [ "$(sed 's/.*) //' "/proc/$program/stat" 2>/dev/null | cut -d ' ' -f 1)" = Z ]; }
