#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Sumbee needs (only what is missing), builds it in Release and
# starts it in a window; options are passed on (./run.sh --zoom 3). Without a
# display it runs the built-in tour instead and saves a picture of each screen.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev \
    fonts-liberation2 fonts-dejavu-core libpng-dev
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSUMBEE_TESTS=OFF
cmake --build build --target sumbee -j "$(nproc)"

run_tour() {
    build/sumbee --tour shots
    echo "The pictures of Sumbee's screens are in $(pwd)/shots."
}

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "There is no display to show Sumbee's window on, so it runs its tour without a window instead."
    run_tour
    exit 0
fi
status=0
build/sumbee "$@" || status=$?
# 3: Sumbee found no display it could open, and has said so.
if [ "$status" -eq 3 ]; then
    run_tour
    exit 0
fi
exit "$status"
