# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The toolbar strip: five 16 x 15 button images side by side.

Left to right: Count (three small figures), Add (blue plus), Sub (blue
minus), Quiz (red Q), Setting (pencil on a sheet). At this size smoothing
only blurs, so everything but the letter is drawn on whole pixels.
"""

from PIL import ImageDraw

from canvas import Canvas, darker

BLUE = (0, 60, 220)
RED = (225, 20, 30)
FIGURES = [(225, 50, 50), (30, 150, 60), (40, 90, 225)]
SKIN = (245, 190, 140)
FIGURE = [
    ".HH.",
    "HHHH",
    ".HH.",
    "BBBB",
    "BBBB",
    "BBBB",
    "BBBB",
    ".LL.",
    ".LL.",
    ".LL.",
]
SHEET_LINE = (110, 110, 125)
RULING = (150, 175, 220)
PENCIL = (250, 190, 20)
PENCIL_EDGE = (150, 95, 0)
WOOD = (240, 205, 150)


def _stamp(draw, x0, y0, rows, colours):
    for dy, row in enumerate(rows):
        for dx, mark in enumerate(row):
            if mark in colours:
                draw.point((x0 + dx, y0 + dy), fill=colours[mark])


def _figures(draw, x0):
    for i, colour in enumerate(FIGURES):
        top = 2 if i == 1 else 4
        _stamp(draw, x0 + 1 + 5 * i, top, FIGURE, {"H": SKIN, "B": colour, "L": darker(colour, 0.45)})


def _plus(draw, x0):
    draw.rectangle([x0 + 2, 6, x0 + 12, 8], fill=BLUE)
    draw.rectangle([x0 + 6, 2, x0 + 8, 12], fill=BLUE)


def _minus(draw, x0):
    draw.rectangle([x0 + 2, 6, x0 + 12, 8], fill=BLUE)


def _pencil_on_sheet(draw, x0):
    draw.rectangle([x0 + 1, 1, x0 + 11, 13], fill=(255, 255, 255), outline=SHEET_LINE)
    for y in (4, 6, 8, 10):
        draw.line([(x0 + 3, y), (x0 + 8, y)], fill=RULING)
    # A pencil lying from the top-right corner down to its point on the sheet.
    for i in range(8):
        x, y = x0 + 14 - i, 1 + i
        draw.point((x - 1, y), fill=PENCIL_EDGE)
        draw.point((x, y), fill=PENCIL)
        draw.point((x + 1, y), fill=PENCIL)
        draw.point((x + 1, y + 1), fill=PENCIL_EDGE)
    draw.point((x0 + 6, 9), fill=WOOD)
    draw.point((x0 + 7, 9), fill=WOOD)
    draw.point((x0 + 6, 10), fill=WOOD)
    draw.point((x0 + 5, 10), fill=(30, 30, 30))
    draw.point((x0 + 15, 0), fill=(240, 120, 140))
    draw.point((x0 + 14, 0), fill=PENCIL_EDGE)


def toolbar_strip():
    canvas = Canvas(80, 15)
    canvas.text(16 * 3 + 7.8, 7.3, "Q", "DejaVuSans-Bold.ttf", 14.5, RED)
    picture = canvas.finish()
    draw = ImageDraw.Draw(picture)
    for index, paint in ((0, _figures), (1, _plus), (2, _minus), (4, _pencil_on_sheet)):
        paint(draw, 16 * index)
    return picture
