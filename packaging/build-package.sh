#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package the way Debian does (dpkg-buildpackage with the
# files in debian/), in a temporary copy of the source, and puts the results
# into build-package/ of this repository:
#
#   build-package/sumbee_<version>_<arch>.deb      the package to install
#   build-package/sumbee_<version>_<arch>.changes  and the rest of the upload:
#   .dsc, .orig.tar.xz, .debian.tar.xz, .buildinfo, the -dbgsym package
#
# Installs what the build needs first (dpkg-dev, debhelper and the package's
# Build-Depends; with sudo when not run as root). The copy holds the files
# git tracks, as they are in the working tree (or, outside a git checkout,
# everything but build folders). The tests run during the build; options
# are passed on to dpkg-buildpackage, and DEB_BUILD_OPTIONS is honoured
# (default: parallel=<number of processors>).
#
#   packaging/build-package.sh [dpkg-buildpackage options]
#   sudo apt install ./build-package/sumbee_*.deb
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build-package
step() { echo "build-package: $*"; }
fail() { echo "build-package: FAIL: $*" >&2; exit 1; }

"$root/scripts/install-packages.sh" dpkg-dev debhelper
if ! (cd "$root" && dpkg-checkbuilddeps) 2>/dev/null; then
    step "installing the package's build dependencies"
    # apt_get waits while another program holds the package system's locks.
    (cd "$root" && bash -c '. scripts/apt-locks.sh && apt_get update -q &&
        apt_get build-dep -y -q --no-install-recommends ./')
fi

version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
upstream=${version%-*}
# The copy lives in build-package/work, a fixed place (so that a compiler
# cache, given in CMAKE_CXX_COMPILER_LAUNCHER, finds its earlier results),
# and goes when the build ends.
work=$out/work
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
src=$work/sumbee-$upstream
mkdir "$src"

step "copying the source into $src"
if git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
    # Tracked files that were deleted in the working tree are left out.
    (cd "$root" && git ls-files -z --cached | xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
        tar --null -T - -cf -) | tar -C "$src" -xf -
else
    (cd "$root" && tar --exclude='./build*' --exclude=./.git --exclude=./shots -cf - .) | tar -C "$src" -xf -
fi
# The upstream tarball is the source without debian/.
tar -C "$work" --exclude="sumbee-$upstream/debian" --sort=name --owner=0 --group=0 --numeric-owner \
    -cJf "$work/sumbee_$upstream.orig.tar.xz" "sumbee-$upstream"

export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}"
step "dpkg-buildpackage -us -uc $* (DEB_BUILD_OPTIONS=$DEB_BUILD_OPTIONS)"
(cd "$src" && dpkg-buildpackage -us -uc "$@")

rm -f "$out"/sumbee_* "$out"/sumbee-dbgsym_*
find "$work" -maxdepth 1 -type f -name 'sumbee*' -exec cp {} "$out" \;
set -- "$out"/sumbee_*.deb
[ -f "$1" ] || fail "no package was built"
step "built $(cd "$out" && ls sumbee_*.deb)"
step "install it with: sudo apt install $out/$(basename "$1")"
