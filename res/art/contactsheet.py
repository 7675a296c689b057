# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A sheet of all pictures enlarged four times, each labelled with its number."""

from PIL import Image, ImageDraw, ImageFont

from canvas import font_path

ZOOM = 4
MARGIN = 12
LABEL = 18
SHEET_WIDTH = 1000
BACKDROP = (200, 204, 212)


def contact_sheet(pictures):
    """pictures: list of (label, RGB or RGBA image) in display order."""
    font = ImageFont.truetype(font_path("DejaVuSans-Bold.ttf"), 14)
    placed = []
    x, y, row_height = MARGIN, MARGIN, 0
    for label, image in pictures:
        width, height = image.width * ZOOM, image.height * ZOOM
        if x + width > SHEET_WIDTH - MARGIN and x > MARGIN:
            x, y = MARGIN, y + row_height + MARGIN
            row_height = 0
        placed.append((x, y, label, image))
        x += max(width, 40) + MARGIN
        row_height = max(row_height, height + LABEL)
    sheet = Image.new("RGB", (SHEET_WIDTH, y + row_height + MARGIN), BACKDROP)
    draw = ImageDraw.Draw(sheet)
    for x, y, label, image in placed:
        draw.text((x, y), str(label), font=font, fill=(0, 0, 0))
        big = image.resize((image.width * ZOOM, image.height * ZOOM), Image.Resampling.NEAREST)
        if big.mode == "RGBA":
            sheet.paste(big, (x, y + LABEL), big)
        else:
            sheet.paste(big, (x, y + LABEL))
    return sheet
