# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A supersampled drawing surface in final-pixel coordinates.

Shapes are drawn SCALE times larger and averaged down, which gives smooth
edges on pictures only a few dozen pixels across. Coordinates are floats in
the final picture's pixels; (0, 0) is the top-left corner of the top-left
pixel, so a pixel's centre is at (x + 0.5, y + 0.5).
"""

import math

from PIL import Image, ImageDraw, ImageFont

SCALE = 8
FONT_DIRS = ("/usr/share/fonts/truetype/liberation2/", "/usr/share/fonts/truetype/dejavu/")


def font_path(name):
    import os
    for folder in FONT_DIRS:
        if os.path.exists(folder + name):
            return folder + name
    raise FileNotFoundError(name)


class Canvas:
    def __init__(self, width, height, ground=(255, 255, 255)):
        self.width = width
        self.height = height
        self.image = Image.new("RGB", (width * SCALE, height * SCALE), ground)
        self.draw = ImageDraw.Draw(self.image)

    @staticmethod
    def _s(value):
        return value * SCALE

    def _points(self, points):
        return [(self._s(x), self._s(y)) for x, y in points]

    def ellipse(self, cx, cy, rx, ry, fill, outline=None, width=0.0):
        if outline is not None and width > 0:
            self.draw.ellipse(self._box(cx - rx - width, cy - ry - width, cx + rx + width, cy + ry + width), fill=outline)
        self.draw.ellipse(self._box(cx - rx, cy - ry, cx + rx, cy + ry), fill=fill)

    def circle(self, cx, cy, r, fill, outline=None, width=0.0):
        self.ellipse(cx, cy, r, r, fill, outline, width)

    def rect(self, x0, y0, x1, y1, fill):
        self.draw.rectangle(self._box(x0, y0, x1, y1), fill=fill)

    def rounded(self, x0, y0, x1, y1, radius, fill):
        self.draw.rounded_rectangle(self._box(x0, y0, x1, y1), radius=self._s(radius), fill=fill)

    def polygon(self, points, fill, outline=None, width=0.0):
        if outline is not None and width > 0:
            # The outline lies outside the shape: a stroke twice as wide,
            # centred on the edge, half covered by the fill.
            self.line(list(points) + [points[0]], outline, 2 * width)
        self.draw.polygon(self._points(points), fill=fill)

    def line(self, points, colour, width):
        self.draw.line(self._points(points), fill=colour, width=max(1, round(self._s(width))), joint="curve")
        radius = width / 2
        for x, y in (points[0], points[-1]):
            self.draw.ellipse(self._box(x - radius, y - radius, x + radius, y + radius), fill=colour)

    def arc(self, cx, cy, rx, ry, start, end, colour, width, steps=24):
        """A stroked arc; angles in degrees, 0 to the right, clockwise (y down)."""
        points = []
        for i in range(steps + 1):
            angle = math.radians(start + (end - start) * i / steps)
            points.append((cx + rx * math.cos(angle), cy + ry * math.sin(angle)))
        self.line(points, colour, width)

    def text(self, x, y, text, font_name, size, colour, anchor="mm"):
        font = ImageFont.truetype(font_path(font_name), round(self._s(size)))
        self.draw.text((self._s(x), self._s(y)), text, font=font, fill=colour, anchor=anchor)

    def _box(self, x0, y0, x1, y1):
        return [self._s(x0), self._s(y0), self._s(x1) - 1, self._s(y1) - 1]

    def finish(self, white_threshold=246):
        """The picture at its final size; near-white edge shades become white."""
        small = self.image.reduce(SCALE)
        return snap_white(small, white_threshold)


def snap_white(image, threshold=246):
    def snap(colour):
        return (255, 255, 255) if min(colour) >= threshold else colour
    result = Image.new("RGB", image.size)
    result.putdata([snap(colour) for colour in image.getdata()])
    return result


def mix(colour, other, amount):
    return tuple(round(a + (b - a) * amount) for a, b in zip(colour, other))


def darker(colour, amount=0.45):
    return mix(colour, (0, 0, 0), amount)


def lighter(colour, amount=0.5):
    return mix(colour, (255, 255, 255), amount)
