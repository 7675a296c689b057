#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Switching child in the desktop window under Xvfb: the time from the
finger lifting on a child's picture in the picker to the next child's
board on the display.

Sumbee runs at zoom 2 with two children (the first and one added by the
benchmark), in a folder of its own. Each turn: the pointer goes to the
picture of the child whose turn it is and the button goes down; once the
frame with the pressed picture is shown, the button is released and timed
from then to the first frame shown after it (the program prints each
frame's monotonic time with SUMBEE_BENCH_FIRST_FRAME=all), which is the
board: the picker chooses on the release. The last frame within 0.5 s of
the release is given too, in case more frames follow. Then the child's
picture on the navigation bar is clicked, which saves the child and brings
the picker back. The children take turns.

Usage: switch_bench.py SUMBEE [TURNS]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_bench import SCREEN, Program, start_xvfb, summary  # noqa: E402
from xinput import XInput  # noqa: E402

ZOOM = 2
# The 240 x 320 screen, centred on Xvfb's.
ORIGIN = ((SCREEN[0] - 240 * ZOOM) // 2, (SCREEN[1] - 320 * ZOOM) // 2)
# The two children's pictures in the picker, and the child's picture on the
# navigation bar, in the program's own pixels.
PICKER = [(120, 100), (120, 245)]
BADGE = (15, 13)


def on_screen(point):
    return ORIGIN[0] + point[0] * ZOOM, ORIGIN[1] + point[1] * ZOOM


def click(keys, point):
    keys.move_pointer(*on_screen(point))
    keys.button(True)
    keys.button(False)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sumbee = os.path.abspath(sys.argv[1])
    turns = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    server, display = start_xvfb()
    folder = tempfile.mkdtemp(prefix="sumbee-switch-bench-")
    keys = None
    first, last, frames = [], [], []
    try:
        program_path = os.path.join(folder, "sumbee")
        shutil.copy(sumbee, program_path)
        subprocess.run([program_path, "--headless", "--script", "-"], input=b"quit\n", cwd=folder,
                       stdout=subprocess.DEVNULL, check=True)
        subprocess.run([program_path, "--add-child", "Anna", "--picture", "2"], cwd=folder,
                       stdout=subprocess.DEVNULL, check=True)
        env = dict(os.environ, DISPLAY=display, SUMBEE_BENCH_FIRST_FRAME="all", SDL_AUDIODRIVER="dummy")
        env.pop("WAYLAND_DISPLAY", None)
        keys = XInput(display)
        program = Program([program_path, "--zoom", str(ZOOM)], env, folder)
        if program.wait_for("first frame") is None:
            sys.exit("switch_bench: Sumbee showed no frame")
        time.sleep(1)
        for turn in range(turns):
            keys.move_pointer(*on_screen(PICKER[turn % 2]))
            time.sleep(0.05)
            pressed = time.monotonic()
            keys.button(True)
            if program.wait_for("frame", after=pressed, timeout=3) is None:
                sys.exit("switch_bench: no frame for the press on the picker")
            time.sleep(0.05)
            released = time.monotonic()
            keys.button(False)
            shown = program.wait_for("frame", after=released, timeout=3)
            if shown is None:
                sys.exit("switch_bench: no frame after the release on the picker")
            time.sleep(0.5)
            with program.lock:
                after = [stamp for name, stamp in program.times
                         if name == "frame" and released < stamp < released + 0.5]
            first.append((shown - released) * 1000)
            last.append((max(after) - released) * 1000)
            frames.append(len(after))
            click(keys, BADGE)
            time.sleep(0.5)
        program.stop()
    finally:
        if keys is not None:
            keys.close()
        server.terminate()
        server.wait()
        shutil.rmtree(folder, ignore_errors=True)
    print(f"release on the picker to the next frame:       {summary(first)}")
    print(f"release on the picker to the last frame (0.5 s): {summary(last)}")
    print(f"frames within 0.5 s of the release: {min(frames)}-{max(frames)}")


if __name__ == "__main__":
    main()
