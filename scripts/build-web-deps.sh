#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the libraries the desktop program links (zlib, libpng, SDL2,
# FreeType, HarfBuzz, SDL2_ttf, SQLite) for WebAssembly with Debian's Emscripten, from Debian's source
# packages of the very versions installed here, so that the web build draws
# text with the same code as the desktop. Emscripten's own ports would
# download other versions from the internet; they are never used.
#
# The result goes into a cache folder outside the source tree
# (${SUMBEE_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/sumbee-web-deps}) and is
# reused: a library whose version is already built there is skipped, so a
# second run only checks and returns.
#
# Source entries for apt are derived at run time from this machine's own apt
# sources (deb -> deb-src) into a private apt state inside the cache folder;
# the system's apt configuration is left as it is.
set -eu

PREFIX_ROOT=${SUMBEE_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/sumbee-web-deps}
JOBS=${SUMBEE_JOBS:-2}
# Emscripten runs its JavaScript tools with node; a node that is not Debian's
# does not look in Debian's module folder by itself.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

say() { printf '%s\n' "build-web-deps: $*" >&2; }
die() { printf '%s\n' "build-web-deps: error: $*" >&2; exit 1; }

for tool in emcc emcmake emmake cmake apt-get dpkg-query dpkg-source; do
  command -v "$tool" >/dev/null 2>&1 ||
    die "$tool is missing (install: emscripten cmake dpkg-dev)"
done

# The source package and version behind an installed binary package.
source_of() {
  dpkg-query -W -f='${source:Package}=${source:Version}' "$1" 2>/dev/null ||
    die "package $1 is not installed (run scripts/install-packages.sh)"
}
SDL2_SRC=$(source_of libsdl2-2.0-0)
FREETYPE_SRC=$(source_of libfreetype6)
HARFBUZZ_SRC=$(source_of libharfbuzz0b)
TTF_SRC=$(source_of libsdl2-ttf-2.0-0)
ZLIB_SRC=$(source_of zlib1g)
PNG_SRC=$(source_of libpng16-16)
SQLITE_SRC=$(source_of libsqlite3-0)

PREFIX=$PREFIX_ROOT/install
SRC=$PREFIX_ROOT/src
BUILD=$PREFIX_ROOT/build
STAMPS=$PREFIX/stamps
APT=$PREFIX_ROOT/apt
mkdir -p "$PREFIX" "$SRC" "$BUILD" "$STAMPS"

# How each library is configured. A library's stamp holds the options it
# was built with, so that a library built otherwise is built again.
PNG_OPTIONS="-DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF"
# With the zlib below, as Debian's; the program reads only TrueType
# outlines from plain files, so no other compression, no colour bitmaps,
# and no HarfBuzz in FreeType's own auto-hinter.
# Only the modules in scripts/web-deps/ftmodule.h are registered (the file's
# digest is among the options, so that a changed list builds FreeType again).
WEB_DEPS_CONFIG=$(cd "$(dirname "$0")/web-deps" && pwd)
config_digest() { sha256sum "$WEB_DEPS_CONFIG/$1" | cut -c1-16; }
# Nor does it need what FreeType's configuration (ftoption.h) offers for
# other files than plain TrueType outlines: Mac resource forks, fonts fed in
# pieces, SVG, colour and bitmap glyphs, variable fonts, BDF properties, WOFF
# (zlib) and the rarer character maps (4 and 12 stay, the Unicode ones).
FREETYPE_UNDEFINED="FT_CONFIG_OPTION_USE_ZLIB FT_CONFIG_OPTION_ENVIRONMENT_PROPERTIES FT_CONFIG_OPTION_MAC_FONTS
  FT_CONFIG_OPTION_GUESSING_EMBEDDED_RFORK FT_CONFIG_OPTION_INCREMENTAL FT_CONFIG_OPTION_SVG
  TT_CONFIG_OPTION_EMBEDDED_BITMAPS TT_CONFIG_OPTION_COLOR_LAYERS
  TT_CONFIG_OPTION_GX_VAR_SUPPORT TT_CONFIG_OPTION_BDF TT_CONFIG_CMAP_FORMAT_0 TT_CONFIG_CMAP_FORMAT_2
  TT_CONFIG_CMAP_FORMAT_6 TT_CONFIG_CMAP_FORMAT_8 TT_CONFIG_CMAP_FORMAT_10 TT_CONFIG_CMAP_FORMAT_13
  TT_CONFIG_CMAP_FORMAT_14"
