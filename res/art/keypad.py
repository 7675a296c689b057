# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Count keypad: ten digit keys, a back arrow, OK and the answer box.

Frames are 1-pixel black rectangles at fixed picture coordinates, because
the board hit-tests the keys with fixed rectangles. Each tuple is the
inclusive (left, top, right, bottom) of a frame.
"""

from PIL import ImageDraw

from canvas import Canvas

TOP_ROW = (5, 38)
BOTTOM_ROW = (42, 75)
DIGIT_COLUMNS = [(8, 36), (40, 67), (71, 99), (103, 130), (134, 162)]
ANSWER_BOX = (167, 4, 227, 38)
DELETE_KEY = (168, 42, 196, 75)
OK_KEY = (199, 42, 227, 75)

KEY_FACE = (232, 238, 250)
HIGHLIGHT = (255, 255, 255)
SHADOW = (165, 175, 195)
PINK = (235, 40, 140)
LABEL_FONT = "LiberationSans-Bold.ttf"


def digit_keys():
    """(digit, frame) for the ten digit keys."""
    keys = []
    for row, (top, bottom) in enumerate((TOP_ROW, BOTTOM_ROW)):
        for column, (left, right) in enumerate(DIGIT_COLUMNS):
            keys.append((row * 5 + column, (left, top, right, bottom)))
    return keys


def _key_face(canvas, frame):
    left, top, right, bottom = frame
    canvas.rect(left + 1, top + 1, right, bottom, KEY_FACE)
    canvas.rect(left + 1, top + 1, right, top + 2, HIGHLIGHT)
    canvas.rect(left + 1, top + 1, left + 2, bottom, HIGHLIGHT)
    canvas.rect(left + 1, bottom - 1, right, bottom, SHADOW)
    canvas.rect(right - 1, top + 1, right, bottom, SHADOW)


def _centre(frame):
    left, top, right, bottom = frame
    return (left + right + 1) / 2, (top + bottom + 1) / 2


def keypad():
    canvas = Canvas(237, 80)
    for digit, frame in digit_keys():
        _key_face(canvas, frame)
        x, y = _centre(frame)
        canvas.text(x, y + 0.5, str(digit), LABEL_FONT, 29, (0, 0, 0))
    _key_face(canvas, DELETE_KEY)
    x, y = _centre(DELETE_KEY)
    canvas.polygon([(x - 9.5, y), (x - 2, y - 7.5), (x - 2, y + 7.5)], PINK)
    canvas.rect(x - 3, y - 3, x + 9, y + 3, PINK)
    _key_face(canvas, OK_KEY)
    x, y = _centre(OK_KEY)
    canvas.text(x, y + 0.5, "OK", LABEL_FONT, 16.5, PINK)
    picture = canvas.finish()
    draw = ImageDraw.Draw(picture)
    for _, frame in digit_keys():
        draw.rectangle(frame, outline=(0, 0, 0))
    for frame in (ANSWER_BOX, DELETE_KEY, OK_KEY):
        draw.rectangle(frame, outline=(0, 0, 0))
    return picture


def frames():
    """Every frame of the keypad, for the checks."""
    return [frame for _, frame in digit_keys()] + [ANSWER_BOX, DELETE_KEY, OK_KEY]

