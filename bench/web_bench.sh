#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web benchmark (on demand, not a test): builds the web version when it
# is not built yet, builds the bare comparison page in build-web-bench/, and
# measures both in headless Chromium. Usage: bench/web_bench.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh emscripten chromium python3 python3-fonttools python3-brotli
command -v npm >/dev/null || scripts/install-packages.sh nodejs npm
if [ ! -f build-web/site/index.html ]; then
    scripts/build-web.sh
fi
mkdir -p build-web-bench
NODE_PATH=${NODE_PATH:-/usr/share/nodejs} emcc -O2 bench/web_bare.c -o build-web-bench/web_bare.js
cp bench/web_bare.html build-web-bench/index.html
[ -d tests/web/node_modules ] || (cd tests/web && npm ci)
node bench/web_bench.js build-web/site build-web-bench "${1:-5}"
