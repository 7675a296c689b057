# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the generator runs on its own output before writing anything."""

WHITE = (255, 255, 255)


def components(image, box):
    """8-connected non-white components inside box (x0, y0, x1, y1), exclusive.

    Returns a list of pixel lists.
    """
    x0, y0, x1, y1 = box
    pixels = image.load()
    seen = set()
    result = []
    for y in range(y0, y1):
        for x in range(x0, x1):
            if (x, y) in seen or pixels[x, y] == WHITE:
                continue
            stack = [(x, y)]
            seen.add((x, y))
            members = []
            while stack:
                px, py = stack.pop()
                members.append((px, py))
                for dy in (-1, 0, 1):
                    for dx in (-1, 0, 1):
                        nx, ny = px + dx, py + dy
                        if x0 <= nx < x1 and y0 <= ny < y1 and (nx, ny) not in seen and pixels[nx, ny] != WHITE:
                            seen.add((nx, ny))
                            stack.append((nx, ny))
            result.append(members)
    return result


def check_count_picture(name, image, expected, framed, gap=2):
    """Raises when the picture does not show `expected` separate objects.

    Objects must be apart by at least `gap` white pixels from each other and,
    in framed pictures, from the frame, so that no shading ever joins them.
    """
    width, height = image.size
    pixels = image.load()
    if framed:
        for i in range(width):
            for point in ((i, 0), (i, height - 1), (0, i), (width - 1, i)):
                if pixels[point] != (0, 0, 0):
                    raise ValueError(f"{name}: frame pixel {point} is not black")
        box = (1, 1, width - 1, height - 1)
    else:
        box = (0, 0, width, height)
    parts = components(image, box)
    if len(parts) != expected:
        sizes = sorted(len(part) for part in parts)
        raise ValueError(f"{name}: {len(parts)} objects (sizes {sizes}), expected {expected}")
    owner = {}
    for index, part in enumerate(parts):
        for point in part:
            owner[point] = index
    reach = gap + 1
    for (x, y), index in owner.items():
        if framed and not (box[0] + gap <= x < box[2] - gap and box[1] + gap <= y < box[3] - gap):
            raise ValueError(f"{name}: object {index} comes within {gap} px of the frame at {(x, y)}")
        for dy in range(-reach + 1, reach):
            for dx in range(-reach + 1, reach):
                other = owner.get((x + dx, y + dy))
                if other is not None and other != index:
                    raise ValueError(f"{name}: objects {index} and {other} are closer than {gap + 1} px at {(x, y)}")
