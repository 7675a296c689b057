#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package in a fresh build folder and checks what it holds.
# Run as root, it also installs the package into this machine with apt-get,
# checks that the program is on the PATH and its desktop entry is valid, runs
# the installed copy twice as a new ordinary user to check that the settings
# chosen in the first run are kept in that user's configuration folder (and
# nothing is written under /usr), and removes the user and the package again.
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

user=sumbee-check
if id "$user" >/dev/null 2>&1; then
  fail "the user $user exists; remove it first (userdel -r $user)"
fi

cleanup() {
  userdel -r "$user" >/dev/null 2>&1 || true
  apt-get remove -y sumbee >/dev/null 2>&1 || true
}
step "installing the package"
trap cleanup EXIT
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

# Runs the installed copy headless as the user, in a login shell (so with the
# user's own HOME and no XDG_CONFIG_HOME), with the script on standard input.
run_as_user() {
  runuser -l "$user" -c "${1:-} sumbee --headless --script -"
}
bytes() { od -An -tx1 "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

step "two runs of the installed copy as the ordinary user $user"
useradd -m "$user"
home=$(getent passwd "$user" | cut -d: -f6)
[ -d "$home" ] || fail "useradd made no home folder for $user"
before=$build/before-runs
touch "$before"
sleep 1

# First run: Sub practice, and in its Math Setting dialog Level3 with sound off.
printf '%s\n' 'click "Action"' 'click "Sub"' 'click "Option"' 'click "Setting..."' \
  'click "Level3"' 'click "Sound Enable"' 'click "OK"' 'quit' | run_as_user >"$build/run1.out" ||
  fail "the first run as $user failed: $(cat "$build/run1.out")"
settings=$home/.config/sumbee/Sconf.dat
[ -f "$settings" ] || fail "no settings file in $home/.config/sumbee after the first run"
[ "$(stat -c %U "$settings")" = "$user" ] || fail "$settings belongs to $(stat -c %U "$settings"), not $user"
[ "$(stat -c %a "$home/.config/sumbee")" = 700 ] ||
  fail "$home/.config/sumbee has mode $(stat -c %a "$home/.config/sumbee"), not 700"
# Sub ("3"), Level3 ("3"), Count Level1 ("1"), sound off ("2"), backward entry on ("1").
[ "$(bytes "$settings")" = "00 33 33 31 32 31 00 00" ] || fail "the first run saved $(bytes "$settings")"

# Second run: Info tells the mode and level it started with.
printf '%s\n' 'click "Option"' 'click "Info"' 'click "OK"' 'quit' | run_as_user >"$build/run2.out" ||
  fail "the second run as $user failed: $(cat "$build/run2.out")"
grep -qF 'messagebox "Current Information" "Mode: sub \nLevel: 3"' "$build/run2.out" ||
  fail "the second run did not start in Sub at Level3: $(cat "$build/run2.out")"
[ "$(bytes "$settings")" = "00 33 33 31 32 31 00 00" ] || fail "the second run left $(bytes "$settings")"
step "settings kept between runs in $settings"

# A configuration folder named by XDG_CONFIG_HOME takes the place of ~/.config.
printf '%s\n' 'quit' | run_as_user 'XDG_CONFIG_HOME=$HOME/elsewhere' >"$build/run3.out" ||
  fail "the run with XDG_CONFIG_HOME failed: $(cat "$build/run3.out")"
[ "$(bytes "$home/elsewhere/sumbee/Sconf.dat")" = "00 31 31 31 31 31 00 00" ] ||
  fail "with XDG_CONFIG_HOME the settings did not start afresh in \$XDG_CONFIG_HOME/sumbee"

written=$(find /usr -xdev -newer "$before" -print)
[ -z "$written" ] || fail "the runs wrote under /usr: $written"
[ ! -e /usr/bin/Sconf.dat ] || fail "a settings file was left beside the installed program"
userdel -r "$user" >/dev/null 2>&1 || fail "could not remove the user $user"
step "nothing written under /usr; user $user removed"

step "removing the package"
apt-get remove -y -q sumbee
trap - EXIT
hash -r
if [ -e /usr/bin/sumbee ] || command -v sumbee >/dev/null; then
  fail "sumbee still on the PATH after removal"
fi
[ ! -e /usr/share/applications/sumbee.desktop ] || fail "desktop entry left behind after removal"
step "OK"
