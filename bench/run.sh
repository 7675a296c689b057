#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Sumbee in Release with its benchmarks in build-bench/ and runs them:
# the headless measurements, the desktop window beside a bare SDL program
# under Xvfb (first frame, first input, memory, idle), then the time from a
# key press to its frame at idle and after an answer's sound, with SDL's
# dummy audio driver and with ALSA's null device. On demand only; never part
# of the tests. BENCH_ROUNDS (30) sets the starts of each program,
# BENCH_CYCLES (20) the latency cycles of each audio driver.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev \
    fonts-liberation2 fonts-dejavu-core libpng-dev xvfb python3 libxtst6 libasound2
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSUMBEE_TESTS=OFF -DSUMBEE_BENCH=ON
cmake --build build-bench --target sumbee bench_headless bench_bare_sdl -j "$(nproc)"

machine() {
    echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'), $(nproc) cores," \
        "$(awk '/MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo) memory; load $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "Compilers and linkers running: $(pgrep -c -x 'cc1plus|cc1|ld|collect2' || true)"
}
date -u "+%Y-%m-%d %H:%M UTC"
machine
build-bench/bench/bench_headless
python3 bench/desktop_bench.py build-bench/sumbee build-bench/bench/bench_bare_sdl "${BENCH_ROUNDS:-30}"
python3 bench/latency_bench.py build-bench/sumbee "${BENCH_CYCLES:-20}" dummy alsa-null
machine
