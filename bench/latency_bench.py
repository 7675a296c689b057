#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a child feels at the keyboard: the time from a key press to the frame
that shows it, at idle and 100-400 ms after an answer's sound, under Xvfb.

Sumbee runs in Add practice, Level1, sound on (its settings file is written
beside a copy of it). A key "0" is typed and timed from the moment the key
is sent to the first frame the program shows after it (the program prints
each frame's monotonic time with SUMBEE_BENCH_FIRST_FRAME=all). 0 is never
a Level1 answer, so Enter then gives a wrong answer and its sound (123 ms).
One cycle: wait 1.5 s, type 0 (idle), Enter (sound); wait 100-400 ms, type 0
(after a sound), Enter (sound); wait 100-400 ms, type 0 (after a sound),
Enter (the third wrong answer: the answer's message box), Enter (closes it).
The waits after a sound are spread evenly over 100-400 ms.

The audio drivers named take turns in blocks of five cycles, each block a
fresh start of the program:
"dummy" (SDL's silent driver) and "alsa-null" (SDL's ALSA driver on ALSA's
null device, set up in a .asoundrc of a home folder of the benchmark's own).

Usage: latency_bench.py SUMBEE [CYCLES] [DRIVER...]
"""

import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_bench import SCREEN, Program, start_xvfb, summary  # noqa: E402
from xinput import XInput  # noqa: E402

IDLE_WAIT = 1.5
# Add practice, Level1, count Level1, sound on, backward entry off (levels
# and modes are stored from 1).
SETTINGS = b"02111200"
ASOUNDRC = "pcm.!default {\n    type null\n}\n"


def threads(pid):
    try:
        return len(os.listdir(f"/proc/{pid}/task"))
    except OSError:
        return 0


def timed_key(program, keys, name, taken=None):
    """Milliseconds from sending the key to its frame; `taken` gets the part
    until the program took the key from its event queue."""
    sent = time.monotonic()
    keys.key(name)
    shown = program.wait_for("frame", after=sent, timeout=3)
    arrived = program.wait_for("input", after=sent, timeout=0.5)
    if taken is not None and arrived is not None:
        taken.append((arrived - sent) * 1000)
    return None if shown is None else (shown - sent) * 1000


def run_driver(sumbee, display, keys, driver, cycles):
    folder = tempfile.mkdtemp(prefix="sumbee-latency-bench-")
    try:
        shutil.copy(sumbee, os.path.join(folder, "sumbee"))
        with open(os.path.join(folder, "Sconf.dat"), "wb") as settings:
            settings.write(SETTINGS)
        env = dict(os.environ, DISPLAY=display, SUMBEE_BENCH_FIRST_FRAME="all")
        env.pop("WAYLAND_DISPLAY", None)
        if driver == "alsa-null":
            with open(os.path.join(folder, ".asoundrc"), "w") as config:
                config.write(ASOUNDRC)
            env.update(HOME=folder, SDL_AUDIODRIVER="alsa")
        else:
            env["SDL_AUDIODRIVER"] = driver
        program = Program([os.path.join(folder, "sumbee"), "--zoom", "2"], env, folder)
        if program.wait_for("first frame") is None:
            sys.exit("latency_bench: Sumbee showed no frame")
        idle, after_sound, sound_threads = [], [], []
        idle_taken, after_taken = [], []
        delays = [0.1 + 0.3 * i / max(1, 2 * cycles - 1) for i in range(2 * cycles)]
        # Interleaved, so that short and long waits meet the same machine.
        delays = delays[0::2] + delays[1::2][::-1]
        for cycle in range(cycles):
            time.sleep(IDLE_WAIT)
            idle.append(timed_key(program, keys, "0", idle_taken))
            for step in range(2):
                keys.key("Return")
                time.sleep(0.05)
                sound_threads.append(threads(program.process.pid))
                time.sleep(delays[2 * cycle + step] - 0.05)
                after_sound.append(timed_key(program, keys, "0", after_taken))
            keys.key("Return")  # the third wrong answer: the message box
            time.sleep(0.3)
            keys.key("Return")  # closes it
        idle_threads = threads(program.process.pid)
        program.stop()
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return idle, after_sound, sound_threads, idle_threads, idle_taken, after_taken


def report(driver, idle, after_sound, sound_threads, idle_threads, idle_taken, after_taken):
    lost = sum(1 for value in idle + after_sound if value is None)
    idle = [value for value in idle if value is not None]
    after_sound = [value for value in after_sound if value is not None]
    print(f"driver {driver}: threads at idle {min(idle_threads)}-{max(idle_threads)}, 50 ms into a sound "
          f"{min(sound_threads)}-{max(sound_threads)}" + (f"; {lost} keys showed no frame" if lost else ""))
    print(f"  key to frame at idle:                  {summary(idle)}")
    print(f"  key to frame 100-400 ms after a sound: {summary(after_sound)}")
    print(f"    of which until the key was taken:   idle {summary(idle_taken)}")
    print(f"                                         after a sound {summary(after_taken)}")
    if idle and after_sound:
        gap = statistics.median(after_sound) - statistics.median(idle)
        print(f"  after a sound minus idle, medians: {gap:+.1f} ms (target: within 5 ms)")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sumbee = os.path.abspath(sys.argv[1])
    cycles = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    drivers = sys.argv[3:] or ["dummy", "alsa-null"]
    server, display = start_xvfb()
    keys = XInput(display)
    keys.move_pointer(SCREEN[0] // 2, SCREEN[1] // 2)
    results = {driver: ([], [], [], [], [], []) for driver in drivers}
    try:
        # Round-robin: the drivers take turns in blocks of a few cycles, each
        # block a fresh start of the program.
        block = 5
        for start in range(0, cycles, block):
            for driver in drivers:
                for total, part in zip(results[driver],
                                       run_driver(sumbee, display, keys, driver, min(block, cycles - start))):
                    total.extend(part if isinstance(part, list) else [part])
    finally:
        keys.close()
        server.terminate()
        server.wait()
    for driver in drivers:
        report(driver, *results[driver])


if __name__ == "__main__":
    main()
