#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the program's layers only depend downwards.

Every source file belongs to the layer folder it sits in (the deepest one
listed below); each layer may include its own folder and the layers listed
for it, and nothing else of the program. The leaf headers (ids and constant
tables that include nothing of the program but each other) may be included
from anywhere.

Two link-time ties are checked as well, since an include line does not show
them: a file may not define a member of a class whose header lies in another
layer, nor a function declared in a header of a layer below its own (the
lower layer would then need the upper one to link). A lower layer that needs
something of an upper one declares an interface the upper one installs.

Prints each offending line with its file and exits 1 when there is one.
"""
import pathlib
import re
import sys

PLATFORM = ['platform/system', 'platform/gfx', 'platform/backend', 'platform/window', 'platform/controls',
            'platform/shell']
LAYERS = {
    # The platform, from the bottom.
    'platform/system': [],
    'platform/gfx': PLATFORM[:1],
    'platform/backend': PLATFORM[:2],
    'platform/window': PLATFORM[:3],
    'platform/controls': PLATFORM[:4],
    'platform/shell': PLATFORM[:5],
    # The backends' implementations draw on nothing above the interface.
    'platform/backend/sdl': PLATFORM[:3],
    'platform/backend/headless': PLATFORM[:3],
    'platform/backend/web': PLATFORM[:3],
    'platform/automation': PLATFORM + ['platform/backend/headless'],
    'platform/host': PLATFORM + ['platform/automation', 'platform/backend/sdl', 'platform/backend/headless'],
    'platform/host/web': PLATFORM + ['platform/automation', 'platform/backend/web'],
    # The trainer, from the bottom: the engine and the history know no
    # window; the resource script fills the platform's tables; the screens,
    # the frame that holds them and the application object that owns it all.
    'engine': ['platform/system'],
    'app/history': ['platform/system', 'engine'],
    'res': PLATFORM[:4] + ['engine'],
    'ui': ['platform', 'engine', 'res'],
    'frame': ['platform', 'engine', 'res', 'ui'],
    'app': ['platform', 'engine', 'app/history', 'res', 'ui', 'frame'],
}
# Headers of ids and constants that include nothing of the program.
LEAVES = ('res/ResourceIds.h', 'res/Catalogue.h')
TOP_FOLDERS = ('platform', 'engine', 'app', 'res', 'ui', 'frame')
SOURCE_SUFFIXES = ('.h', '.cpp', '.c')

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
CLASS = re.compile(r'^(?:class|struct)\s+([A-Za-z_]\w*)\b[^;]*$')
SIGNATURE = re.compile(r'^([A-Za-z_][\w:<>,*& ]*?)\b((?:[A-Za-z_]\w*::)?~?[A-Za-z_]\w*)\s*\(')
NOT_A_TYPE = ('return', 'else', 'if', 'while', 'for', 'switch', 'case', 'namespace', 'using', 'typedef', 'delete')


def layer_of(path):
    """The layer a path of the program belongs to, or None."""
    parts = pathlib.PurePosixPath(path).parts
    for depth in range(len(parts) - 1, 0, -1):
        folder = '/'.join(parts[:depth])
        if folder in LAYERS:
            return folder
    return None


def may_include(layer, included_layer):
    if included_layer == layer:
        return True
    for allowed in LAYERS[layer]:
        if included_layer == allowed or (allowed == 'platform' and included_layer.startswith('platform/')):
            return True
    return False


def outside_anonymous_namespaces(lines):
    """(number, line) of each line outside `namespace {` ... `}  // namespace`:
    what is declared or defined inside is the file's own."""
    depth = 0
    for number, line in enumerate(lines, 1):
        if re.match(r'^namespace\s*\{', line):
            depth += 1
        elif depth and re.match(r'^\}\s*//\s*namespace\s*$', line):
            depth -= 1
        elif depth == 0:
            yield number, line


def function_at(line):
    """(name, has_type) of a function declared or defined from the start of
    `line` ("Type Name(" or "Class::Name("), or None."""
    if line.startswith(NOT_A_TYPE):
        return None
    match = SIGNATURE.match(line)
    if not match:
        return None
    return match.group(2), bool(match.group(1).strip())


def declarations(root, sources):
    """Which layer's headers declare each class and each free function."""
    classes, functions = {}, {}
    for source in sources:
        if source.suffix != '.h':
            continue
        layer = layer_of(source.relative_to(root).as_posix())
        for _, line in outside_anonymous_namespaces(source.read_text(encoding='utf-8').splitlines()):
            match = CLASS.match(line)
            if match:
                classes.setdefault(match.group(1), set()).add(layer)
                continue
            signature = function_at(line)
            if signature and '::' not in signature[0] and line.rstrip().endswith(';') and '{' not in line:
                functions.setdefault(signature[0], set()).add(layer)
    return classes, functions


def link_ties(root, source, layer, classes, functions):
    """Definitions in `source` of what another layer's header declares."""
    name = source.relative_to(root).as_posix()
    errors = []
    for number, line in outside_anonymous_namespaces(source.read_text(encoding='utf-8').splitlines()):
        signature = function_at(line)
        if not signature or (line.rstrip().endswith(';') and '{' not in line):
            continue
        function, has_type = signature
        if '::' in function:
            owner_class = function.split('::')[0]
            owners = classes.get(owner_class, set())
            if owners and layer not in owners:
                errors.append(f'{name}:{number}: {layer} defines {function} of {sorted(owners)[0]}, '
                              'which must define it itself or take it through an interface')
        elif has_type:
            owners = functions.get(function, set())
            below = [owner for owner in owners if owner != layer and may_include(layer, owner)]
            if below and layer not in owners:
                errors.append(f'{name}:{number}: {layer} defines {function}, declared by {sorted(below)[0]} '
                              f'below it, which would need {layer} to link; install an interface instead')
    return errors


def include_errors(root, source, layer):
    name = source.relative_to(root).as_posix()
    errors = []
    for number, line in enumerate(source.read_text(encoding='utf-8').splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        included = match.group(1)
        if included.split('/')[0] not in TOP_FOLDERS or included in LEAVES:
            if name in LEAVES and included.split('/')[0] in TOP_FOLDERS and included not in LEAVES:
                errors.append(f'{name}:{number}: a leaf header includes "{included}"')
            continue
        if name in LEAVES:
            errors.append(f'{name}:{number}: a leaf header includes "{included}"')
            continue
        included_layer = layer_of(included)
        if included_layer is None:
            errors.append(f'{name}:{number}: includes "{included}", which lies in no known layer')
        elif not may_include(layer, included_layer):
            errors.append(f'{name}:{number}: {layer} includes "{included}" '
                          f'of {included_layer}, which lies above it or beside it')
    return errors


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else '.')
    sources = sorted(p for folder in TOP_FOLDERS if (root / folder).is_dir()
                     for p in (root / folder).rglob('*') if p.suffix in SOURCE_SUFFIXES)
    errors = []
    layered = []
    for source in sources:
        name = source.relative_to(root).as_posix()
        layer = layer_of(name)
        if layer is None:
            errors.append(f'{name}: lies in no known layer; add its folder to scripts/check-layers.py')
            continue
        layered.append((source, layer))
        errors += include_errors(root, source, layer)
    classes, functions = declarations(root, [source for source, _ in layered])
    for source, layer in layered:
        if source.suffix != '.h':
            errors += link_ties(root, source, layer, classes, functions)
    for error in errors:
        print(error)
    if errors:
        print(f'{len(errors)} line(s) break the layers')
        return 1
    print(f'layers: {len(layered)} files depend only downwards')
    return 0


if __name__ == '__main__':
    sys.exit(main())
