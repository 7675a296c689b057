#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Recording answers beside a busy disk: starts a writer that repeats
# `dd if=/dev/zero of=FILE bs=1M count=256 conv=fdatasync` in a folder on the
# file system of the history, runs `bench_history ANSWERS 0` (recording only)
# RUNS times there, and prints each run's line and the median of their p99s.
# The writer is stopped when the script ends, however it ends.
#
#   bench/history_busy_disk.sh BENCH_HISTORY [FOLDER [RUNS [ANSWERS]]]
#
# FOLDER (default: a new folder under TMPDIR or /tmp) holds the history and
# the writer's file; RUNS defaults to 5, ANSWERS to 20000.
set -euo pipefail

bench=${1:?usage: $0 BENCH_HISTORY [FOLDER [RUNS [ANSWERS]]]}
folder=${2:-}
runs=${3:-5}
answers=${4:-20000}
if [ -z "$folder" ]; then
    folder=$(mktemp -d "${TMPDIR:-/tmp}/sumbee-busy-disk-XXXXXX")
    made=$folder
else
    mkdir -p "$folder"
    made=
fi

writer=
finish() {
    if [ -n "$writer" ]; then
        kill "$writer" 2>/dev/null || true
        wait "$writer" 2>/dev/null || true
    fi
    rm -f "$folder/busy-disk.bin"
    if [ -n "$made" ]; then
        rm -rf "$made"
    fi
}
trap finish EXIT

(
    # Stopped, it stops the dd under way too.
    dd=
    trap 'if [ -n "$dd" ]; then kill "$dd" 2>/dev/null; fi; exit 0' TERM
    while :; do
        dd if=/dev/zero of="$folder/busy-disk.bin" bs=1M count=256 conv=fdatasync status=none &
        dd=$!
        wait "$dd" || true
    done
) &
writer=$!
echo "disk writer: dd bs=1M count=256 conv=fdatasync, repeated, in $(df --output=fstype "$folder" | tail -1) at $folder"
# The writer's first 256 MiB are under way before the first run.
sleep 2

results=$(mktemp)
for run in $(seq "$runs"); do
    TMPDIR=$folder "$bench" "$answers" 0 | tee -a "$results" | sed "s/^/run $run: /"
done
python3 - "$results" <<'EOF'
import re, statistics, sys
p99s = [float(m.group(1)) for line in open(sys.argv[1])
        for m in [re.search(r"recording one answer.*p99 ([0-9.]+)", line)] if m]
medians = [float(m.group(1)) for line in open(sys.argv[1])
           for m in [re.search(r"recording one answer.*median ([0-9.]+)", line)] if m]
if not p99s:
    sys.exit("no recording figures in the bench's output")
print(f"p99 of each run: {', '.join(f'{v:.3f}' for v in p99s)} ms")
print(f"median of the {len(p99s)} p99s: {statistics.median(p99s):.3f} ms "
      f"(median of the medians {statistics.median(medians):.3f} ms)")
EOF
rm -f "$results"
