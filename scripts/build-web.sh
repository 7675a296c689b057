#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the web version into build-web/ and assembles the site in
# build-web/site/: the page's files from web/ (stamped for the offline
# copy), the program (sumbee.js, sumbee.wasm, sumbee.data) and the licences. The libraries come from
# scripts/build-web-deps.sh, which this runs first (it returns at once when
# they are built already). Options: --build-dir DIR (default build-web).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
build_dir=$source_dir/build-web
while [ $# -gt 0 ]; do
  case $1 in
    --build-dir) build_dir=$2; shift 2 ;;
    *) echo "build-web: unknown option $1" >&2; exit 2 ;;
  esac
done

say() { printf '%s\n' "build-web: $*" >&2; }

export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
deps=${SUMBEE_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/sumbee-web-deps}
export SUMBEE_WEB_DEPS=$deps

"$here/build-web-deps.sh"

launcher=
if command -v ccache >/dev/null 2>&1; then
  launcher=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
mkdir -p "$build_dir"
say "configuring $build_dir"
emcmake cmake -S "$source_dir" -B "$build_dir" -DSUMBEE_WEB=ON \
  -DCMAKE_BUILD_TYPE=Release -DSUMBEE_WERROR=ON $launcher \
  -DCMAKE_PREFIX_PATH="$deps/install" -DCMAKE_FIND_ROOT_PATH="$deps/install" >"$build_dir/configure.log" 2>&1 ||
  { cat "$build_dir/configure.log" >&2; exit 1; }
say "building the program"
cmake --build "$build_dir" -j"${SUMBEE_JOBS:-2}"

site=$build_dir/site
if [ -d "$source_dir/web" ]; then
  say "copying the page from web/"
  cp -R "$source_dir/web/." "$site/"
  # Lists the site's files for the offline copy and names its version.
  if [ -x "$source_dir/web/stamp-site.py" ]; then
    "$source_dir/web/stamp-site.py" "$site"
  fi
fi
say "the site is in $site"
