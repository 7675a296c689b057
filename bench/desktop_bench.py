#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop window beside a bare SDL program, under one Xvfb, in one run.

For each program: the time from starting the process to its first frame on
the display (the program prints the monotonic clock when its first
SDL_UpdateWindowSurface has returned), the time until it has taken its first
input (a key sent the moment the first frame is reported; the program prints
the clock when the key comes out of its event loop), its peak resident memory
(VmHWM), and the processor time all its threads use over 10 s of idling.
The two programs start by turns, so that both see the same machine.

Usage: desktop_bench.py SUMBEE BARE_SDL [ROUNDS]
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xinput import XInput  # noqa: E402

IDLE_SECONDS = 10
SETTLE_SECONDS = 1
SCREEN = (1280, 1024)


def start_xvfb():
    for number in range(90, 140):
        if os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        display = f":{number}"
        server = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp"],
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


class Program:
    """A program started for measuring, with the times it reports read as they come."""

    def __init__(self, command, env, cwd):
        self.lock = threading.Condition()
        self.times = []  # (what, monotonic seconds)
        self.start = time.monotonic()
        self.process = subprocess.Popen(command, env=env, cwd=cwd, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            what, _, seconds = line.strip().rpartition(" ")
            try:
                stamp = float(seconds)
            except ValueError:
                continue
            with self.lock:
                self.times.append((what, stamp))
                self.lock.notify_all()
        with self.lock:
            self.times.append(("end", time.monotonic()))
            self.lock.notify_all()

    def wait_for(self, what, after=0.0, timeout=10.0):
        """The first time `what` was reported later than `after`, or None."""
        deadline = time.monotonic() + timeout
        with self.lock:
            while True:
                for name, stamp in self.times:
                    if name == what and stamp > after:
                        return stamp
                    if name == "end":
                        return None
                left = deadline - time.monotonic()
                if left <= 0:
                    return None
                self.lock.wait(left)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def summary(values, unit="ms"):
    values = sorted(values)
    if not values:
        return "no samples"
    q1, _, q3 = statistics.quantiles(values, n=4) if len(values) > 1 else (values[0], 0, values[0])
    return (f"median {statistics.median(values):7.1f} {unit}, quartiles {q1:.1f}-{q3:.1f}, "
            f"min {values[0]:.1f}, max {values[-1]:.1f} over {len(values)}")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    sumbee, bare = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    server, display = start_xvfb()
    folder = tempfile.mkdtemp(prefix="sumbee-desktop-bench-")
    # The program keeps its settings file beside itself: run a copy.
    shutil.copy(sumbee, os.path.join(folder, "sumbee"))
    env = dict(os.environ, DISPLAY=display, SUMBEE_BENCH_FIRST_FRAME="1", SDL_AUDIODRIVER="dummy")
    env.pop("WAYLAND_DISPLAY", None)
    programs = {"bare SDL": [bare], "sumbee": [os.path.join(folder, "sumbee"), "--zoom", "2"]}
    first_frame = {name: [] for name in programs}
    first_input = {name: [] for name in programs}
    ready_after_frame = {name: [] for name in programs}
    memory = {name: [] for name in programs}
    idle = {}
    keys = XInput(display)
    # Both windows open in the middle of the screen: the pointer there sends
    # the keys to them.
    keys.move_pointer(SCREEN[0] // 2, SCREEN[1] // 2)
    try:
        for _ in range(rounds):
            for name, command in programs.items():
                program = Program(command, env, folder)
                frame = program.wait_for("first frame")
                if frame is None:
                    program.stop()
                    sys.exit(f"desktop_bench: {command[0]} showed no frame")
                keys.key("0")
                taken = program.wait_for("first input", timeout=5)
                first_frame[name].append((frame - program.start) * 1000)
                if taken is not None:
                    first_input[name].append((taken - program.start) * 1000)
                    ready_after_frame[name].append((taken - frame) * 1000)
                memory[name].append(peak_memory_mib(program.process.pid))
                program.stop()
        for name, command in programs.items():
            program = Program(command, env, folder)
            program.wait_for("first frame")
            time.sleep(SETTLE_SECONDS)
            before = cpu_seconds(program.process.pid)
            time.sleep(IDLE_SECONDS)
            used = cpu_seconds(program.process.pid) - before
            idle[name] = 100 * used / IDLE_SECONDS
            memory[name].append(peak_memory_mib(program.process.pid))
            program.stop()
    finally:
        keys.close()
        server.terminate()
        server.wait()
        shutil.rmtree(folder, ignore_errors=True)

    for name in programs:
        print(f"{name:9} first frame:           {summary(first_frame[name])}")
        print(f"{name:9} first input taken:     {summary(first_input[name])}")
        print(f"{name:9}   of which after frame: {summary(ready_after_frame[name])}")
        print(f"{name:9} peak memory {max(memory[name]):6.1f} MiB; idle {idle[name]:.3f}% of a core over "
              f"{IDLE_SECONDS} s")
    ratio = statistics.median(first_frame["sumbee"]) / statistics.median(first_frame["bare SDL"])
    input_ratio = statistics.median(first_input["sumbee"]) / statistics.median(first_input["bare SDL"])
    extra = max(memory["sumbee"]) - max(memory["bare SDL"])
    print(f"sumbee / bare SDL first frame: {ratio:.2f} (target at most 1.15); first input taken: {input_ratio:.2f}; "
          f"memory above bare SDL: {extra:.1f} MiB (target at most 6)")
    print(f"sumbee first input after its first frame: median "
          f"{statistics.median(ready_after_frame['sumbee']):.1f} ms, bare SDL "
          f"{statistics.median(ready_after_frame['bare SDL']):.1f} ms (target: within 5 ms)")


if __name__ == "__main__":
    main()
