#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Sumbee and its tests with AddressSanitizer (LeakSanitizer included)
# and UndefinedBehaviorSanitizer in build-sanitize/, stopping at the first
# report, then runs the random sessions, at least 200,000 events in all, and
# the other tests. SANITIZE_SEEDS and SANITIZE_EVENTS change the amount.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev \
    fonts-liberation2 fonts-dejavu-core libpng-dev libgtest-dev xvfb xdotool

flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build build-sanitize -j "$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/sanitize-leaks.supp:print_suppressions=0"

# Three mixes of events, 45 streams of 1,500 events each: 202,500 events.
seeds="${SANITIZE_SEEDS:-45}"
events="${SANITIZE_EVENTS:-1500}"
echo "Random sessions under the sanitizers: 3 x $seeds streams of $events events"
start=$SECONDS
SUMBEE_SEEDS="$seeds" SUMBEE_EVENTS="$events" build-sanitize/tests/test_robustness
echo "Random sessions took $((SECONDS - start)) s"

# The other tests, under the same sanitizers.
cd build-sanitize
ctest --output-on-failure --exclude-regex '^RandomSessionTest\.'
