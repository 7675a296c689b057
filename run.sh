#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Sumbee needs (only what is missing), builds it in Release and
# starts it in a window; options are passed on (./run.sh --zoom 3). Without a
# display it runs the built-in tour instead, saves a picture of each screen
# and says where in one sentence (./run.sh --transcript: what happened at
# each step, for developers).
#
# ./run.sh --web [--port N] [--lan] builds the web version instead and serves
# its site, build-web/site/, on http://127.0.0.1:8080/ (or port N) until
# Ctrl+C; with --lan on the home network too, with the address to open on a
# tablet.
set -euo pipefail
cd "$(dirname "$0")"

run_web() {
    local port=8080
    local lan=()
    while [ $# -gt 0 ]; do
        case "$1" in
        --web) shift ;;
        --lan)
            lan=(--lan)
            shift
            ;;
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
            echo "run.sh: with --web the only options are --port N and --lan, not $1" >&2
            exit 2
            ;;
        esac
    done
    if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
        echo "run.sh: the port must be a number from 1 to 65535, not $port" >&2
        exit 2
    fi
    scripts/install-packages.sh build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev \
        fonts-liberation2 fonts-dejavu-core libpng-dev libsqlite3-dev emscripten tcl dpkg-dev python3 python3-fonttools \
        python3-brotli qrencode
    scripts/build-web.sh
    echo "The site is plain files in $(pwd)/build-web/site/: any web server can host them (see README.md)."
    # Sends the precompressed copies, .wasm as application/wasm and the cache
    # lifetimes a hosting server should.
    exec scripts/serve-web.py build-web/site --port "$port" "${lan[@]}"
}

for option in "$@"; do
    [ "$option" = "--web" ] && run_web "$@"
done

scripts/install-packages.sh build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev \
    fonts-liberation2 fonts-dejavu-core libpng-dev libsqlite3-dev python3 gettext
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSUMBEE_TESTS=OFF
cmake --build build --target sumbee -j "$(nproc)"

# The tour says in one sentence where its pictures are; --transcript (for
# developers) prints what happened at each step instead.
transcript=
window_options=()
for option in "$@"; do
    if [ "$option" = "--transcript" ]; then
        transcript=--transcript
    else
        window_options+=("$option")
    fi
done
run_tour() {
    if [ -n "$transcript" ]; then
        build/sumbee --tour shots --transcript
    else
        build/sumbee --tour shots >/dev/null
        echo "$1 so Sumbee saved pictures of its screens in $(pwd)/shots instead."
    fi
}

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    run_tour "There is no display to show Sumbee's window on,"
    exit 0
fi
status=0
build/sumbee "${window_options[@]}" || status=$?
# 3: Sumbee found no display it could open, and has said so.
if [ "$status" -eq 3 ]; then
    run_tour "The window could not be shown,"
    exit 0
fi
exit "$status"
