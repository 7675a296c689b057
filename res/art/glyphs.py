# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Digits, operator signs, the rule piece, feedback faces and marks."""

from PIL import ImageFont

from canvas import SCALE, Canvas, darker, font_path

DIGIT_FONT = "LiberationSerif-Bold.ttf"
DIGIT_HEIGHT = 34  # ink height of the figures, out of a 40-pixel cell
ANSWER_BLUE = (0, 70, 215)
FACE_YELLOW = (255, 214, 30)
MARK_RED = (220, 20, 30)


def _digit_font():
    """The font size at which the tallest figure is DIGIT_HEIGHT high."""
    probe = ImageFont.truetype(font_path(DIGIT_FONT), 1000)
    tallest = max(probe.getbbox(str(d), anchor="ls")[3] - probe.getbbox(str(d), anchor="ls")[1] for d in range(10))
    size = 1000 * DIGIT_HEIGHT * SCALE / tallest
    return ImageFont.truetype(font_path(DIGIT_FONT), round(size))


def digit(value, width, colour):
    """One figure, centred on its ink, on a shared baseline in a 40-high cell."""
    canvas = Canvas(width, 40)
    font = _digit_font()
    tops = [font.getbbox(str(d), anchor="ls")[1] for d in range(10)]
    bottoms = [font.getbbox(str(d), anchor="ls")[3] for d in range(10)]
    baseline = (40 * SCALE - (max(bottoms) - min(tops))) / 2 - min(tops)
    left, _, right, _ = font.getbbox(str(value), anchor="ls")
    x = (width * SCALE - (right - left)) / 2 - left
    canvas.draw.text((x, baseline), str(value), font=font, fill=colour, anchor="ls")
    return canvas.finish()


def operand_digit(value):
    return digit(value, 29, (0, 0, 0))


def answer_digit(value):
    return digit(value, 28, ANSWER_BLUE)


def _bar(canvas, horizontal):
    thickness = 5.0
    half = 10.5
    cx, cy = 14.5, 20
    if horizontal:
        canvas.rect(cx - half, cy - thickness / 2, cx + half, cy + thickness / 2, (0, 0, 0))
    else:
        canvas.rect(cx - thickness / 2, cy - half, cx + thickness / 2, cy + half, (0, 0, 0))


def plus_sign():
    canvas = Canvas(29, 40)
    _bar(canvas, True)
    _bar(canvas, False)
    return canvas.finish()


def minus_sign():
    canvas = Canvas(29, 40)
    _bar(canvas, True)
    return canvas.finish()


def rule_piece():
    canvas = Canvas(29, 8)
    canvas.rect(0, 3, 29, 5, (0, 0, 0))
    return canvas.finish()


def face(smiling):
    canvas = Canvas(27, 27)
    canvas.circle(13.5, 13.5, 12.2, FACE_YELLOW, darker(FACE_YELLOW, 0.55), 1.1)
    ink = (60, 35, 0)
    canvas.ellipse(9.3, 10.2, 1.7, 2.4, ink)
    canvas.ellipse(17.7, 10.2, 1.7, 2.4, ink)
    if smiling:
        canvas.arc(13.5, 14.0, 6.5, 5.5, 20, 160, ink, 1.7)
        canvas.circle(6.5, 16, 1.8, (255, 150, 90))
        canvas.circle(20.5, 16, 1.8, (255, 150, 90))
    else:
        canvas.arc(13.5, 24.0, 6.0, 4.8, 205, 335, ink, 1.7)
        # Brows raised at the inner ends: sad rather than angry.
        canvas.line([(6.6, 7.4), (10.6, 6.0)], ink, 1.1)
        canvas.line([(20.4, 7.4), (16.4, 6.0)], ink, 1.1)
    return canvas.finish()


def check_mark():
    canvas = Canvas(45, 42)
    points = [(6, 22), (17.5, 34.5), (40, 7)]
    canvas.line(points, MARK_RED, 7.5)
    return canvas.finish()


def cross():
    canvas = Canvas(42, 42)
    canvas.line([(8, 8), (34, 34)], MARK_RED, 7.5)
    canvas.line([(34, 8), (8, 34)], MARK_RED, 7.5)
    return canvas.finish()
