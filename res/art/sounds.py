# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The three feedback sounds, synthesised as 8-bit unsigned mono at 11025 Hz.

Each note is a few sine partials under an envelope with a short attack and a
smooth release, so nothing clicks at the start, the end or between notes.
"""

import math

RATE = 11025


def _note(frequency, start, length, total, partials, level, attack=0.004, decay=6.0):
    """Adds one note into a list of `total` float samples, returned new."""
    samples = [0.0] * total
    first = round(start * RATE)
    count = min(round(length * RATE), total - first)
    attack_count = max(1, round(attack * RATE))
    release_count = max(1, min(count // 3, round(0.02 * RATE)))
    # Partials near the Nyquist limit would fold back as harsh tones.
    audible = [(multiple, weight) for multiple, weight in partials if frequency * multiple < 0.45 * RATE]
    for i in range(count):
        t = i / RATE
        envelope = math.exp(-decay * t)
        if i < attack_count:
            envelope *= i / attack_count
        if i >= count - release_count:
            envelope *= 0.5 - 0.5 * math.cos(math.pi * (count - i) / release_count)
        value = sum(weight * math.sin(2 * math.pi * frequency * multiple * t) for multiple, weight in audible)
        samples[first + i] = level * envelope * value
    return samples


def _mix(total, notes):
    result = [0.0] * total
    for note in notes:
        for i, value in enumerate(note):
            result[i] += value
    return result


def _to_bytes(samples):
    """Unsigned 8-bit samples around 128; the ends are forced to silence."""
    result = []
    for value in samples:
        result.append(max(1, min(255, 128 + round(value))))
    result[0] = result[-1] = 128
    return result


def wrong_sound(total=1353):
    """A soft, low two-step "uh-oh", falling."""
    soft = [(1, 1.0), (2, 0.25), (3, 0.08)]
    return _to_bytes(_mix(total, [
        _note(330, 0.0, 0.060, total, soft, 40, decay=8),
        _note(262, 0.055, 0.0677, total, soft, 44, decay=10),
    ]))


def right_sound(total=1793):
    """A bright rising ding-ding."""
    bell = [(1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.05)]
    return _to_bytes(_mix(total, [
        _note(1047, 0.0, 0.075, total, bell, 45, decay=14),
        _note(1568, 0.060, 0.1026, total, bell, 50, decay=12),
    ]))


def level_sound(total=4409):
    """A short fanfare: a rising major arpeggio ending on a held high note."""
    brass = [(1, 1.0), (2, 0.45), (3, 0.25), (4, 0.1)]
    steps = [(523, 0.0, 0.085), (659, 0.075, 0.085), (784, 0.150, 0.085), (1047, 0.225, 0.1749)]
    notes = [_note(f, start, length, total, brass, 34, attack=0.006, decay=3) for f, start, length in steps]
    notes.append(_note(784, 0.225, 0.1749, total, brass, 14, attack=0.01, decay=3))
    return _to_bytes(_mix(total, notes))
