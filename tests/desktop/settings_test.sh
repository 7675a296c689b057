#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How the desktop program keeps its settings file under a virtual X server:
# a second copy beside a running one says so in one sentence, opens no
# window, exits with code 4 and leaves the file alone; SIGHUP ends the
# program through its shut-down; a mode chosen on the toolbar is in the file
# at once, so SIGKILL just after loses nothing; and when the X server goes
# away the program ends with its settings written.
# Usage: settings_test.sh PROGRAM
set -euo pipefail

. "$(dirname "$0")/session_support.sh" "$1"
require_x_tools
settings=$work/Sconf.dat
# A program left running is killed outright: it must not save on its way out.
leftover_signal=KILL

start_server

windows() { xdotool search --onlyvisible --name '^Sumbee$' 2>/dev/null | wc -l; }

start() { start_program --zoom 2; }

# Waits for the program to end and sets `status` to its exit code.
collect() {
    wait_for 100 ended || fail "the program did not end ($1)"
    status=0
    wait "$program" || status=$?
    program=
}

bytes() { od -An -tx1 "$settings" | tr -s ' ' | sed 's/^ //'; }

# Clicks a toolbar button at screen pixel ($1, 307): window pixels at zoom 2.
click_bar() { xdotool mousemove --window "$window" $(($1 * 2 + 1)) 615 click 1; }

# Sub, Level6, Level2, sound off, backward on, with reserved bytes that only
# shut-down sets to 0 (start-up keeps them as they are).
printf 'X36221YZ' >"$settings"
start
wait_for 20 test "$(bytes)" = "58 33 36 32 32 31 59 5a" || fail "start-up changed the file: $(bytes)"

# A second copy.
status=0
message=$(timeout 20 "$host" --zoom 2 2>&1 >/dev/null) || status=$?
[ "$status" -eq 4 ] || fail "the second copy ended with exit code $status, not 4 ($message)"
[ "$(wc -l <<<"$message")" -eq 1 ] || fail "the second copy said more than one line: $message"
grep -q "already running" <<<"$message" || fail "the second copy said: $message"
[ "$(windows)" -eq 1 ] || fail "the second copy left a window"
[ "$(bytes)" = "58 33 36 32 32 31 59 5a" ] || fail "the second copy changed the file: $(bytes)"
echo "a second copy said: $message"

# SIGHUP runs the shut-down, which writes the reserved bytes as 0.
kill -HUP "$program"
collect "after SIGHUP"
[ "$status" -eq 0 ] || fail "after SIGHUP the program ended with exit code $status"
[ "$(bytes)" = "00 33 36 32 32 31 00 00" ] || fail "SIGHUP did not save the settings: $(bytes)"
echo "SIGHUP saved the settings"

# The Add button's mode is written at once; a SIGKILL keeps it.
start
click_bar 146
wait_for 50 test "$(bytes)" = "00 32 36 32 32 31 00 00" || fail "choosing Add did not reach the file: $(bytes)"
kill -KILL "$program"
collect "after SIGKILL"
[ "$(bytes)" = "00 32 36 32 32 31 00 00" ] || fail "after SIGKILL the file holds $(bytes)"
echo "Add chosen on the toolbar survived SIGKILL"

# A run whose X server goes away ends, with its last change in the file and
# the shut-down's bytes written.
printf 'X26221YZ' >"$settings"
start
click_bar 120
wait_for 50 test "$(bytes | cut -d ' ' -f 2)" = "31" || fail "choosing Count did not reach the file: $(bytes)"
printf 'X16221YZ' >"$settings"
kill "$server"
wait "$server" 2>/dev/null || true
server=
collect "after the X server went away"
[ "$status" -eq 1 ] || fail "without its display the program ended with exit code $status"
[ "$(bytes)" = "00 31 36 32 32 31 00 00" ] || fail "without its display the settings were not saved: $(bytes)"
grep -q "lost its display" "$work/errors" || fail "the program did not say it lost its display"
echo "the settings were saved when the X server went away"
echo "PASSED"
