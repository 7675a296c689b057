#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Kiosk mode in a window under a virtual X server: the navigation bar's ok,
# Action > Exit, Ctrl+Q and a window manager's close (WM_DELETE_WINDOW) each
# open the grown-ups' check and the program keeps running; the right answer
# ends it; SIGTERM ends it without asking. Without --kiosk the ok ends the
# program at once. Also the
# headless kiosk run, where a script meets the same check.
# Usage: kiosk_test.sh PROGRAM
set -euo pipefail

. "$(dirname "$0")/session_support.sh" "$1"

# Headless: a window manager's close opens the check, a wrong answer asks
# again, and the answer the transcript shows ends the program.
headless=$(printf 'close\ntype "1"\nkey enter\n' | "$host" --headless --kiosk --script - --shots "$work")
[ "$(grep -c '^gate asks' <<<"$headless")" -eq 2 ] || fail "the headless check did not ask twice: $headless"
grep -qx 'dialog "For Grown-ups" closed 2' <<<"$headless" || fail "the headless check did not close: $headless"
question=$(printf 'close\n' | "$host" --headless --kiosk --clock-start 123456 --script - | sed -n 's/^gate asks //p')
answer=$((${question/ x /*}))
passed=$(printf 'close\ntype "%s"\nkey enter\nshot after\n' "$answer" |
    "$host" --headless --kiosk --clock-start 123456 --script - --shots "$work")
grep -qx 'dialog "For Grown-ups" closed 1' <<<"$passed" || fail "the right answer did not pass: $passed"
[ ! -e "$work/after.png" ] || fail "the script went on after the right answer ended the program"

require_x_tools
command -v python3 >/dev/null || skip "python3 is not installed"

start_server

# What a window manager sends when its close button is pressed: a
# WM_DELETE_WINDOW client message (no window manager runs here to send it).
wm_close() {
    python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]

display = x.XOpenDisplay(None)
window = int(sys.argv[1])
event = ClientMessage()
event.type = 33  # ClientMessage
event.window = window
event.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.format = 32
event.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
event.data[1] = 0  # CurrentTime
x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x.XFlush(display)
x.XCloseDisplay(display)
PY
}

start() {
    start_program --trace-input "$@"
    xdotool windowfocus --sync "$window" 2>/dev/null || true
}

gates() { grep -c '^dialog "For Grown-ups" open' "$work/trace" || true; }
cancels() { grep -c '^dialog "For Grown-ups" closed 2' "$work/trace" || true; }

# Screen pixel (x, y) in the 800 x 720 fullscreen window: zoom 2, 160 pixels
# of bar left and right, 40 above and below.
click_screen() { xdotool mousemove --window "$window" $((160 + 2 * $1 + 1)) $((40 + 2 * $2 + 1)) click 1; }

# The check opened by `$@`, then cancelled: the program goes on.
expect_gate() {
    local before cancelled
    before=$(gates)
    cancelled=$(cancels)
    "$@"
    wait_for 50 test "$(gates)" -gt "$before" || fail "$* did not open the grown-ups' check"
    sleep 0.3
    xdotool key --window "$window" Escape
    # Counted, so that an earlier check's Cancel does not stand for this one's.
    wait_for 50 test "$(cancels)" -gt "$cancelled" ||
        fail "the check opened by $* did not close with Cancel"
    sleep 0.5
    ! ended || fail "the program ended after the check opened by $* was cancelled"
    echo "$* opened the check, Cancel kept the program running"
}

start --kiosk
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "800x720" ] || fail "the kiosk window is $geometry, not 800x720"
expect_gate click_screen 220 13
expect_gate xdotool key --window "$window" ctrl+q
expect_gate wm_close "$window"
menu_exit() {
    click_screen 20 307
    # The menu opens while the tap is handled; a loaded machine takes a while.
    sleep 1
    # Exit is the top item of the Action menu, which opens upwards.
    click_screen 30 167
}
expect_gate menu_exit

# The right answer, read from the trace, ends the program.
before=$(gates)
click_screen 220 13
wait_for 50 test "$(gates)" -gt "$before" || fail "the ok did not open the check again"
question=$(sed -n 's/^gate asks //p' "$work/trace" | tail -n 1)
sleep 0.3
xdotool type --window "$window" "$((${question/ x /*}))"
xdotool key --window "$window" Return
wait_for 100 ended || fail "the right answer to $question did not end the program"
status=0
wait "$program" || status=$?
program=
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "the answer to $question ended the program"

# A signal (the session ending) is no child's doing: it ends the program
# without the check.
start --kiosk
sleep 0.3
kill -TERM "$program"
wait_for 100 ended || fail "in kiosk mode the program did not end on SIGTERM"
wait "$program" || fail "in kiosk mode SIGTERM ended the program with exit code $?"
program=
[ "$(gates)" -eq 0 ] || fail "SIGTERM opened the check"

# Without --kiosk the ok ends the program at once.
start --fullscreen
sleep 0.3
click_screen 220 13
wait_for 100 ended || fail "without --kiosk the ok did not end the program"
wait "$program" || true
program=
[ "$(gates)" -eq 0 ] || fail "without --kiosk the check opened"
echo "PASSED"
