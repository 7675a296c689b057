#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run: res/art/generate.sh  (from any folder; needs python3-pil, fonts-liberation2
# and fonts-dejavu-core). Redraws every picture, sound and icon in res/ and the
# contact sheet res/art/contact-sheet.png. Set PYTHON to use another interpreter.
set -e
exec "${PYTHON:-/usr/bin/python3}" "$(dirname "$0")/generate.py"
