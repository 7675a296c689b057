#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop window beside a bare SDL program, under one Xvfb, in one run.

For each program: the time from starting the process to its first frame on
the display (the program prints the monotonic clock when its first
SDL_UpdateWindowSurface has returned), its peak resident memory (VmHWM), and
the processor time all its threads use over 10 s of idling.

Usage: desktop_bench.py SUMBEE BARE_SDL [ROUNDS]
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

IDLE_SECONDS = 10
SETTLE_SECONDS = 1


def start_xvfb():
    for number in range(90, 140):
        if os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        display = f":{number}"
        server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                return server, display
            if server.poll() is not None:
                break
            time.sleep(0.05)
        server.kill()
    sys.exit("desktop_bench: no Xvfb display could be started")


def cpu_seconds(pid):
    """Processor time of all the threads of a process, from the scheduler's nanoseconds."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as stat:
                total += int(stat.read().split()[0])
        except OSError:
            pass
    return total / 1e9


def peak_memory_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


def launch(command, env, cwd):
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               text=True)
    for line in process.stdout:
        if line.startswith("first frame "):
            return process, float(line.split()[2]) - start
    process.kill()
    sys.exit(f"desktop_bench: {command[0]} showed no frame")


def stop(process):
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    sumbee, bare = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    server, display = start_xvfb()
    folder = tempfile.mkdtemp(prefix="sumbee-desktop-bench-")
    # The program keeps its settings file beside itself: run a copy.
    shutil.copy(sumbee, os.path.join(folder, "sumbee"))
    env = dict(os.environ, DISPLAY=display, SUMBEE_BENCH_FIRST_FRAME="1")
    env.pop("WAYLAND_DISPLAY", None)
    programs = {"bare SDL": [bare], "sumbee": [os.path.join(folder, "sumbee"), "--zoom", "2"]}
    first_frame = {name: [] for name in programs}
    memory = {name: [] for name in programs}
    idle = {}
    try:
        # Alternate the two programs so that both see the same machine.
        for _ in range(rounds):
            for name, command in programs.items():
                process, seconds = launch(command, env, folder)
                first_frame[name].append(seconds * 1000)
                memory[name].append(peak_memory_mib(process.pid))
                stop(process)
        for name, command in programs.items():
            process, _ = launch(command, env, folder)
            time.sleep(SETTLE_SECONDS)
            before = cpu_seconds(process.pid)
            time.sleep(IDLE_SECONDS)
            used = cpu_seconds(process.pid) - before
            idle[name] = 100 * used / IDLE_SECONDS
            memory[name].append(peak_memory_mib(process.pid))
            stop(process)
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(folder, ignore_errors=True)

    for name in programs:
        frames = first_frame[name]
        print(f"{name:9} first frame: median {statistics.median(frames):7.1f} ms, min {min(frames):7.1f} ms, "
              f"max {max(frames):7.1f} ms over {len(frames)} starts; peak memory {max(memory[name]):6.1f} MiB; "
              f"idle {idle[name]:.3f}% of a core over {IDLE_SECONDS} s")
    ratio = statistics.median(first_frame["sumbee"]) / statistics.median(first_frame["bare SDL"])
    extra = max(memory["sumbee"]) - max(memory["bare SDL"])
    print(f"sumbee / bare SDL first frame: {ratio:.2f} (target at most 1.2); "
          f"memory above bare SDL: {extra:.1f} MiB (target at most 16)")


if __name__ == "__main__":
    main()
