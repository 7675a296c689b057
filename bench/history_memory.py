#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the answer history costs the desktop window in memory at start.

The window's peak resident memory (VmHWM) is read 15 s after the program is
started under Xvfb, for a run without a history (a folder where the history
file would be, which the store refuses before SQLite opens anything), a run
that makes a new history, and, when HISTORY is given, a run that opens a
copy of that history (checked through and, if older, upgraded). The runs
take turns, ROUNDS times; the maxima are printed.

Usage: history_memory.py SUMBEE [HISTORY] [ROUNDS]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_bench import peak_memory_mib, start_xvfb  # noqa: E402

AFTER_SECONDS = 15
HISTORY_NAME = "Shistory.sqlite"


def peak_after_start(sumbee, env, history):
    folder = tempfile.mkdtemp(prefix="sumbee-history-memory-")
    try:
        # The program keeps its settings and history beside itself: run a copy.
        shutil.copy(sumbee, os.path.join(folder, "sumbee"))
        target = os.path.join(folder, HISTORY_NAME)
        if history is None:
            os.mkdir(target)
        elif history:
            shutil.copy(history, target)
        program = subprocess.Popen([os.path.join(folder, "sumbee"), "--zoom", "2"], env=env, cwd=folder,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(AFTER_SECONDS)
        peak = peak_memory_mib(program.pid)
        program.terminate()
        program.wait()
        return peak
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sumbee = os.path.abspath(sys.argv[1])
    history = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 and sys.argv[2] else ""
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    server, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    env.pop("WAYLAND_DISPLAY", None)
    kinds = {"no history": None, "new history": ""}
    if history:
        kinds["given history"] = history
    peaks = {kind: [] for kind in kinds}
    try:
        for _ in range(rounds):
            for kind, source in kinds.items():
                peaks[kind].append(peak_after_start(sumbee, env, source))
    finally:
        server.terminate()
        server.wait()
    base = max(peaks["no history"])
    for kind, values in peaks.items():
        print(f"{kind:13} peak {max(values):6.2f} MiB ({', '.join(f'{v:.2f}' for v in values)}); "
              f"{max(values) - base:+.2f} MiB against no history (target at most +1)")


if __name__ == "__main__":
    main()
