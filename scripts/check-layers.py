#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the platform's layers only include downwards.

Every file under platform/ belongs to the folder it sits in; each folder may
include the folders listed for it below and nothing else of the platform, and
no platform file includes the trainer (app/, frame/, ui/, engine/). Prints each
offending line with its file and exits 1 when there is one.
"""
import pathlib
import re
import sys

BELOW = {
    'system': [],
    'gfx': ['system'],
    'backend': ['system', 'gfx'],
    'window': ['system', 'gfx', 'backend'],
    'controls': ['system', 'gfx', 'backend', 'window'],
    'shell': ['system', 'gfx', 'backend', 'window', 'controls'],
    # The backends' implementations draw on nothing above the interface.
    'backend/sdl': ['system', 'gfx', 'backend'],
    'backend/headless': ['system', 'gfx', 'backend'],
    'backend/web': ['system', 'gfx', 'backend'],
    'automation': ['system', 'gfx', 'backend', 'window', 'controls', 'shell', 'backend/headless'],
    'host': ['system', 'gfx', 'backend', 'window', 'controls', 'shell', 'automation',
             'backend/sdl', 'backend/headless'],
    'host/web': ['system', 'gfx', 'backend', 'window', 'controls', 'shell', 'automation',
                 'backend/web'],
}
TRAINER = ('app/', 'frame/', 'ui/', 'engine/')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path):
    """The platform folder a path under platform/ belongs to, or None."""
    parts = pathlib.PurePosixPath(path).parts
    if len(parts) < 3 or parts[0] != 'platform':
        return None
    nested = '/'.join(parts[1:3])
    return nested if nested in BELOW else parts[1]


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else '.')
    errors = []
    sources = sorted(p for p in (root / 'platform').rglob('*') if p.suffix in ('.h', '.cpp', '.c'))
    for source in sources:
        name = source.relative_to(root).as_posix()
        layer = folder_of(name)
        if layer not in BELOW:
            errors.append(f'{name}: lies in no known layer; add its folder to scripts/check-layers.py')
            continue
        allowed = [layer] + BELOW[layer]
        for number, line in enumerate(source.read_text(encoding='utf-8').splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = match.group(1)
            if included.startswith(TRAINER):
                errors.append(f'{name}:{number}: includes the trainer\'s "{included}"')
            elif included.startswith('platform/') and folder_of(included) not in allowed:
                errors.append(f'{name}:{number}: {layer} includes "{included}" '
                              f'of {folder_of(included)}, which lies above it or beside it')
    for error in errors:
        print(error)
    if errors:
        print(f'{len(errors)} include(s) break the platform\'s layers')
        return 1
    print(f'platform layers: {len(sources)} files include only downwards')
    return 0


if __name__ == '__main__':
    sys.exit(main())
