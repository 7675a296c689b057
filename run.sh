#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Sumbee needs (only what is missing), builds it in Release and
# starts it in a window; options are passed on (./run.sh --zoom 3). Without a
# display it runs the built-in tour instead and saves a picture of each screen.
#
# ./run.sh --web [--port N] builds the web version instead and serves its
# site, build-web/site/, on http://127.0.0.1:8080/ (or port N) until Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")"

run_web() {
    local port=8080
    while [ $# -gt 0 ]; do
        case "$1" in
        --web) shift ;;
        --port)
            [ $# -ge 2 ] || { echo "run.sh: --port needs a number" >&2; exit 2; }
            port=$2
            shift 2
            ;;
        --port=*)
            port=${1#--port=}
            shift
            ;;
        *)
            echo "run.sh: with --web the only option is --port N, not $1" >&2
            exit 2
            ;;
        esac
    done
    if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
        echo "run.sh: the port must be a number from 1 to 65535, not $port" >&2
        exit 2
    fi
    scripts/install-packages.sh build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev \
        fonts-liberation2 fonts-dejavu-core libpng-dev libsqlite3-dev emscripten tcl dpkg-dev python3
    scripts/build-web.sh
    web/stamp-site.py build-web/site
    echo "Sumbee is served on http://127.0.0.1:$port/ (Ctrl+C stops it)."
    echo "The site is plain files in $(pwd)/build-web/site/: any web server can host them."
    # Debian's Python serves .wasm as application/wasm, which browsers need to
    # compile the program while it downloads.
    exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory build-web/site "$port"
}

for option in "$@"; do
    [ "$option" = "--web" ] && run_web "$@"
done

scripts/install-packages.sh build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev \
    fonts-liberation2 fonts-dejavu-core libpng-dev libsqlite3-dev python3 gettext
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
