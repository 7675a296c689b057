#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Sumbee and its tests with AddressSanitizer (LeakSanitizer included)
# and UndefinedBehaviorSanitizer in build-sanitize/, stopping at the first
# report, then runs the random sessions, over a million events in all, and
# the other tests. SANITIZE_SEEDS and SANITIZE_EVENTS change the amount.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev \
    fonts-liberation2 fonts-dejavu-core libpng-dev libsqlite3-dev libgtest-dev xvfb xdotool python3 gettext

flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build build-sanitize -j "$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/sanitize-leaks.supp:print_suppressions=0"

# Three mixes of events, 150 streams of 2,250 events each: 1,012,500 events.
# The mixes run side by side, one process each, to use every core.
seeds="${SANITIZE_SEEDS:-150}"
events="${SANITIZE_EVENTS:-2250}"
echo "Random sessions under the sanitizers: 3 x $seeds streams of $events events"
start=$SECONDS
logs=$(mktemp -d)
# Every stored change is synced to disk; in memory the sessions do not wait for it.
session_tmp=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && session_tmp=/dev/shm
pids=()
for mix in TapsKeysCommandsAndTime AnswersAndQuizzes RestartsOverDamagedSettingsFiles; do
    TMPDIR="$session_tmp" SUMBEE_SEEDS="$seeds" SUMBEE_EVENTS="$events" build-sanitize/tests/test_robustness \
        --gtest_filter="RandomSessionTest.$mix" >"$logs/$mix.log" 2>&1 &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
for log in "$logs"/*.log; do
    # The streams' own lines are many; the totals, failures and reports are kept.
    grep -v '^seed [0-9]*: ' "$log" || true
done
rm -rf "$logs"
echo "Random sessions took $((SECONDS - start)) s"
[ "$failed" -eq 0 ] || exit 1

# The other tests, under the same sanitizers.
cd build-sanitize
ctest --output-on-failure --exclude-regex '^RandomSessionTest\.'
