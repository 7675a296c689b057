#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang in build-fuzz/ (AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer on) and runs each for a
# bounded time, FUZZ_SECONDS (60 by default), from its seed corpus. An input
# that crashes, leaks or runs longer than 10 s is saved in build-fuzz/ and fails.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh build-essential clang libclang-rt-14-dev cmake pkg-config libsdl2-dev libsdl2-ttf-dev \
    libfontconfig-dev fonts-liberation2 fonts-dejavu-core libpng-dev libsqlite3-dev python3 gettext

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSUMBEE_TESTS=OFF -DSUMBEE_FUZZ=ON -DCMAKE_CXX_FLAGS="$flags"
cmake --build build-fuzz --target fuzz_settings fuzz_script -j "$(nproc)"

seconds="${FUZZ_SECONDS:-60}"
# The settings target's files go to memory: every write is synced to disk,
# which on a disk would leave the fuzzer waiting instead of running.
fuzz_tmp=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && fuzz_tmp=/dev/shm
run() {
    local name="$1"
    shift
    # New inputs go to a working corpus in the build folder; the committed
    # seeds are only read.
    mkdir -p "build-fuzz/corpus-$name"
    echo "Fuzzing the $name target for $seconds s"
    TMPDIR="$fuzz_tmp" "build-fuzz/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/crash-$name-" "$@" \
        "build-fuzz/corpus-$name" "tests/fuzz/corpus/$name"
}
run settings -max_len=64
# The scripts' transcripts and complaints would drown the fuzzer's report, so
# standard output and error are closed; the fuzzer and the sanitizers still report.
run script -max_len=2048 -close_fd_mask=3 -dict=tests/fuzz/script.dict