FREETYPE_OPTIONS="-DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE
  -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE -DSUMBEE_MODULES=$(config_digest ftmodule.h)
  -DSUMBEE_UNDEFINED=$(printf '%s' "$FREETYPE_UNDEFINED" | sha256sum | cut -c1-16)"
# Compiled for size (-Os) FreeType and HarfBuzz make the program no smaller
# (the link optimises the whole program for size); HarfBuzz's smallest
# configuration (HB_TINY) would save 180 KiB with gzip, but it kerns pairs
# such as "Vi" and "Yo" one pixel otherwise than the desktop's HarfBuzz.
# What it is built without instead is in scripts/web-deps/harfbuzz-config.h,
# HarfBuzz's configuration override.
HARFBUZZ_OPTIONS="-DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_GOBJECT=OFF
  -DHB_HAVE_ICU=OFF -DHB_HAVE_GRAPHITE2=OFF -DHB_BUILD_SUBSET=OFF
  -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF -DCMAKE_C_FLAGS=-DHAVE_CONFIG_OVERRIDE_H
  -DCMAKE_CXX_FLAGS=-DHAVE_CONFIG_OVERRIDE_H -DSUMBEE_CONFIG=$(config_digest harfbuzz-config.h)"
# The web program takes from SDL only what SDL2_ttf needs (surfaces, pixel
# formats, RWops, strings, errors) and the key code constants: every
# subsystem, driver and system library look-up beyond that is left out,
# which also spares most of SDL's configure checks. It never blits, so SDL's
# blitters and run-length encoding are left out too (SDL_LEAN_AND_MEAN).
SDL2_OPTIONS="-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON -DSDL_CCACHE=OFF
  -DSDL_ATOMIC=OFF -DSDL_AUDIO=OFF -DSDL_VIDEO=OFF -DSDL_RENDER=OFF -DSDL_EVENTS=OFF
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF -DSDL_THREADS=OFF
  -DSDL_TIMERS=OFF -DSDL_LOADSO=OFF -DSDL_CPUINFO=OFF -DSDL_FILESYSTEM=OFF
  -DSDL_SENSOR=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_PTHREADS=OFF
  -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF
  -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_VULKAN=OFF -DSDL_X11=OFF -DSDL_WAYLAND=OFF
  -DSDL_KMSDRM=OFF -DSDL_RPI=OFF -DSDL_VIVANTE=OFF -DSDL_DIRECTFB=OFF
  -DSDL_OSS=OFF -DSDL_ALSA=OFF -DSDL_JACK=OFF -DSDL_ESD=OFF -DSDL_PIPEWIRE=OFF
  -DSDL_PULSEAUDIO=OFF -DSDL_ARTS=OFF -DSDL_NAS=OFF -DSDL_SNDIO=OFF -DSDL_FUSIONSOUND=OFF
  -DSDL_LIBSAMPLERATE=OFF -DSDL_DBUS=OFF -DSDL_IBUS=OFF -DSDL_SYSTEM_ICONV=OFF
  -DCMAKE_C_FLAGS=-DSDL_LEAN_AND_MEAN=1"
# SDL2_ttf is built again whenever SDL is.
TTF_OPTIONS="-DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
  -DSDL2TTF_INSTALL=ON (SDL: $SDL2_SRC $SDL2_OPTIONS)"
