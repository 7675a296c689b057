#!/bin/sh
# Run: res/art/generate.sh  (from any folder; needs python3-pil, fonts-liberation2
# and fonts-dejavu-core). Redraws every picture, sound and icon in res/ and the
# contact sheet res/art/contact-sheet.png. Set PYTHON to use another interpreter.
set -e
exec "${PYTHON:-/usr/bin/python3}" "$(dirname "$0")/generate.py"
