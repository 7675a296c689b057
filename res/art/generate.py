#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run from anywhere: res/art/generate.sh (needs python3-pil, fonts-liberation2
# and fonts-dejavu-core). Rewrites res/bitmaps, res/sounds, res/icons and
# res/art/contact-sheet.png.
"""Draws every picture, sound and icon of the program and checks them."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import banner  # noqa: E402
import checks  # noqa: E402
import countpics  # noqa: E402
import glyphs  # noqa: E402
import icons  # noqa: E402
import keypad  # noqa: E402
import sounds  # noqa: E402
import toolbar  # noqa: E402
from contactsheet import contact_sheet  # noqa: E402
from formats import bmp8, bmp24, icon_group, palettise, read_bmp, wave  # noqa: E402

RES = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def bitmap_table():
    """(id, width, height, bits, picture) in the order of the catalogue."""
    table = [(128, 80, 15, 8, toolbar.toolbar_strip()), (131, 29, 40, 8, glyphs.minus_sign())]
    table += [(132 + d, 29, 40, 24, glyphs.operand_digit(d)) for d in range(10)]
    table += [(142, 29, 40, 8, glyphs.plus_sign()), (143, 29, 8, 24, glyphs.rule_piece())]
    # Answer digits: 144 is the figure 9, then 145..153 are 0..8.
    table += [(144, 28, 40, 8, glyphs.answer_digit(9))]
    table += [(145 + d, 28, 40, 8, glyphs.answer_digit(d)) for d in range(9)]
    table += [(154, 27, 27, 8, glyphs.face(smiling=False)), (155, 27, 27, 8, glyphs.face(smiling=True))]
    table += [(picture_id, 60, 60, 8, draw()) for picture_id, draw, _, _ in COUNT_PICTURES if picture_id < 162]
    table += [(162, 237, 80, 8, keypad.keypad())]
    table += [(picture_id, 60, 60, 8, draw()) for picture_id, draw, _, _ in COUNT_PICTURES if picture_id > 162]
    table += [(177, 240, 108, 8, banner.banner())]
    table += [(185, 45, 42, 8, glyphs.check_mark()), (186, 42, 42, 8, glyphs.cross())]
    return table


# (id, drawing, objects shown, framed)
COUNT_PICTURES = [
    (160, countpics.gift, 1, False),
    (163, countpics.bear, 1, False),
    (164, countpics.rooster, 1, False),
    (165, countpics.dog, 1, False),
    (166, countpics.drops, 10, True),
    (167, countpics.swans, 2, True),
    (168, countpics.chicks, 3, True),
    (169, countpics.pinwheels, 4, True),
    (170, countpics.watermelons, 5, True),
    (171, countpics.strawberries, 6, True),
    (172, countpics.caps, 7, True),
    (173, countpics.buckets, 8, True),
    (174, countpics.stars, 9, True),
]

SOUNDS = [(156, sounds.wrong_sound), (157, sounds.right_sound), (158, sounds.level_sound)]
PNG_SIZES = [48, 64, 128, 256]


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as output:
        output.write(data)


def encode(bits, picture):
    if bits == 24:
        return bmp24(picture)
    indices, palette = palettise(picture)
    return bmp8(indices, palette)


def check_keypad(picture):
    pixels = picture.load()
    for left, top, right, bottom in keypad.frames():
        for x in range(left, right + 1):
            for y in (top, bottom):
                assert pixels[x, y] == (0, 0, 0), ("keypad frame", x, y)
        for y in range(top, bottom + 1):
            for x in (left, right):
                assert pixels[x, y] == (0, 0, 0), ("keypad frame", x, y)


def icon_preview(image, mask):
    preview = image.convert("RGBA")
    preview.putalpha(mask.convert("L"))
    return preview


def main():
    stored = {}
    for picture_id, width, height, bits, picture in bitmap_table():
        assert picture.size == (width, height), (picture_id, picture.size)
        data = encode(bits, picture)
        decoded = read_bmp(data)
        if bits == 24:
            assert list(decoded.getdata()) == list(picture.getdata()), picture_id
        stored[picture_id] = decoded
        write(os.path.join(RES, "bitmaps", f"{picture_id}.bmp"), data)

    for picture_id, _, objects, framed in COUNT_PICTURES:
        checks.check_count_picture(str(picture_id), stored[picture_id], objects, framed)
    check_keypad(stored[162])

    for sound_id, make in SOUNDS:
        write(os.path.join(RES, "sounds", f"{sound_id}.wav"), wave(make()))

    images = [icons.indexed(*icons.icon_32()), icons.indexed(*icons.icon_16())]
    write(os.path.join(RES, "icons", "128.ico"), icon_group(images))
    os.makedirs(os.path.join(RES, "icons", "png"), exist_ok=True)
    smooth = {}
    for size in PNG_SIZES:
        smooth[size] = icons.smooth_icon(size)
        smooth[size].save(os.path.join(RES, "icons", "png", f"sumbee-{size}.png"), optimize=True)

    sheet = [(picture_id, stored[picture_id]) for picture_id in sorted(stored)]
    sheet += [("icon 32", icon_preview(*icons.icon_32())), ("icon 16", icon_preview(*icons.icon_16()))]
    sheet += [("png 64", smooth[64])]
    contact_sheet(sheet).save(os.path.join(RES, "art", "contact-sheet.png"), optimize=True)


if __name__ == "__main__":
    main()
