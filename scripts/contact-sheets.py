#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes one contact sheet per language: the tour's screens in that language
side by side, in two rows of four, for a person to look over.

    scripts/contact-sheets.py SUMBEE OUTPUT_DIR [LANGUAGE...]

Runs `SUMBEE --tour DIR --lang CODE` for each language (all with a catalogue
in po/ when none are named) and writes OUTPUT_DIR/lang-CODE.png. The tour's
pictures are 8-bit RGB PNGs, which this script reads and writes with the
standard library alone.
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

COLUMNS = 4
GAP = 8
BACKDROP = (200, 204, 212)


def read_png(path):
    with open(path, 'rb') as stream:
        data = stream.read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise SystemExit('%s: not a PNG' % path)
    at, idat, width, height = 8, b'', 0, 0
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
            if (depth, colour, interlace) != (8, 2, 0):
                raise SystemExit('%s: not 8-bit RGB without interlacing' % path)
        elif kind == b'IDAT':
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 3
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line_at = y * (stride + 1)
        kind, line = raw[line_at], bytearray(raw[line_at + 1:line_at + 1 + stride])
        for i in range(stride):
            left = line[i - 3] if i >= 3 else 0
            up = previous[i]
            corner = previous[i - 3] if i >= 3 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                pa, pb, pc = abs(guess - left), abs(guess - up), abs(guess - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(line)
        previous = line
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    raw = b''.join(b'\x00' + bytes(row) for row in rows)
    with open(path, 'wb') as stream:
        stream.write(b'\x89PNG\r\n\x1a\n')
        stream.write(chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)))
        stream.write(chunk(b'IDAT', zlib.compress(raw, 9)))
        stream.write(chunk(b'IEND', b''))


def sheet(pictures, path):
    width, height = pictures[0][0], pictures[0][1]
    lines = (len(pictures) + COLUMNS - 1) // COLUMNS
    sheet_width = COLUMNS * width + (COLUMNS + 1) * GAP
    sheet_height = lines * height + (lines + 1) * GAP
    rows = [bytearray(bytes(BACKDROP) * sheet_width) for _ in range(sheet_height)]
    for index, (_, _, picture) in enumerate(pictures):
        left = GAP + (index % COLUMNS) * (width + GAP)
        top = GAP + (index // COLUMNS) * (height + GAP)
        for y, line in enumerate(picture):
            rows[top + y][left * 3:(left + width) * 3] = line
    write_png(path, sheet_width, sheet_height, rows)


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    program, output = sys.argv[1], sys.argv[2]
    languages = sys.argv[3:]
    if not languages:
        po = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'po')
        languages = sorted(name[:-3] for name in os.listdir(po) if name.endswith('.po'))
    os.makedirs(output, exist_ok=True)
    for language in languages:
        with tempfile.TemporaryDirectory() as shots:
            subprocess.run([program, '--tour', shots, '--lang', language], check=True, stdout=subprocess.DEVNULL)
            names = sorted(name for name in os.listdir(shots) if name.endswith('.png'))
            sheet([read_png(os.path.join(shots, name)) for name in names],
                  os.path.join(output, 'lang-%s.png' % language))
        print('lang-%s.png' % language)


if __name__ == '__main__':
    main()
