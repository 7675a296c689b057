#!/bin/sh
# Builds the Debian package in a fresh build folder and checks what it holds.
# Run as root, it also installs the package into this machine with apt-get,
# checks that the program is on the PATH and its desktop entry is valid, and
# removes the package again.
#
#   packaging/check-package.sh [build-folder]     (default: build-package)
#
# Needs cmake, a compiler, dpkg-dev (dpkg-shlibdeps); as root also apt-get and
# desktop-file-utils. appstreamcli (package appstream) is used when present.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-package}
metainfo=io.github.sumbee.Sumbee.metainfo.xml
sizes="48 64 128 256"

fail() { echo "check-package: FAIL: $*" >&2; exit 1; }
step() { echo "check-package: $*"; }

[ -e "$build" ] && [ ! -f "$build/CMakeCache.txt" ] && [ -n "$(ls -A "$build")" ] &&
  fail "$build exists and is not a build folder; give another one"
rm -rf "$build"

step "building the package in $build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSUMBEE_TESTS=OFF >/dev/null
cmake --build "$build" -j2
(cd "$build" && cpack -G DEB)

set -- "$build"/sumbee_*.deb
{ [ $# -eq 1 ] && [ -f "$1" ]; } || fail "expected exactly one sumbee_*.deb in $build"
deb=$1
step "package $deb"

# Regular files only; directories end in a slash.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | sed 's|^\./|/|' | sort >"$build/files.txt"
{
  echo /usr/bin/sumbee
  echo /usr/share/applications/sumbee.desktop
  for n in $sizes; do echo "/usr/share/icons/hicolor/${n}x${n}/apps/sumbee.png"; done
  echo "/usr/share/metainfo/$metainfo"
} | sort >"$build/expected.txt"
if ! cmp -s "$build/files.txt" "$build/expected.txt"; then
  diff "$build/expected.txt" "$build/files.txt" >&2 || true
  fail "package contents differ from the expected files (< missing, > unexpected)"
fi
dpkg-deb -c "$deb" | grep -q '^-rwxr-xr-x .* \./usr/bin/sumbee$' || fail "/usr/bin/sumbee is not executable"
step "contents: executable, desktop entry, $sizes icons, metainfo"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = sumbee ] || fail "package name is '$(field Package)'"
[ "$(field Section)" = education ] || fail "section is '$(field Section)'"
[ "$(field Maintainer)" = "Sumbee team" ] || fail "maintainer is '$(field Maintainer)'"
[ -n "$(field Description)" ] || fail "no description"
depends=$(field Depends)
[ -n "$depends" ] || fail "no Depends line"
# The fonts are named by hand; the libraries come from dpkg-shlibdeps, whose
# package names carry the library's ABI version, so only their stems are checked.
for dep in fonts-liberation2 fonts-dejavu-core libc6 libsdl2-2.0 libsdl2-ttf-2.0 libfontconfig libpng16; do
  printf '%s\n' "$depends" | tr ',' '\n' | grep -q "^ *$dep" || fail "Depends lacks $dep: $depends"
done
step "control: Depends: $depends"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/packaging/sumbee.desktop" || fail "desktop entry does not validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/packaging/$metainfo" || fail "metainfo does not validate"
fi

if [ "$(id -u)" -ne 0 ]; then
  step "not root: skipping the install test"
  step "OK"
  exit 0
fi

command -v desktop-file-validate >/dev/null || fail "install desktop-file-utils for the install test"
if dpkg -s sumbee >/dev/null 2>&1; then
  fail "sumbee is already installed; remove it first (apt-get remove sumbee)"
fi

step "installing the package"
trap 'apt-get remove -y sumbee >/dev/null 2>&1 || true' EXIT
apt-get install -y -q "$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")"

[ "$(command -v sumbee)" = /usr/bin/sumbee ] || fail "sumbee is not on the PATH as /usr/bin/sumbee"
! ldd /usr/bin/sumbee | grep -q 'not found' || fail "unresolved libraries: $(ldd /usr/bin/sumbee | grep 'not found')"
sumbee --version || fail "the installed sumbee does not start"
desktop-file-validate /usr/share/applications/sumbee.desktop || fail "installed desktop entry does not validate"
for n in $sizes; do
  [ -f "/usr/share/icons/hicolor/${n}x${n}/apps/sumbee.png" ] || fail "icon ${n}x${n} not installed"
done
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "/usr/share/metainfo/$metainfo" || fail "installed metainfo does not validate"
fi
step "installed: $(command -v sumbee), desktop entry valid"

step "removing the package"
apt-get remove -y -q sumbee
trap - EXIT
hash -r
if [ -e /usr/bin/sumbee ] || command -v sumbee >/dev/null; then
  fail "sumbee still on the PATH after removal"
fi
[ ! -e /usr/share/applications/sumbee.desktop ] || fail "desktop entry left behind after removal"
step "OK"
