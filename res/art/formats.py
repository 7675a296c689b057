# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writers for the binary resource formats the program embeds.

Everything is written by hand rather than through an imaging library so that
depth, compression, palette size and chunk layout are exactly what the loader
of the program expects: bottom-up BI_RGB bitmaps with a BITMAPINFOHEADER,
RIFF WAVE files with a 16-byte fmt chunk, and icon groups of 4-bit images.
"""

import struct

from PIL import Image

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)


def _row_stride(width, bits):
    return ((width * bits + 31) // 32) * 4


def _info_header(width, height, bits, image_size, colours_used):
    # BITMAPINFOHEADER: size, width, height (positive: bottom-up), planes,
    # bit count, compression 0 (BI_RGB), image size, 2835 px/m (72 dpi),
    # colours used, colours important.
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size, 2835, 2835, colours_used, 0)


def _bitmap_file(info, palette_bytes, pixel_bytes):
    offset = 14 + len(info) + len(palette_bytes)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixel_bytes), 0, 0, offset)
    return header + info + palette_bytes + pixel_bytes


def bmp24(image):
    """A 24-bit bitmap of an RGB image."""
    image = image.convert("RGB")
    width, height = image.size
    stride = _row_stride(width, 24)
    pixels = image.load()
    rows = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = pixels[x, y]
            row += bytes((b, g, r))
        row += bytes(stride - len(row))
        rows += row
    return _bitmap_file(_info_header(width, height, 24, len(rows), 0), b"", bytes(rows))


def bmp8(indices, palette):
    """An 8-bit bitmap from a "P" image of indices and a list of RGB colours.

    The palette is always written with all 256 entries (unused ones black) so
    that readers which ignore the colours-used field read it the same way.
    """
    width, height = indices.size
    stride = _row_stride(width, 8)
    pixels = indices.load()
    rows = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray(pixels[x, y] for x in range(width))
        row += bytes(stride - len(row))
        rows += row
    entries = list(palette) + [BLACK] * (256 - len(palette))
    palette_bytes = b"".join(bytes((b, g, r, 0)) for r, g, b in entries)
    return _bitmap_file(_info_header(width, height, 8, len(rows), 256), palette_bytes, bytes(rows))


def palettise(image, keep=64):
    """Turns an RGB image into (indices, palette) with at most 256 colours.

    The most frequent colours (flat fills, white, black) keep their exact
    values; only the rare anti-aliasing shades are merged. Pure white stays
    pure white, which the pictures rely on for their ground.
    """
    image = image.convert("RGB")
    width, height = image.size
    counts = sorted(image.getcolors(width * height), key=lambda entry: (-entry[0], entry[1]))
    if len(counts) <= 256:
        palette = [colour for _, colour in counts]
        lookup = {colour: index for index, colour in enumerate(palette)}
        return _index_image(image, lambda colour: lookup[colour]), palette

    kept = [colour for _, colour in counts[:keep]]
    for fixed in (WHITE, BLACK):
        if fixed not in kept:
            kept.insert(0, fixed)
            kept.pop()
    lookup = {colour: index for index, colour in enumerate(kept)}
    rest = [colour for _, colour in counts if colour not in lookup]
    weights = {colour: count for count, colour in counts}
    sample = []
    for colour in rest:
        sample += [colour] * weights[colour]
    strip = Image.new("RGB", (len(sample), 1))
    strip.putdata(sample)
    merged = strip.quantize(colors=256 - len(kept), method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    merged_palette = merged.getpalette()
    merged_indices = list(merged.getdata())
    palette = list(kept)
    for index in range(max(merged_indices) + 1):
        palette.append(tuple(merged_palette[3 * index:3 * index + 3]))
    position = 0
    for colour in rest:
        lookup[colour] = len(kept) + merged_indices[position]
        position += weights[colour]
    return _index_image(image, lambda colour: lookup[colour]), palette


def _index_image(image, index_of):
    indices = Image.new("P", image.size)
    indices.putdata([index_of(colour) for colour in image.getdata()])
    return indices


def wave(samples, rate=11025):
    """A RIFF WAVE file of 8-bit unsigned mono PCM samples (0..255)."""
    data = bytes(samples)
    pad = b"\0" if len(data) % 2 else b""
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate, 1, 8)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data + pad
    return b"RIFF" + struct.pack("<I", len(body)) + body


# The 16 colours of the classic VGA palette; the 4-bit icon images use them.
VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def _icon_image(indices, opaque):
    """One icon image: header with doubled height, palette, colour and mask."""
    width, height = indices.size
    colour_stride = _row_stride(width, 4)
    mask_stride = _row_stride(width, 1)
    pixels = indices.load()
    colour_rows = bytearray()
    mask_rows = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray(colour_stride)
        mask = bytearray(mask_stride)
        for x in range(width):
            index = pixels[x, y] if opaque[y][x] else 0
            row[x // 2] |= index << (4 if x % 2 == 0 else 0)
            if not opaque[y][x]:
                mask[x // 8] |= 0x80 >> (x % 8)
        colour_rows += row
        mask_rows += mask
    info = _info_header(width, height * 2, 4, len(colour_rows) + len(mask_rows), 0)
    palette_bytes = b"".join(bytes((b, g, r, 0)) for r, g, b in VGA16)
    return info + palette_bytes + bytes(colour_rows) + bytes(mask_rows)


def icon_group(images):
    """An .ico file of 4-bit images given as (indices, opaque rows) pairs."""
    blobs = [_icon_image(indices, opaque) for indices, opaque in images]
    offset = 6 + 16 * len(blobs)
    directory = struct.pack("<HHH", 0, 1, len(blobs))
    for (indices, _), blob in zip(images, blobs):
        width, height = indices.size
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, 16, 0, 1, 4, len(blob), offset)
        offset += len(blob)
    return directory + b"".join(blobs)


def read_bmp(data):
    """Decodes a bitmap written above back into an RGB image (for checks)."""
    offset, = struct.unpack_from("<I", data, 10)
    _, width, height, _, bits = struct.unpack_from("<IiiHH", data, 14)
    stride = _row_stride(width, bits)
    image = Image.new("RGB", (width, height))
    pixels = image.load()
    palette = [tuple(data[54 + 4 * i + 2 - c] for c in range(3)) for i in range(256)] if bits == 8 else None
    for row in range(height):
        start = offset + (height - 1 - row) * stride
        for x in range(width):
            if bits == 8:
                pixels[x, row] = palette[data[start + x]]
            else:
                b, g, r = data[start + 3 * x:start + 3 * x + 3]
                pixels[x, row] = (r, g, b)
    return image