ZLIB_OPTIONS="--static"
# One thread, no extensions loaded at run time, compiled for size, and
# without the parts the history never uses (JSON, UTF-16 text, shared cache,
# deprecated and callback interfaces, the authorizer, tracing, declared
# types, schema introspection pragmas); none of them changes the file format.
SQLITE_OPTIONS="-Oz -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_FOREIGN_KEYS=0
  -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_SHARED_CACHE
  -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_JSON -DSQLITE_OMIT_UTF16 -DSQLITE_OMIT_COMPLETE
  -DSQLITE_OMIT_GET_TABLE -DSQLITE_OMIT_TCL_VARIABLE -DSQLITE_MAX_EXPR_DEPTH=0
  -DSQLITE_LIKE_DOESNT_MATCH_BLOBS -DSQLITE_USE_ALLOCA -DSQLITE_OMIT_AUTHORIZATION -DSQLITE_OMIT_TRACE
  -DSQLITE_OMIT_DECLTYPE -DSQLITE_OMIT_INTROSPECTION_PRAGMAS -DSQLITE_OMIT_SCHEMA_PRAGMAS
  -DSQLITE_OMIT_CASE_SENSITIVE_LIKE_PRAGMA -DSQLITE_OMIT_XFER_OPT -DSQLITE_OMIT_LOCALTIME"
# Nor the statements it never runs (window functions, common table
# expressions, views, ANALYZE, EXPLAIN, REINDEX, generated columns,
# AUTOINCREMENT); ALTER TABLE stays, since upgrading a history adds columns. These take SQL's grammar and keywords out too, so
# the amalgamation is made with them; the history's file keeps its format,
# and a statement that uses one is refused rather than misread.
# (ATTACH stays, which VACUUM uses, and so do virtual tables, which the
# pragmas read as tables are.)
SQLITE_GRAMMAR_OPTIONS="-DSQLITE_OMIT_WINDOWFUNC -DSQLITE_OMIT_CTE -DSQLITE_OMIT_VIEW
  -DSQLITE_OMIT_ANALYZE -DSQLITE_OMIT_EXPLAIN
  -DSQLITE_OMIT_REINDEX -DSQLITE_OMIT_GENERATED_COLUMNS -DSQLITE_OMIT_AUTOINCREMENT"
SQLITE_GRAMMAR_OPTIONS=$(echo $SQLITE_GRAMMAR_OPTIONS)
SQLITE_OPTIONS="$SQLITE_OPTIONS $SQLITE_GRAMMAR_OPTIONS"

