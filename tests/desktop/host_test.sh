#!/bin/bash
# The host program's own answers: its version, its help, a wrong option, the
# one sentence it says when there is no display to open a window on, and the
# headless runs: the tour, and a script read from standard input.
# Usage: host_test.sh PROGRAM
set -euo pipefail

fail() {
    echo "FAILED: $*"
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of its own, so that the settings file it keeps beside itself stays
# in the test's folder.
cp "$1" "$work/sumbee"
host=$work/sumbee

version=$("$host" --version)
[ "$version" = "Sumbee 1.0" ] || fail "--version printed \"$version\""

help=$("$host" --help)
for option in "--zoom N" "--fullscreen" "--headless" "--script FILE" "--shots DIR" "--tour [DIR]" "--version"; do
    grep -qF -- "$option" <<<"$help" || fail "--help does not mention $option"
done

status=0
"$host" --zoom 0 >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "--zoom 0 ended with exit code $status, not 2"

# SDL's invisible offscreen driver is what it falls back to without a display.
status=0
message=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "$host" 2>&1 >/dev/null) || status=$?
[ "$status" -ne 0 ] || fail "without a display the program ended with exit code 0"
[ "$(wc -l <<<"$message")" -eq 1 ] || fail "without a display it said more than one line: $message"
grep -q "No display" <<<"$message" || fail "without a display it said: $message"
grep -qF "sumbee --tour" <<<"$message" || fail "without a display it did not tell how to run the tour: $message"

is_png() { [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ]; }

(cd "$work" && ./sumbee --tour >tour.out) || fail "the tour ended with exit code $?: $(cat "$work/tour.out")"
for shot in 01-start 02-action-menu; do
    is_png "$work/shots/$shot.png" || fail "the tour did not write shots/$shot.png"
done
[ "$(tail -n 1 "$work/tour.out")" = "exit 0" ] || fail "the tour's transcript ends: $(tail -n 1 "$work/tour.out")"

printf 'shot first\nquit\n' | "$host" --headless --script - --shots "$work/script" >/dev/null ||
    fail "a script from standard input ended with exit code $?"
is_png "$work/script/first.png" || fail "a script from standard input did not write its shot"
echo "PASSED"
