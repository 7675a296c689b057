#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A made-up month of a child's practice, written into an empty history that
Sumbee made, for pictures of the report; and a helper that sets PNG pages
side by side.

    report-demo-history.py HISTORY
    report-demo-history.py --side-by-side OUT.png PAGE.png...
"""
import random
import sqlite3
import struct
import sys
import time
import zlib

DAY = 86400000
# Facts this child finds hard: wrong more often, and slower.
HARD = {(4, 5), (5, 4), (3, 6), (2, 7), (9, 7), (8, 5), (7, 3)}
HARD_SUMS = [(4, 5), (5, 4), (3, 6), (2, 7)]
HARD_DIFFERENCES = [(9, 7), (8, 5), (7, 3)]


def fill(path):
    random.seed(7)
    db = sqlite3.connect(path)
    now = int(time.time() * 1000)
    for back in range(24, -1, -1):
        if back in (20, 19, 15, 11, 6, 5):
            continue
        at = now - back * DAY - 3 * 3600000
        for _ in range(random.randint(15, 45)):
            at += random.randint(3000, 15000)
            mode = random.choice([1, 1, 1, 2, 0]) if back > 2 else random.choice([1, 2, 3])
            if mode == 0:
                pictures = random.randint(1, 9)
                right = random.random() < 0.92
                given = pictures if right else pictures + random.choice([-1, 1])
                db.execute("INSERT INTO answer(session_id, at_ms, offset_min, mode, level, pictures, expected, given,"
                           " is_right, try, ms) VALUES(1, ?, 0, 0, 1, ?, ?, ?, ?, 1, ?)",
                           (at, pictures, pictures, given, int(right), random.randint(1500, 5000)))
                continue
            sign = mode if mode < 3 else random.choice([1, 2])
            level = 1 if back > 12 or back < 4 else 2
            total = random.randint(1, 9) if level == 1 else random.randint(10, 99)
            if sign == 1:
                a = random.randint(0, total)
                b = total - a
                if level == 1 and random.random() < 0.2:
                    a, b = random.choice(HARD_SUMS)
            else:
                a = total
                b = random.randint(0, a)
                if level == 1 and random.random() < 0.2:
                    a, b = random.choice(HARD_DIFFERENCES)
            expected = a + b if sign == 1 else a - b
            hard = (a, b) in HARD
            right = random.random() > (0.55 if hard else 0.12)
            given = expected if right else max(0, expected + random.choice([-1, 1, -2, 10]))
            if given == expected:
                right = True
            ms = random.randint(1200, 4000) + (6000 if hard else 0)
            db.execute("INSERT INTO answer(session_id, at_ms, offset_min, mode, level, op1, operator, op2, expected,"
                       " given, is_right, try, ms) VALUES(1, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?)",
                       (at, mode, level, a, sign, b, expected, given, int(right), ms))
    for back, mode, start in ((12, 1, 1), (9, 0, 1), (4, 0, 2), (2, 1, 2)):
        db.execute("INSERT INTO level_raise(session_id, at_ms, offset_min, mode, from_level, to_level)"
                   " VALUES(1, ?, 0, ?, ?, ?)", (now - back * DAY, mode, start, start + 1))
    for back, items, right, seconds, finished in ((14, 5, 4, 54, 1), (8, 10, 7, 170, 1), (3, 10, 9, 140, 1),
                                                  (1, 20, 6, 300, 0)):
        db.execute("INSERT INTO quiz(session_id, started_ms, offset_min, mode, level, items, minutes, right_count,"
                   " wrong_count, seconds, finished) VALUES(1, ?, 0, 3, 1, ?, 5, ?, ?, ?, ?)",
                   (now - back * DAY, items, right, items - right if finished else 1, seconds, finished))
    db.commit()


def read_png(path):
    data = open(path, 'rb').read()
    pos, chunks = 8, {}
    idat = b''
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            chunks['IHDR'] = body
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    width, height, depth, colour = struct.unpack('>IIBB', chunks['IHDR'][:10])
    assert depth == 8 and colour in (2, 6), 'RGB or RGBA pages expected'
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line) if channels == 3 else bytes(b for j, b in enumerate(line) if j % 4 != 3))
        previous = line
    return width, height, rows


def side_by_side(out, pages):
    images = [read_png(page) for page in pages]
    gap = 30
    width = sum(w for w, _, _ in images) + gap * (len(images) - 1)
    height = max(h for _, h, _ in images)
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for k, (w, h, rows) in enumerate(images):
            raw += rows[y] if y < h else b'\x80' * (3 * w)
            if k < len(images) - 1:
                raw += b'\x50' * (3 * gap)

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    header = struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)
    with open(out, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(bytes(raw), 9)) +
                chunk(b'IEND', b''))


if __name__ == '__main__':
    if len(sys.argv) > 2 and sys.argv[1] == '--side-by-side':
        side_by_side(sys.argv[2], sys.argv[3:])
    else:
        fill(sys.argv[1])
