#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the web page's icons from the program icon's design in res/art:
192 and 512 pixel icons on a transparent ground, and a maskable 512 pixel
icon whose disc sits inside the safe circle on a full square of the title
bar's blue, for launchers that cut icons to their own shape.

Needs Debian's python3-pil. Run it again when the icon's design changes:
    web/make-icons.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "res", "art"))

from PIL import Image  # noqa: E402

import icons  # noqa: E402

# The title bar's blue, also the manifest's theme colour.
GROUND = (0, 32, 96, 255)


def save(image, path):
    """Saves with a palette of 256 colours: the flat design needs no more (its
    anti-aliased edges included), and a palette takes two thirds off the
    bytes a phone downloads and installs."""
    method = Image.Quantize.FASTOCTREE if image.mode == "RGBA" else Image.Quantize.MEDIANCUT
    image.quantize(256, method=method, dither=Image.Dither.NONE).save(path, optimize=True)


def main():
    out = os.path.join(HERE, "icons")
    os.makedirs(out, exist_ok=True)
    for size in (192, 512):
        save(icons.smooth_icon(size), os.path.join(out, f"icon-{size}.png"))
    # A maskable icon keeps what matters within the middle 80 %: the disc is
    # drawn at 70 % of the square so that even a circle cut leaves it whole.
    size = 512
    disc = int(size * 0.7)
    maskable = Image.new("RGBA", (size, size), GROUND)
    picture = icons.smooth_icon(disc)
    offset = (size - disc) // 2
    maskable.alpha_composite(picture, (offset, offset))
    save(maskable.convert("RGB"), os.path.join(out, "maskable-512.png"))


if __name__ == "__main__":
    main()
