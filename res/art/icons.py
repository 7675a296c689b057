# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program icon: a green disc with a cyan plus, a blue minus and a red
question mark, as 16-colour pixel art (32 and 16 pixels) for the icon group
and as smooth transparent PNGs for the desktop."""

import math

from PIL import Image, ImageDraw

from canvas import SCALE, Canvas, darker
from formats import VGA16

BLACK, GREEN = VGA16[0], VGA16[2]
CYAN, BLUE, RED, WHITE = VGA16[14], VGA16[12], VGA16[9], VGA16[15]
NAVY, TEAL = VGA16[4], VGA16[6]

# Pixel maps of the signs: X is the sign's colour, o its outline.
QUESTION_32 = [
    "ooooooooo.",
    "oXXXXXXXoo",
    "XXoooooXXo",
    "XXo...oXXo",
    "ooo..oXXXo",
    "....oXXXoo",
    "...oXXXoo.",
    "...oXXoo..",
    "...oooo...",
    "...oXXo...",
    "...oXXo...",
    "...oooo...",
]
ICON_16 = [
    ".....KKKKKK.....",
    "...KKGGGGGGKK...",
    "..KGGCCGGGGGGK..",
    ".KGGGCCGGGGGGGK.",
    ".KGCCCCCCGBBBBK.",
    "KGGCCCCCCGBBBBGK",
    "KGGGGCCGGGGGGGGK",
    "KGGGGCCGGGGGGGGK",
    "KGGGGGGRRRRGGGGK",
    "KGGGGGRRGGRRGGGK",
    "KGGGGGGGGGRRGGGK",
    ".KGGGGGGGRRGGGK.",
    ".KGGGGGGRRGGGGK.",
    "..KGGGGGGGGGGK..",
    "...KKGGGRRGKK...",
    ".....KKKKKK.....",
]


def _stamp(pixels, x0, y0, rows, colour, outline):
    for dy, row in enumerate(rows):
        for dx, mark in enumerate(row):
            if mark == "X":
                pixels[x0 + dx, y0 + dy] = colour
            elif mark == "o" and outline is not None:
                pixels[x0 + dx, y0 + dy] = outline


def _disc(size):
    image = Image.new("RGB", (size, size), BLACK)
    mask = Image.new("1", (size, size), 0)
    ImageDraw.Draw(mask).ellipse([0, 0, size - 1, size - 1], fill=1)
    draw = ImageDraw.Draw(image)
    draw.ellipse([0, 0, size - 1, size - 1], fill=GREEN, outline=BLACK)
    return image, draw, mask


def icon_32():
    image, draw, mask = _disc(32)
    draw.rectangle([5, 9, 15, 13], fill=NAVY)
    draw.rectangle([8, 6, 12, 16], fill=NAVY)
    draw.rectangle([6, 10, 14, 12], fill=CYAN)
    draw.rectangle([9, 7, 11, 15], fill=CYAN)
    draw.rectangle([17, 9, 27, 13], fill=WHITE)
    draw.rectangle([18, 10, 26, 12], fill=BLUE)
    _stamp(image.load(), 11, 17, QUESTION_32, RED, WHITE)
    return image, mask


def icon_16():
    colours = {"K": BLACK, "G": GREEN, "C": CYAN, "B": BLUE, "R": RED}
    image = Image.new("RGB", (16, 16), BLACK)
    mask = Image.new("1", (16, 16), 0)
    for y, row in enumerate(ICON_16):
        for x, mark in enumerate(row):
            if mark != ".":
                image.putpixel((x, y), colours[mark])
                mask.putpixel((x, y), 1)
    return image, mask


def indexed(image, mask):
    """(indices, opaque rows) as the icon writer takes them."""
    lookup = {colour: index for index, colour in enumerate(VGA16)}
    indices = Image.new("P", image.size)
    indices.putdata([lookup[colour] for colour in image.getdata()])
    opaque = [[bool(mask.getpixel((x, y))) for x in range(image.width)] for y in range(image.height)]
    return indices, opaque


def smooth_icon(size):
    """The same design drawn smoothly on a transparent ground."""
    unit = size / 32
    canvas = Canvas(size, size, ground=(0, 0, 0))
    alpha = Canvas(size, size, ground=(0, 0, 0))
    alpha.circle(size / 2, size / 2, size / 2 - 0.5 * unit, (255, 255, 255))

    def u(value):
        return value * unit

    canvas.circle(size / 2, size / 2, size / 2 - 0.5 * unit, (10, 80, 25))
    canvas.circle(size / 2, size / 2, size / 2 - 1.6 * unit, (40, 150, 50))
    canvas.circle(u(14.5), u(13), u(12), (70, 180, 70))
    plus_x, plus_y, arm, bar = 10.2, 10.8, 4.3, 1.6
    for colour, grow in ((darker(CYAN, 0.55), 0.9), (CYAN, 0)):
        canvas.rect(u(plus_x - arm - grow), u(plus_y - bar - grow), u(plus_x + arm + grow), u(plus_y + bar + grow), colour)
        canvas.rect(u(plus_x - bar - grow), u(plus_y - arm - grow), u(plus_x + bar + grow), u(plus_y + arm + grow), colour)
    minus_x, minus_y = 22.2, 10.8
    canvas.rounded(u(minus_x - arm - 1), u(minus_y - bar - 1), u(minus_x + arm + 1), u(minus_y + bar + 1), u(0.6), WHITE)
    canvas.rect(u(minus_x - arm), u(minus_y - bar), u(minus_x + arm), u(minus_y + bar), BLUE)
    hook_x, hook_y, hook_rx, hook_ry, hook_end = 16, 20.2, 3.1, 2.8, 35
    end = (hook_x + hook_rx * math.cos(math.radians(hook_end)), hook_y + hook_ry * math.sin(math.radians(hook_end)))
    for colour, width in ((WHITE, 5.0), (RED, 2.6)):
        canvas.arc(u(hook_x), u(hook_y), u(hook_rx), u(hook_ry), 190, 360 + hook_end, colour, u(width))
        canvas.line([(u(end[0]), u(end[1])), (u(16), u(24.2)), (u(16), u(24.6))], colour, u(width))
    canvas.circle(u(16), u(27.8), u(2.2), WHITE)
    canvas.circle(u(16), u(27.8), u(1.45), RED)
    picture = canvas.image.reduce(SCALE).convert("RGBA")
    picture.putalpha(alpha.image.reduce(SCALE).convert("L"))
    return picture

