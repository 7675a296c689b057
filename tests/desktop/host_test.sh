#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The host program's own answers: its version, its help, a wrong option, the
# one sentence it says when there is no display to open a window on, and the
# headless runs: the tour (in English and in another language), and a script
# read from standard input; and the parents' report, export and forgetting.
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

# The tour types the answers to the problems it meets, which the virtual clock
# makes the same in every run: its transcript shows they were right (sound 157)
# and that the problems were the expected ones (the answer 41 at the end).
tour_transcript='sound 157
dialog "Math Setting" open
dialog "Math Setting" closed 1
sound 157
dialog "Quiz Setting" open
dialog "Quiz Setting" closed 1
messagebox "Quiz View" "Finish Items:2\nLeft Items :3\nLeft time  :90(s)" OK NONE
dialog "Quiz Result" open
dialog "Quiz Result" closed 1
sound 156
sound 156
messagebox "Answer Info" "Wrong three times!\nThe answer is 41" OK NONE
exit 0'
tour_shots="01-count 02-action-menu 03-math-setting 04-add 05-quiz-setting 06-quiz-view 07-quiz-result 08-answer-info"
(cd "$work" && ./sumbee --tour >tour.out) || fail "the tour ended with exit code $?: $(cat "$work/tour.out")"
[ "$(cat "$work/tour.out")" = "$tour_transcript" ] || fail "the tour's transcript differs: $(cat "$work/tour.out")"
for shot in $tour_shots; do
    is_png "$work/shots/$shot.png" || fail "the tour did not write shots/$shot.png"
done
[ ! -e "$work/Sconf.dat" ] || fail "the tour left a settings file beside the program"

# Scripted runs speak English whatever the environment asks, so scripts keep
# naming controls by their English text; --lang changes that, and the same
# script still finds its controls.
(cd "$work" && LANGUAGE=de LANG=fr_FR.UTF-8 ./sumbee --tour env >env.out) || fail "the tour under LANGUAGE=de failed"
cmp -s "$work/tour.out" "$work/env.out" || fail "under LANGUAGE=de the tour said: $(cat "$work/env.out")"
(cd "$work" && ./sumbee --tour german --lang de >german.out) || fail "the tour with --lang de failed: $(cat "$work/german.out")"
grep -qF 'messagebox "Lösung" "Dreimal falsch!\nDie Lösung ist 41" OK NONE' "$work/german.out" ||
    fail "the tour with --lang de said: $(cat "$work/german.out")"
message=$(cd "$work" && ./sumbee --tour unknown --lang xx 2>&1 >unknown.out) || fail "the tour with --lang xx failed"
grep -qF 'no texts in the language "xx"' <<<"$message" || fail "--lang xx said: $message"
cmp -s "$work/tour.out" "$work/unknown.out" || fail "with --lang xx the tour said: $(cat "$work/unknown.out")"

# Settings beside the program (Sub, Level6, sound and backward entry off) change
# nothing in the tour, which keeps its own, and stay as they were.
printf '\000%s\000\000' 36222 >"$work/Sconf.dat"
settings=$(od -An -tx1 "$work/Sconf.dat")
(cd "$work" && ./sumbee --tour again >again.out) || fail "the tour beside a settings file ended with exit code $?"
cmp -s "$work/tour.out" "$work/again.out" || fail "beside a settings file the tour went otherwise: $(cat "$work/again.out")"
for shot in $tour_shots; do
    cmp -s "$work/shots/$shot.png" "$work/again/$shot.png" || fail "beside a settings file the tour's $shot differs"
done
[ "$(od -An -tx1 "$work/Sconf.dat")" = "$settings" ] || fail "the tour changed the settings file beside the program"

printf 'shot first\nquit\n' | "$host" --headless --script - --shots "$work/script" >/dev/null ||
    fail "a script from standard input ended with exit code $?"
is_png "$work/script/first.png" || fail "a script from standard input did not write its shot"

grep -qF "at most 4 MiB" <<<"$help" || fail "--help does not tell the bound on scripts"
# What is not a script (a folder, a device, an endless stream) is refused at
# once with one line and exit code 2.
expect_refused() {
    local what=$1 status=0 message
    shift
    message=$(timeout 20 "$@" 2>&1 >/dev/null) || status=$?
    [ "$status" -eq 2 ] || fail "$what as the script ended with exit code $status, not 2"
    [ "$(wc -l <<<"$message")" -eq 1 ] || fail "$what as the script gave more than one line: $message"
    grep -q "cannot read the script" <<<"$message" || fail "$what as the script gave: $message"
}
expect_refused "a folder" "$host" --headless --script "$work" --shots "$work/script"
expect_refused "/dev/zero" "$host" --headless --script /dev/zero --shots "$work/script"
expect_refused "an endless stream" bash -c 'yes "wait 1" | "$0" --headless --script - --shots "$1"' "$host" "$work/script"
# The parents' tasks on the history beside the copy: one Count answer (the
# tour's first problem, three pictures) gives a report and a CSV row; the
# history is forgotten only after a yes, and never while a copy holds the lock.
printf '\000%s\000\000' 11111 >"$work/Sconf.dat"
printf 'tap 117 236\ntap 213 273\nquit\n' | "$host" --headless --script - --shots "$work/script" >/dev/null ||
    fail "the answering script ended with exit code $?"
LANGUAGE=en "$host" --report "$work/report.html" || fail "--report FILE ended with exit code $?"
head -c 15 "$work/report.html" | grep -qF "<!DOCTYPE html>" || fail "--report did not write a page"
grep -qF "1 answer so far, and it was right." "$work/report.html" || fail "the report does not tell the one answer"
# The report speaks the environment's language, as the window does; the CSV's
# column names stay English.
german=$(LANGUAGE=de "$host" --report -) || fail "--report - in German ended with exit code $?"
grep -qF "Bisher 1 Antwort, und sie war richtig." <<<"$german" || fail "LANGUAGE=de gave a report not in German"
csv=$(LANGUAGE=de "$host" --export-csv -) || fail "--export-csv - ended with exit code $?"
[ "$(wc -l <<<"$csv")" -eq 2 ] || fail "the CSV has not one row under its header: $csv"
grep -q "^answered_at_utc," <<<"$csv" || fail "the CSV's first line is not its header: $csv"
status=0
echo no | "$host" --forget-history >/dev/null || status=$?
[ "$status" -eq 1 ] || fail "--forget-history answered no ended with exit code $status, not 1"
[ "$("$host" --export-csv - | wc -l)" -eq 2 ] || fail "--forget-history answered no deleted the history"
status=0
flock "$work/Sconf.lock" "$host" --forget-history --yes >/dev/null 2>&1 || status=$?
[ "$status" -eq 4 ] || fail "--forget-history beside a running copy ended with exit code $status, not 4"
"$host" --forget-history --yes >/dev/null || fail "--forget-history --yes ended with exit code $?"
[ "$("$host" --export-csv - | wc -l)" -eq 1 ] || fail "--forget-history --yes left answers behind"
echo "PASSED"
