# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Count pictures: single objects (no frame) and framed groups.

Every object is one connected shape. In the framed pictures the objects sit
in simple, dice-like patterns so that a child can count them at a glance, and
they keep a white gap from each other and from the frame.
"""

import math

from canvas import Canvas, darker, lighter

BLACK = (0, 0, 0)
OUTLINE = 0.8  # outline width of small objects, in pixels


def _rotate(points, cx, cy, degrees):
    angle = math.radians(degrees)
    c, s = math.cos(angle), math.sin(angle)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def _mirror(points, cx):
    return [(2 * cx - x, y) for x, y in points]


def _star(cx, cy, outer, inner, tips=5, rotation=-90):
    points = []
    for i in range(tips * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(rotation + i * 180 / tips)
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def _framed(draw_object, centres):
    canvas = Canvas(60, 60)
    for cx, cy in centres:
        draw_object(canvas, cx, cy)
    return _with_frame(canvas.finish())


def _rows(counts, top=1, bottom=59, left=1, right=59, pitch=None):
    """Centres for rows holding the given counts, each row centred."""
    height = (bottom - top) / len(counts)
    centres = []
    for row, count in enumerate(counts):
        y = top + height * (row + 0.5)
        step = pitch or (right - left) / max(counts)
        for i in range(count):
            centres.append(((left + right) / 2 + (i - (count - 1) / 2) * step, y))
    return centres


# --- ten drops --------------------------------------------------------------

DROP_BLUE = (40, 140, 235)


def _drop(canvas, cx, cy, height=10.4, radius=4.1):
    tip = (cx, cy - height / 2)
    centre_y = cy + height / 2 - radius
    distance = centre_y - tip[1]
    tangent = math.degrees(math.acos(radius / distance))
    points = [tip]
    for i in range(25):
        angle = math.radians(-90 + tangent + i * (360 - 2 * tangent) / 24)
        points.append((cx + radius * math.cos(angle), centre_y + radius * math.sin(angle)))
    canvas.polygon(points, DROP_BLUE, darker(DROP_BLUE, 0.35), OUTLINE * 0.8)
    canvas.ellipse(cx - 1.5, centre_y - 0.5, 0.9, 1.7, lighter(DROP_BLUE, 0.75))


def drops():
    return _framed(_drop, _rows([2, 3, 3, 2], top=2, bottom=58, pitch=18.5))


# --- two swans --------------------------------------------------------------

SWAN_WHITE = (236, 238, 244)
SWAN_LINE = (85, 95, 120)
WATER = (120, 190, 240)
BEAK = (250, 130, 20)


def _swan(canvas, x0, y0, scale=1.0, facing_left=False):
    """A swan on a little patch of water, 26 x 35 at scale 1, top-left (x0, y0)."""
    def place(points):
        points = [(x0 + scale * x, y0 + scale * y) for x, y in points]
        return _mirror(points, x0 + scale * 13) if facing_left else points

    def point(x, y):
        return place([(x, y)])[0]

    water = [(1, 32), (5, 31.5), (13, 32.3), (21, 31.5), (25.5, 32), (24, 34.8), (2.5, 34.8)]
    canvas.polygon(place(water), WATER, darker(WATER, 0.3), 0.5)
    body = [(0.5, 17.5), (3, 20.5), (6, 21.2), (9, 20.4), (13, 20.8), (16.5, 22.2), (19, 23.8), (23, 25.2),
            (24.6, 28), (23, 31), (18, 32.6), (9, 32.6), (4, 30.6), (1.5, 26), (0.5, 21)]
    canvas.polygon(place(body), SWAN_WHITE, SWAN_LINE, OUTLINE)
    neck = [(20.2, 27), (22.4, 21.5), (22.2, 15.5), (19.8, 10.5), (19.2, 7), (21.2, 4.2)]
    canvas.line(place(neck), SWAN_LINE, scale * 3.3 + 2 * OUTLINE)
    canvas.line(place(neck), SWAN_WHITE, scale * 3.3)
    canvas.circle(*point(21.8, 4.4), scale * 2.5, SWAN_WHITE, SWAN_LINE, OUTLINE)
    canvas.line(place(neck[-3:]), SWAN_WHITE, scale * 3.3)
    canvas.polygon(place([(23.4, 3.3), (26.6, 6.6), (23.2, 6.2)]), BEAK, darker(BEAK, 0.4), 0.5)
    canvas.circle(*point(23.6, 4.2), scale * 0.95, BLACK)
    canvas.circle(*point(21.6, 3.7), scale * 0.7, BLACK)
    canvas.line(place([(4.5, 23.5), (8.5, 26.5), (13.5, 27.5), (18, 26.5)]), SWAN_LINE, 0.8)
    canvas.line(place([(7, 23.3), (10.5, 25.2), (14.5, 25.6)]), SWAN_LINE, 0.6)


def swans():
    canvas = Canvas(60, 60)
    # Facing each other, their necks draw a heart; the bills stay apart.
    _swan(canvas, 3.4, 14, scale=0.91)
    _swan(canvas, 31.9, 14, scale=0.91, facing_left=True)
    return _with_frame(canvas.finish())


def _with_frame(picture):
    pixels = picture.load()
    width, height = picture.size
    for i in range(width):
        pixels[i, 0] = BLACK
        pixels[i, height - 1] = BLACK
    for i in range(height):
        pixels[0, i] = BLACK
        pixels[width - 1, i] = BLACK
    return picture


# --- three chicks -----------------------------------------------------------

CHICK_YELLOW = (255, 212, 40)
CHICK_LINE = (190, 130, 0)
CHICK_ORANGE = (245, 120, 10)


def _chick(canvas, cx, cy):
    """A chick facing right, about 20 x 20, centred at (cx, cy)."""
    for leg_x in (cx - 2.5, cx + 1.5):
        canvas.line([(leg_x, cy + 5), (leg_x, cy + 9.2)], CHICK_ORANGE, 1.2)
        canvas.line([(leg_x - 1.5, cy + 9.2), (leg_x + 2.2, cy + 9.2)], CHICK_ORANGE, 1.2)
    canvas.ellipse(cx - 1.5, cy + 2, 7.2, 6.2, CHICK_YELLOW, CHICK_LINE, OUTLINE)
    canvas.circle(cx + 3.5, cy - 4.5, 4.6, CHICK_YELLOW, CHICK_LINE, OUTLINE)
    canvas.ellipse(cx - 1.5, cy + 2, 6.4, 5.4, CHICK_YELLOW)
    canvas.polygon([(cx + 7.4, cy - 5.6), (cx + 10.6, cy - 4.2), (cx + 7.4, cy - 2.8)], CHICK_ORANGE, darker(CHICK_ORANGE, 0.3), 0.4)
    canvas.circle(cx + 5, cy - 5.6, 0.95, BLACK)
    canvas.arc(cx - 2.5, cy + 1.5, 3.6, 2.6, 20, 160, CHICK_LINE, 0.9)
    canvas.line([(cx + 2.5, cy - 8.6), (cx + 3.2, cy - 10.4), (cx + 4.2, cy - 8.8)], CHICK_LINE, 0.8)


def chicks():
    return _framed(_chick, [(30, 15), (16, 42), (44, 42)])


# --- four pinwheels ---------------------------------------------------------

PINWHEEL_COLOURS = [(235, 45, 55), (255, 200, 0), (40, 120, 230), (40, 175, 70)]
STICK = (150, 100, 55)


def _pinwheel(canvas, cx, cy, radius=7.6):
    canvas.line([(cx, cy), (cx, cy + 15)], STICK, 1.7)
    for k, colour in enumerate(PINWHEEL_COLOURS):
        blade = [(cx, cy), (cx + radius * 0.15, cy - radius), (cx + radius * 0.95, cy - radius * 0.95)]
        canvas.polygon(_rotate(blade, cx, cy, 90 * k), colour, darker(colour, 0.4), 0.55)
    canvas.circle(cx, cy, 1.3, (250, 250, 250), (90, 90, 90), 0.5)


def pinwheels():
    return _framed(_pinwheel, [(16, 11.5), (44, 11.5), (16, 39), (44, 39)])


# --- five watermelon slices -------------------------------------------------

RIND = (40, 140, 50)
PALE_RIND = (190, 235, 150)
FLESH = (240, 60, 70)


def _watermelon(canvas, cx, cy, radius=10.0):
    top = cy - radius / 2
    def half_disc(r):
        return [(cx + r * math.cos(math.radians(a)), top + r * math.sin(math.radians(a))) for a in range(0, 181, 10)]
    canvas.polygon(half_disc(radius), RIND, darker(RIND, 0.4), 0.6)
    canvas.polygon(half_disc(radius - 1.6), PALE_RIND)
    canvas.polygon(half_disc(radius - 2.6), FLESH)
    for angle, distance in ((40, 5.0), (75, 5.6), (110, 5.6), (145, 5.0), (90, 2.4)):
        x = cx + distance * math.cos(math.radians(angle))
        y = top + distance * math.sin(math.radians(angle))
        canvas.ellipse(x, y, 0.6, 0.9, (30, 20, 20))


def watermelons():
    return _framed(_watermelon, [(15.5, 15), (44.5, 15), (30, 30), (15.5, 45), (44.5, 45)])


# --- six strawberries -------------------------------------------------------

BERRY = (225, 30, 45)
LEAF = (50, 160, 60)
SEED = (255, 225, 110)


def _strawberry(canvas, cx, cy):
    """About 15 x 21, with its leaves on top, centred at (cx, cy)."""
    top = cy - 6
    berry = [(cx - 7, top + 1.5), (cx - 4, top), (cx, top + 0.8), (cx + 4, top), (cx + 7, top + 1.5),
             (cx + 7, top + 5), (cx + 5, top + 10.5), (cx + 2, top + 14.5), (cx, top + 15.5),
             (cx - 2, top + 14.5), (cx - 5, top + 10.5), (cx - 7, top + 5)]
    canvas.polygon(berry, BERRY, darker(BERRY, 0.45), OUTLINE)
    for sx, sy in ((-4, 3), (0, 3.5), (4, 3), (-2.3, 7), (2.3, 7), (-4.4, 6.5), (4.4, 6.5), (0, 10.5), (-1.8, 12.8), (1.8, 12.8), (0, 7.5)):
        if abs(sx) < 4.4 or sy < 7:
            canvas.ellipse(cx + sx, top + sy, 0.5, 0.75, SEED)
    leaves = [(cx - 6.5, top + 0.5), (cx - 2, top - 1.2), (cx - 3, top - 3.6), (cx, top - 2),
              (cx + 3, top - 3.6), (cx + 2, top - 1.2), (cx + 6.5, top + 0.5), (cx + 1.5, top + 2.2),
              (cx, top + 3.6), (cx - 1.5, top + 2.2)]
    canvas.polygon(leaves, LEAF, darker(LEAF, 0.4), 0.5)
    canvas.line([(cx, top - 2.5), (cx + 0.8, top - 5.5)], darker(LEAF, 0.2), 1.1)


def strawberries():
    return _framed(_strawberry, _rows([3, 3], top=1, bottom=59, pitch=19))


# --- seven yellow caps ------------------------------------------------------

CAP = (255, 200, 0)


def _cap(canvas, cx, cy):
    """A cap seen from the side, peak to the right, about 15 x 12."""
    line = darker(CAP, 0.55)
    dome_x, base = cx - 1.9, cy + 4.4
    peak = [(dome_x + 3, base - 2), (cx + 4.8, base - 1.6), (cx + 7, base - 0.5), (cx + 6.6, base + 0.8), (dome_x + 3, base + 0.8)]
    canvas.polygon(peak, darker(CAP, 0.08), line, 0.6)
    canvas.line([(dome_x + 4, base + 0.5), (cx + 6.6, base + 0.5)], darker(CAP, 0.4), 0.7)
    crown = [(dome_x + 5.3 * math.cos(math.radians(a)), base + 8.6 * math.sin(math.radians(a))) for a in range(180, 361, 10)]
    canvas.polygon(crown, CAP, line, 0.6)
    canvas.rect(dome_x - 5.3, base - 1.5, dome_x + 5.3, base, darker(CAP, 0.15))
    canvas.arc(dome_x + 5.3, base, 5.3, 8.6, 180, 262, line, 0.55)
    canvas.circle(dome_x, base - 8.7, 1.0, darker(CAP, 0.3))


def caps():
    return _framed(_cap, _rows([2, 3, 2], top=1, bottom=59, pitch=19))


# --- eight red buckets ------------------------------------------------------

BUCKET = (225, 35, 35)
HANDLE = (110, 110, 120)


def _bucket(canvas, cx, cy):
    """A pail with a handle, about 13 wide and 15 high."""
    top = cy - 2.8
    canvas.arc(cx, top, 5.8, 4.8, 180, 360, HANDLE, 1.0)
    body = [(cx - 6.2, top), (cx + 6.2, top), (cx + 4.6, top + 9.5), (cx - 4.6, top + 9.5)]
    canvas.polygon(body, BUCKET, darker(BUCKET, 0.45), OUTLINE)
    canvas.ellipse(cx, top, 6.2, 1.4, darker(BUCKET, 0.5))
    canvas.rect(cx - 5.6, top + 3, cx + 5.6, top + 4.2, lighter(BUCKET, 0.35))
    canvas.ellipse(cx, top + 9.5, 4.6, 1.0, darker(BUCKET, 0.25))


def buckets():
    return _framed(_bucket, _rows([3, 2, 3], top=1.5, bottom=58.5, pitch=19))


# --- nine orange stars ------------------------------------------------------

STAR = (255, 140, 0)


def _star_object(canvas, cx, cy):
    canvas.polygon(_star(cx, cy + 0.7, 7.6, 3.4), STAR, darker(STAR, 0.35), OUTLINE)
    canvas.polygon(_star(cx - 0.8, cy - 0.1, 2.6, 1.1), lighter(STAR, 0.45))


def stars():
    return _framed(_star_object, _rows([3, 3, 3], top=1.5, bottom=58.5, pitch=19))


# --- single objects ---------------------------------------------------------

GIFT = (60, 120, 230)
RIBBON = (240, 40, 60)


def gift():
    canvas = Canvas(60, 60)
    line = darker(GIFT, 0.5)
    ribbon_line = darker(RIBBON, 0.45)
    for side in (-1, 1):
        loop = [(30, 16), (30 + side * 6, 6), (30 + side * 14, 5), (30 + side * 16, 10), (30 + side * 11, 15)]
        canvas.polygon(loop, RIBBON, ribbon_line, 1.0)
        canvas.polygon([(30, 16), (30 + side * 6, 9), (30 + side * 12, 8.5), (30 + side * 11, 13)], lighter(RIBBON, 0.35))
    canvas.rect(11, 25, 49, 56, line)
    canvas.rect(12, 26, 48, 55, GIFT)
    canvas.rect(8, 16, 52, 26.5, line)
    canvas.rect(9, 17, 51, 25.5, lighter(GIFT, 0.2))
    canvas.rect(12, 26, 48, 28, darker(GIFT, 0.2))
    canvas.rect(26, 16, 34, 56, ribbon_line)
    canvas.rect(27, 17, 33, 55, RIBBON)
    canvas.ellipse(30, 16, 4, 3.2, RIBBON, ribbon_line, 1.0)
    for x, y in ((17, 34), (41, 40), (19, 47), (40, 50), (17, 20.5), (42, 21)):
        canvas.polygon(_star(x, y, 2.4, 1.0), (255, 225, 60))
    return canvas.finish()


BEAR = (170, 110, 60)
BEAR_LIGHT = (230, 190, 140)
BEAR_LINE = (90, 55, 25)
BOARD = (30, 30, 40)
TASSEL = (255, 200, 0)


def bear():
    canvas = Canvas(60, 60)
    # Body, arms and feet, then the head on top.
    canvas.ellipse(30, 46, 13, 11.5, BEAR, BEAR_LINE, 1.0)
    canvas.ellipse(30, 47.5, 7.5, 7.5, BEAR_LIGHT)
    for side in (-1, 1):
        canvas.ellipse(30 + side * 13, 44, 4, 6, BEAR, BEAR_LINE, 1.0)
        canvas.ellipse(30 + side * 8, 56, 5.5, 3.3, BEAR, BEAR_LINE, 1.0)
        canvas.ellipse(30 + side * 8, 56.3, 3, 1.8, BEAR_LIGHT)
    for side in (-1, 1):
        canvas.circle(30 + side * 10.5, 19, 4.6, BEAR, BEAR_LINE, 1.0)
        canvas.circle(30 + side * 10.5, 19, 2.4, BEAR_LIGHT)
    canvas.ellipse(30, 27, 13, 11.5, BEAR, BEAR_LINE, 1.0)
    canvas.ellipse(30, 31.5, 5.6, 4.4, BEAR_LIGHT)
    canvas.ellipse(30, 29.3, 2.3, 1.6, (30, 20, 15))
    canvas.line([(30, 30.5), (30, 32.5)], (30, 20, 15), 0.8)
    canvas.arc(28.2, 32.3, 1.8, 1.4, 10, 170, (30, 20, 15), 0.8)
    canvas.arc(31.8, 32.3, 1.8, 1.4, 10, 170, (30, 20, 15), 0.8)
    for side in (-1, 1):
        canvas.circle(30 + side * 5.2, 24.5, 1.5, (20, 15, 10))
        canvas.circle(30 + side * 5.2 + 0.5, 24, 0.45, (250, 250, 250))
    # Mortarboard: skull cap, then the square board seen at an angle, tassel.
    canvas.polygon([(20, 17.5), (21, 11), (39, 11), (40, 17.5), (30, 19.5)], BOARD)
    board = [(30, 3), (49, 8.5), (30, 14.5), (11, 8.5)]
    canvas.polygon(board, BOARD, (80, 80, 100), 0.7)
    canvas.circle(30, 8.6, 1.3, TASSEL)
    canvas.line([(30, 8.6), (41, 11.2), (43.5, 13)], TASSEL, 1.1)
    canvas.polygon([(42.3, 12.5), (44.7, 12.5), (45.5, 19), (41.5, 19)], TASSEL, darker(TASSEL, 0.35), 0.5)
    return canvas.finish()


COMB = (230, 30, 30)
ROOSTER_BODY = (240, 150, 40)
ROOSTER_WING = (190, 80, 20)
TAIL = [(20, 120, 80), (30, 70, 140), (30, 150, 70)]
LEGS = (240, 180, 20)


def rooster():
    canvas = Canvas(60, 60)
    line = darker(ROOSTER_BODY, 0.5)
    # Sickle feathers arching up from the rump and falling back, then the
    # legs, body, neck and head.
    for i, colour in enumerate(TAIL):
        cx, cy, rx, ry = 14, 21 + 2.6 * i, 7.5 - 1.1 * i, 12.5 - 2.6 * i
        canvas.arc(cx, cy, rx, ry, 60, -195, darker(colour, 0.35), 4.0)
        canvas.arc(cx, cy, rx, ry, 60, -195, colour, 2.8)
    for leg_x in (27, 34):
        canvas.line([(leg_x, 42), (leg_x, 53)], LEGS, 1.8)
        canvas.line([(leg_x - 3.5, 54.5), (leg_x, 53), (leg_x + 4, 54.5)], LEGS, 1.5)
        canvas.line([(leg_x, 53), (leg_x + 0.5, 55.5)], LEGS, 1.5)
    body = [(14, 30), (22, 27), (33, 26), (40, 24), (45, 27), (46, 34), (41, 42), (32, 46), (22, 44), (16, 38)]
    canvas.polygon(body, ROOSTER_BODY, line, 1.0)
    neck = [(36, 30), (37, 22), (39, 14), (43, 11), (47, 12), (48, 17), (46, 24), (45, 30)]
    canvas.polygon(neck, ROOSTER_BODY, line, 1.0)
    canvas.polygon([(36, 31), (37.5, 24), (44, 25), (45.5, 31)], ROOSTER_BODY)
    canvas.polygon([(20, 33), (30, 31), (38, 34), (33, 40), (24, 39)], ROOSTER_WING, darker(ROOSTER_WING, 0.35), 0.7)
    canvas.line([(24, 35.5), (33, 35)], darker(ROOSTER_WING, 0.35), 0.7)
    for x, y, r in ((40, 9.5, 2.8), (43.5, 7.2, 3.0), (47.2, 8.3, 2.7)):
        canvas.circle(x, y, r, COMB, darker(COMB, 0.35), 0.7)
    canvas.polygon([(48, 13), (53.5, 15), (48, 17)], (250, 200, 30), darker((250, 200, 30), 0.4), 0.6)
    canvas.ellipse(47.8, 19.8, 1.8, 2.8, COMB, darker(COMB, 0.35), 0.6)
    canvas.circle(44.5, 13.8, 1.2, BLACK)
    canvas.circle(44.8, 13.4, 0.4, (255, 255, 255))
    return canvas.finish()


DOG = (200, 140, 80)
DOG_EAR = (120, 70, 35)
DOG_LINE = (80, 45, 20)
MUZZLE = (250, 232, 200)
PIPE = (120, 60, 25)
SMOKE = (190, 195, 205)
COLLAR = (220, 30, 40)


def dog():
    canvas = Canvas(60, 60)
    # Shoulders, floppy ears, head, muzzle; the pipe hangs from the mouth and
    # its smoke rises in touching puffs.
    chest = [(15, 42), (39, 42), (44, 52), (45, 58.5), (9, 58.5), (10, 52)]
    canvas.polygon(chest, DOG, DOG_LINE, 1.0)
    canvas.ellipse(27, 54, 6.5, 5, MUZZLE)
    canvas.rect(15.5, 42.5, 38.5, 46.5, COLLAR)
    canvas.circle(27, 48.6, 2.2, (255, 205, 30), (170, 120, 0), 0.6)
    canvas.ellipse(27, 31, 15, 14, DOG, DOG_LINE, 1.0)
    for side in (-1, 1):
        ear = [(27 + side * 10, 18.5), (27 + side * 17, 21), (27 + side * 19, 33), (27 + side * 15.5, 40), (27 + side * 12.5, 36)]
        canvas.polygon(ear, DOG_EAR, DOG_LINE, 1.0)
    canvas.ellipse(32.5, 25, 4.4, 4.8, darker(DOG, 0.2))
    canvas.ellipse(27, 37.5, 8.2, 6.3, MUZZLE, DOG_LINE, 0.7)
    canvas.ellipse(27, 33.5, 3.2, 2.3, (25, 20, 20))
    canvas.ellipse(26.2, 32.9, 1, 0.6, (110, 110, 110))
    canvas.line([(27, 35.5), (27, 38.5)], (25, 20, 20), 0.8)
    canvas.arc(24.5, 38, 2.5, 2, 10, 150, (25, 20, 20), 0.8)
    canvas.arc(29.5, 38, 2.5, 2, 30, 170, (25, 20, 20), 0.8)
    for side in (-1, 1):
        canvas.ellipse(27 + side * 5.5, 26, 1.9, 2.3, (20, 15, 10))
        canvas.circle(27 + side * 5.5 + 0.6, 25.3, 0.6, (255, 255, 255))
    canvas.line([(31, 39.5), (36, 40.5), (41, 40.5)], (25, 20, 20), 1.6)
    bowl = [(40, 32.5), (47, 32.5), (46.5, 40), (44.5, 42.5), (42, 42.5), (40.5, 40)]
    canvas.polygon(bowl, PIPE, darker(PIPE, 0.5), 0.8)
    canvas.ellipse(43.5, 32.7, 3.5, 1.2, (60, 35, 20))
    for x, y, r in ((44.5, 28.5, 2.6), (46.5, 24.2, 2.9), (45.5, 19.2, 3.1), (48, 14.5, 3.3)):
        canvas.circle(x, y, r, SMOKE)
    return canvas.finish()