stamp_name() { printf '%s' "$1" | tr '=:+~' '____'; }
# is_built PACKAGE OPTIONS
is_built() {
  stamp=$STAMPS/$(stamp_name "$1")
  [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$(printf '%s' "$2")" ]
}
# The source version actually built for the installed PACKAGE: its own, or
# the nearest the archive still had (see fetch_source).
fetched() { cat "$SRC/${1%%=*}/.fetched" 2>/dev/null || printf '%s' "$1"; }
# built PACKAGE OPTIONS: records that PACKAGE is built with OPTIONS, and
# beside it the source version that was built, as the log names it.
built() {
  printf '%s' "$2" >"$STAMPS/$(stamp_name "$1")"
  fetched "$1" >"$STAMPS/$(stamp_name "$1").source"
}

need_any=no
is_built "$ZLIB_SRC" "$ZLIB_OPTIONS" || need_any=yes
is_built "$PNG_SRC" "$PNG_OPTIONS" || need_any=yes
is_built "$FREETYPE_SRC" "$FREETYPE_OPTIONS" || need_any=yes
is_built "$HARFBUZZ_SRC" "$HARFBUZZ_OPTIONS" || need_any=yes
is_built "$SDL2_SRC" "$SDL2_OPTIONS" || need_any=yes
is_built "$TTF_SRC" "$TTF_OPTIONS" || need_any=yes
is_built "$SQLITE_SRC" "$SQLITE_OPTIONS" || need_any=yes
[ -f "$PREFIX/share/sumbee/sqlite3-functions.json" ] || need_any=yes
if [ "$need_any" = no ]; then
  say "all libraries are already built in $PREFIX"
  exit 0
fi

# A private apt state that knows this machine's sources as source entries.
apt_private() {
  apt_tool apt-get "$@"
}
apt_tool() {
  tool=$1
  shift
  "$tool" -o Dir::Etc::SourceList="$APT/sources.list" \
    -o Dir::Etc::SourceParts="$APT/sources.list.d" \
    -o Dir::State::Lists="$APT/lists" \
    -o Dir::Cache="$APT/cache" \
    -o Debug::NoLocking=1 "$@"
}
prepare_apt() {
  [ -f "$APT/ready" ] && return 0
  say "deriving source entries from this machine's apt sources"
  rm -rf "$APT"
  mkdir -p "$APT/sources.list.d" "$APT/lists/partial" "$APT/cache/archives/partial"
  : >"$APT/sources.list"
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$APT/sources.list"
  done
  n=0
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    n=$((n + 1))
    # Every stanza that offers binary packages offers their sources too.
    sed 's/^Types:.*/Types: deb-src/' "$f" >"$APT/sources.list.d/derived-$n.sources"
  done
  say "fetching the source package lists"
  apt_private -q update >"$APT/update.log" 2>&1 ||
    { cat "$APT/update.log" >&2; die "apt-get update of the source lists failed"; }
  touch "$APT/ready"
}

# Unpacks a source package (with Debian's patches applied) and prints its
# folder. When the archive no longer has the installed version (a newer
# update replaced it), the newest source it can deliver is taken.
fetch_source() {
  name=${1%%=*}
  home=$SRC/$name
  if [ ! -f "$home/.unpacked" ]; then
    prepare_apt
    rm -rf "$home"
    mkdir -p "$home"
    say "downloading and unpacking the source of $1"
    if (cd "$home" && apt_private -q source "$1" >"$home.log" 2>&1); then
      printf '%s' "$1" >"$home/.fetched"
    else
      found=no
      for version in $(apt_tool apt-cache showsrc "$name" 2>/dev/null | sed -n 's/^Version: //p'); do
        say "the archive has no source of $1; trying $name=$version"
        rm -rf "$home"
        mkdir -p "$home"
        if (cd "$home" && apt_private -q source "$name=$version" >"$home.log" 2>&1); then
          printf '%s' "$name=$version" >"$home/.fetched"
          found=yes
          break
        fi
      done
      [ "$found" = yes ] || { cat "$home.log" >&2; die "no source of $name could be fetched"; }
    fi
    touch "$home/.unpacked"
  fi
  for dir in "$home"/*/; do
    [ -d "$dir" ] && { printf '%s' "${dir%/}"; return 0; }
  done
  die "apt-get source $1 gave no folder"
}

# Configures, builds and installs one CMake project for WebAssembly:
# cmake_build PACKAGE SOURCE_DIR OPTIONS [MORE_CMAKE_ARGUMENTS...]; OPTIONS
# (split at blanks) also go into the stamp. The configure checks link small
# test programs; made as plain .wasm files (none of the libraries builds a
# program) Emscripten writes no JavaScript for them, which takes about a third
# off SDL's configure step with the same outcome (the same configuration
# header).
cmake_build() {
  pkg=$1
  srcdir=$2
  options=$3
  shift 3
  name=${pkg%%=*}
  bdir=$BUILD/$name
  rm -rf "$bdir"
  start=$(date +%s)
  say "building $(fetched "$pkg") for WebAssembly (log: $bdir.log)"
  {
    emcmake cmake -S "$srcdir" -B "$bdir" \
      -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$PREFIX" \
      -DCMAKE_PREFIX_PATH="$PREFIX" \
      -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
      -DBUILD_SHARED_LIBS=OFF \
      -DCMAKE_EXECUTABLE_SUFFIX=.wasm \
      $options "$@" &&
      cmake --build "$bdir" -j"$JOBS" &&
      cmake --install "$bdir"
  } >"$bdir.log" 2>&1 || { tail -40 "$bdir.log" >&2; die "building $(fetched "$pkg") failed"; }
  built "$pkg" "$options"
  say "built $(fetched "$pkg") in $(($(date +%s) - start)) s"
}

# SDL's configure step runs some 300 checks one after the other, each a
# compile and link by Emscripten, and needs none of the other libraries: it
# builds beside them.
# The libraries take several minutes to build, the first time much of it in
# quiet configure steps: a line every 30 s says what is still being built.
not_built() {
  for pair in "$ZLIB_SRC|$ZLIB_OPTIONS" "$PNG_SRC|$PNG_OPTIONS" "$FREETYPE_SRC|$FREETYPE_OPTIONS" \
    "$HARFBUZZ_SRC|$HARFBUZZ_OPTIONS" "$SDL2_SRC|$SDL2_OPTIONS" "$TTF_SRC|$TTF_OPTIONS"; do
    is_built "${pair%%|*}" "${pair#*|}" || printf ' %s' "${pair%%=*}"
  done
}
started=$(date +%s)
(
  while sleep 30 && kill -0 $$ 2>/dev/null; do
    say "still working ($(($(date +%s) - started)) s so far); not yet built:$(not_built)"
  done
) &
heartbeat=$!
sdl_job=
trap 'kill "$heartbeat" 2>/dev/null; [ -z "$sdl_job" ] || kill "$sdl_job" 2>/dev/null' EXIT
if ! is_built "$SDL2_SRC" "$SDL2_OPTIONS"; then
  dir=$(fetch_source "$SDL2_SRC")
  cmake_build "$SDL2_SRC" "$dir" "$SDL2_OPTIONS" &
  sdl_job=$!
fi

# zlib's CMake file wants a Windows resource that Debian's source leaves out;
# its own configure script builds the static library alone.
if ! is_built "$ZLIB_SRC" "$ZLIB_OPTIONS"; then
  dir=$(fetch_source "$ZLIB_SRC")
  bdir=$BUILD/zlib
  rm -rf "$bdir"
  cp -R "$dir" "$bdir"
  start=$(date +%s)
  say "building $(fetched "$ZLIB_SRC") for WebAssembly (log: $bdir.log)"
  (cd "$bdir" && emconfigure ./configure $ZLIB_OPTIONS --prefix="$PREFIX" &&
    emmake make -j"$JOBS" libz.a && emmake make install) >"$bdir.log" 2>&1 ||
    { tail -40 "$bdir.log" >&2; die "building $(fetched "$ZLIB_SRC") failed"; }
  built "$ZLIB_SRC" "$ZLIB_OPTIONS"
  say "built $(fetched "$ZLIB_SRC") in $(($(date +%s) - start)) s"
fi

if ! is_built "$PNG_SRC" "$PNG_OPTIONS"; then
  dir=$(fetch_source "$PNG_SRC")
  cmake_build "$PNG_SRC" "$dir" "$PNG_OPTIONS" -DZLIB_ROOT="$PREFIX"
fi

if ! is_built "$FREETYPE_SRC" "$FREETYPE_OPTIONS"; then
  dir=$(fetch_source "$FREETYPE_SRC")
  # The rasterizer flattens curves one of two ways, chosen by processor: on
  # x86-64 and arm64 (the desktops) by forward differences, elsewhere by
  # binary splits, which colour a few edge pixels one step differently. The
  # web build takes the desktops' way (plain 64-bit integer code), so that
  # its text is the desktop's pixel for pixel.
  grays=$dir/src/smooth/ftgrays.c
  if ! grep -q '__wasm__' "$grays"; then
    sed -i 's/^#if FT_SSE2                || \\$/#if FT_SSE2 || defined( __wasm__ ) || \\/' "$grays"
    grep -q '__wasm__' "$grays" || die "cannot set the curve flattening in $grays"
  fi
  cp "$WEB_DEPS_CONFIG/ftmodule.h" "$dir/include/freetype/config/ftmodule.h"
  options_h=$dir/include/freetype/config/ftoption.h
  [ -f "$options_h.debian" ] || cp "$options_h" "$options_h.debian"
  cp "$options_h.debian" "$options_h"
  for option in $FREETYPE_UNDEFINED; do
    sed -i "s|^#define $option\$|/* #undef $option */|" "$options_h"
    grep -q "#undef $option \*/" "$options_h" || die "cannot leave $option out of $options_h"
  done
  cmake_build "$FREETYPE_SRC" "$dir" "$FREETYPE_OPTIONS"
fi

if ! is_built "$HARFBUZZ_SRC" "$HARFBUZZ_OPTIONS"; then
  dir=$(fetch_source "$HARFBUZZ_SRC")
  cp "$WEB_DEPS_CONFIG/harfbuzz-config.h" "$dir/src/config-override.h"
  # The shapers of scripts other than Latin, Greek and Cyrillic are chosen in
  # one place; harfbuzz-config.h can have it choose the default shaper
  # always, which leaves the others out of the link.
  shapers=$dir/src/hb-ot-shaper.hh
  if ! grep -q 'SUMBEE_DEFAULT_SHAPER_ONLY' "$shapers"; then
    sed -i '/^hb_ot_shaper_categorize (/,/^{$/ s|^{$|{\n#ifdef SUMBEE_DEFAULT_SHAPER_ONLY\n  return \&_hb_ot_shaper_default;\n#endif|' "$shapers"
    grep -q 'SUMBEE_DEFAULT_SHAPER_ONLY' "$shapers" || die "cannot choose the default shaper in $shapers"
  fi
  cmake_build "$HARFBUZZ_SRC" "$dir" "$HARFBUZZ_OPTIONS"
fi

# SQLite's source package holds its source tree; its build makes the one-file
# amalgamation (with tclsh, package tcl), which emcc compiles into a library.
if ! is_built "$SQLITE_SRC" "$SQLITE_OPTIONS"; then
  command -v tclsh >/dev/null 2>&1 || die "tclsh is missing (install: tcl)"
  dir=$(fetch_source "$SQLITE_SRC")
  bdir=$BUILD/sqlite3
  # The amalgamation of the same source and grammar is made once; other
  # options only compile it again.
  made="$(fetched "$SQLITE_SRC") $SQLITE_GRAMMAR_OPTIONS"
  if [ "$(cat "$bdir/.source" 2>/dev/null)" != "$made" ] || [ ! -f "$bdir/sqlite3.c" ]; then
    rm -rf "$bdir"
  fi
  mkdir -p "$bdir"
  start=$(date +%s)
  say "building $SQLITE_SRC for WebAssembly (log: $bdir.log)"
  (cd "$bdir" && { [ -f sqlite3.c ] || { "$dir/configure" --disable-tcl --disable-readline >/dev/null &&
    make -j"$JOBS" OPTS="$SQLITE_GRAMMAR_OPTIONS" sqlite3.c && printf '%s' "$made" >.source; }; } &&
    emcc $SQLITE_OPTIONS -c sqlite3.c -o sqlite3.o &&
    emar rcs libsqlite3.a sqlite3.o &&
    mkdir -p "$PREFIX/include" "$PREFIX/lib" &&
    cp sqlite3.h "$PREFIX/include/" && cp libsqlite3.a "$PREFIX/lib/") >"$bdir.log" 2>&1 ||
    { tail -40 "$bdir.log" >&2; die "building $SQLITE_SRC failed"; }
  built "$SQLITE_SRC" "$SQLITE_OPTIONS"
  say "built $SQLITE_SRC in $(($(date +%s) - start)) s"
fi

# Every function of SQLite, for the link to leave out of Asyncify's rewriting:
# SQLite never waits for the page, and rewritten it would be twice the size.
functions=$PREFIX/share/sumbee/sqlite3-functions.json
if [ -f "$PREFIX/lib/libsqlite3.a" ] && { [ ! -f "$functions" ] || [ "$PREFIX/lib/libsqlite3.a" -nt "$functions" ]; }; then
  mkdir -p "$(dirname "$functions")"
  emnm --defined-only "$PREFIX/lib/libsqlite3.a" | awk '$2 ~ /^[Tt]$/ {print $3}' | sort -u |
    awk 'BEGIN {printf "["} {printf "%s\"%s\"", (NR > 1 ? "," : ""), $0} END {print "]"}' >"$functions" ||
    die "cannot list SQLite's functions"
fi

if [ -n "$sdl_job" ]; then
  say "waiting for SDL2"
  wait "$sdl_job" || die "building $SDL2_SRC failed"
  sdl_job=
fi

if ! is_built "$TTF_SRC" "$TTF_OPTIONS"; then
  dir=$(fetch_source "$TTF_SRC")
  cmake_build "$TTF_SRC" "$dir" "${TTF_OPTIONS%% (SDL:*}"
  # The stamp names the SDL it was built with.
  built "$TTF_SRC" "$TTF_OPTIONS"
fi

say "done: libraries for WebAssembly are in $PREFIX"
