#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Sumbee's build and tests need (only what is missing), builds
# it with warnings as errors in build-test/ and runs every test; then builds
# the web version in build-web/ and tests its page in headless Chromium
# against the desktop program's headless runs.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev \
    fonts-liberation2 fonts-dejavu-core libpng-dev libsqlite3-dev libgtest-dev xvfb xdotool \
    emscripten tcl dpkg-dev chromium python3 python3-fonttools python3-brotli gettext desktop-file-utils appstream
# The browser tests' client comes from npm; a node that is already there is
# used as it is (Debian's npm would not install beside another node).
command -v npm >/dev/null || scripts/install-packages.sh nodejs npm
# The platform's layers include only downwards; a wrong include is named here
# before anything is built.
scripts/check-layers.py
# The texts' template is current and every catalogue complete, before the build.
scripts/update-pot.sh --check
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DSUMBEE_WERROR=ON
cmake --build build-test -j "$(nproc)"
status=0
(cd build-test && ctest --output-on-failure) || status=$?
scripts/skipped-tests.py build-test
[ "$status" -eq 0 ] || exit "$status"

scripts/build-web.sh
cd tests/web
# Quietly: tests/web/.npmrc turns npm's notices off.
npm ci
node --test
