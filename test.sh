#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Sumbee's build and tests need (only what is missing), builds
# it with warnings as errors in build-test/ and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev \
    fonts-liberation2 fonts-dejavu-core libpng-dev libgtest-dev xvfb xdotool python3
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DSUMBEE_WERROR=ON
cmake --build build-test -j "$(nproc)"
cd build-test
ctest --output-on-failure
