#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package that packaging/build-package.sh builds with
# dpkg-buildpackage: the files it holds, its control fields, its desktop
# entry, software-centre metadata and manual page. Run as root, it also
# installs the package into this machine with apt-get, checks that the
# program is on the PATH, that `man sumbee` shows its page and that its
# desktop entry is valid, runs the installed copy twice as a new ordinary
# user to check that the settings chosen in the first run are kept in that
# user's configuration folder (and nothing is written under /usr), removes
# the user, and removes and purges the package, checking that nothing of it
# is left behind.
#
#   packaging/check-package.sh               builds the package, then checks it
#   packaging/check-package.sh FILE.deb      checks a package built before
#
# Installs what it needs (appstream, desktop-file-utils, man-db).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
metainfo=io.github.sumbee.sumbee.metainfo.xml
sizes="48 64 128 256"

fail() { echo "check-package: FAIL: $*" >&2; exit 1; }
step() { echo "check-package: $*"; }

"$root/scripts/install-packages.sh" appstream desktop-file-utils man-db

if [ $# -ge 1 ]; then
    deb=$1
else
    "$here/build-package.sh"
    set -- "$root"/build-package/sumbee_*.deb
    { [ $# -eq 1 ] && [ -f "$1" ]; } || fail "expected exactly one sumbee_*.deb in build-package/"
    deb=$1
fi
[ -f "$deb" ] || fail "no package at $deb"
deb=$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")
step "package $deb"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Regular files only; directories end in a slash.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | sed 's|^\./|/|' | sort >"$work/files.txt"
{
    echo /usr/bin/sumbee
    echo /usr/share/applications/sumbee.desktop
    for n in $sizes; do echo "/usr/share/icons/hicolor/${n}x${n}/apps/sumbee.png"; done
    echo "/usr/share/metainfo/$metainfo"
    echo /usr/share/man/man6/sumbee.6.gz
    echo /usr/share/doc/sumbee/changelog.Debian.gz
    echo /usr/share/doc/sumbee/copyright
    echo /usr/share/lintian/overrides/sumbee
} | sort >"$work/expected.txt"
if ! cmp -s "$work/files.txt" "$work/expected.txt"; then
    diff "$work/expected.txt" "$work/files.txt" >&2 || true
    fail "package contents differ from the expected files (< missing, > unexpected)"
fi
dpkg-deb -c "$deb" | grep -q '^-rwxr-xr-x root/root .* \./usr/bin/sumbee$' ||
    fail "/usr/bin/sumbee is not an executable owned by root"
step "contents: executable, manual page, desktop entry, $sizes icons, metainfo, changelog, copyright, lintian overrides"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = sumbee ] || fail "package name is '$(field Package)'"
[ "$(field Section)" = education ] || fail "section is '$(field Section)'"
case $(field Maintainer) in
    "Sumbee developers <"*@*">") ;;
    *) fail "maintainer is '$(field Maintainer)', not the project with its address" ;;
esac
[ -n "$(field Homepage)" ] || fail "no Homepage"
[ -n "$(field Description)" ] || fail "no description"
depends=$(field Depends)
[ -n "$depends" ] || fail "no Depends line"
# The fonts are named by hand; the libraries come from dpkg-shlibdeps, whose
# package names carry the library's ABI version, so only their stems are checked.
for dep in fonts-liberation2 fonts-dejavu-core libc6 libsdl2-2.0 libsdl2-ttf-2.0 libfontconfig libpng16; do
    printf '%s\n' "$depends" | tr ',' '\n' | grep -q "^ *$dep" || fail "Depends lacks $dep: $depends"
done
step "control: Depends: $depends"

# The files as the package holds them.
dpkg-deb -x "$deb" "$work/tree"
"$here/check-desktop.sh" "$work/tree/usr/share/applications/sumbee.desktop"
appstreamcli validate --pedantic --no-net "$work/tree/usr/share/metainfo/$metainfo" ||
    fail "the metainfo does not validate"
"$here/check-manpage.sh" "$work/tree/usr/share/man/man6/sumbee.6.gz" "$work/tree/usr/bin/sumbee" ||
    fail "the manual page has problems"

if [ "$(id -u)" -ne 0 ]; then
  step "not root: skipping the install test"
  step "OK"
  exit 0
fi

if dpkg -s sumbee >/dev/null 2>&1; then
  fail "sumbee is already installed; remove it first (apt-get remove sumbee)"
fi

user=sumbee-check
if id "$user" >/dev/null 2>&1; then
  fail "the user $user exists; remove it first (userdel -r $user)"
fi

cleanup() {
  userdel -r "$user" >/dev/null 2>&1 || true
  apt-get purge -y sumbee >/dev/null 2>&1 || true
  rm -rf "$work"
}
step "installing the package"
trap cleanup EXIT
apt-get install -y -q "$deb"

[ "$(command -v sumbee)" = /usr/bin/sumbee ] || fail "sumbee is not on the PATH as /usr/bin/sumbee"
! ldd /usr/bin/sumbee | grep -q 'not found' || fail "unresolved libraries: $(ldd /usr/bin/sumbee | grep 'not found')"
sumbee --version || fail "the installed sumbee does not start"
"$here/check-desktop.sh" /usr/share/applications/sumbee.desktop
for n in $sizes; do
  [ -f "/usr/share/icons/hicolor/${n}x${n}/apps/sumbee.png" ] || fail "icon ${n}x${n} not installed"
done
appstreamcli validate --pedantic --no-net "/usr/share/metainfo/$metainfo" || fail "installed metainfo does not validate"
[ "$(man -w sumbee)" = /usr/share/man/man6/sumbee.6.gz ] ||
  fail "man finds '$(man -w sumbee 2>&1)' for sumbee, not /usr/share/man/man6/sumbee.6.gz"
MANWIDTH=80 man sumbee 2>&1 | grep -q '^ *sumbee - arithmetic trainer for young children' ||
  fail "man sumbee does not show the page: $(MANWIDTH=80 man sumbee 2>&1 | head -5)"
step "installed: $(command -v sumbee), man sumbee works, desktop entry valid"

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
before=$work/before-runs
touch "$before"
sleep 1

# First run: Sub practice, and in its Math Setting dialog Level3 with sound off.
printf '%s\n' 'click "Action"' 'click "Sub"' 'click "Option"' 'click "Setting..."' \
  'click "Level3"' 'click "Sound Enable"' 'click "OK"' 'quit' | run_as_user >"$work/run1.out" ||
  fail "the first run as $user failed: $(cat "$work/run1.out")"
settings=$home/.config/sumbee/Sconf.dat
[ -f "$settings" ] || fail "no settings file in $home/.config/sumbee after the first run"
[ "$(stat -c %U "$settings")" = "$user" ] || fail "$settings belongs to $(stat -c %U "$settings"), not $user"
[ "$(stat -c %a "$home/.config/sumbee")" = 700 ] ||
  fail "$home/.config/sumbee has mode $(stat -c %a "$home/.config/sumbee"), not 700"
# Sub ("3"), Level3 ("3"), Count Level1 ("1"), sound off ("2"), backward entry on ("1").
[ "$(bytes "$settings")" = "00 33 33 31 32 31 00 00" ] || fail "the first run saved $(bytes "$settings")"

# Second run: Info tells the mode and level it started with.
printf '%s\n' 'click "Option"' 'click "Info"' 'click "OK"' 'quit' | run_as_user >"$work/run2.out" ||
  fail "the second run as $user failed: $(cat "$work/run2.out")"
grep -qF 'messagebox "Current Information" "Mode: sub \nLevel: 3"' "$work/run2.out" ||
  fail "the second run did not start in Sub at Level3: $(cat "$work/run2.out")"
[ "$(bytes "$settings")" = "00 33 33 31 32 31 00 00" ] || fail "the second run left $(bytes "$settings")"
step "settings kept between runs in $settings"

# A configuration folder named by XDG_CONFIG_HOME takes the place of ~/.config.
printf '%s\n' 'quit' | run_as_user 'XDG_CONFIG_HOME=$HOME/elsewhere' >"$work/run3.out" ||
  fail "the run with XDG_CONFIG_HOME failed: $(cat "$work/run3.out")"
[ "$(bytes "$home/elsewhere/sumbee/Sconf.dat")" = "00 31 31 31 31 31 00 00" ] ||
  fail "with XDG_CONFIG_HOME the settings did not start afresh in \$XDG_CONFIG_HOME/sumbee"

written=$(find /usr -xdev -newer "$before" -print)
[ -z "$written" ] || fail "the runs wrote under /usr: $written"
[ ! -e /usr/bin/Sconf.dat ] || fail "a settings file was left beside the installed program"
userdel -r "$user" >/dev/null 2>&1 || fail "could not remove the user $user"
step "nothing written under /usr; user $user removed"

# Nothing of the package may be left: none of its files, no folder of its
# own, and no record in dpkg's database (it has no configuration files, so
# removing it purges it). Checked after "apt-get remove", and after
# "apt-get purge" of a second installation.
check_gone() {
  hash -r
  if [ -e /usr/bin/sumbee ] || command -v sumbee >/dev/null; then
    fail "sumbee still on the PATH after $1"
  fi
  left=$(while read -r path; do
    [ "$path" != /. ] || continue
    [ -e "$path" ] || [ -L "$path" ] || continue
    # A folder stays when another package owns it or something else is in it.
    if [ -d "$path" ] && [ ! -L "$path" ]; then
      dpkg-query -S "$path" >/dev/null 2>&1 && continue
      [ -z "$(ls -A "$path")" ] || continue
    fi
    echo "$path"
  done <"$work/installed.txt")
  [ -z "$left" ] || fail "left behind after $1: $left"
  status=$(dpkg-query -W -f='${db:Status-Abbrev}' sumbee 2>/dev/null || true)
  case $status in
    ""|"un "*|"pn "*) ;;
    *) fail "dpkg still records sumbee after $1: '$status'" ;;
  esac
}

step "removing the package"
dpkg-query -L sumbee | sort >"$work/installed.txt"
apt-get remove -y -q sumbee
check_gone "apt-get remove"
step "installing it again and purging it"
apt-get install -y -q "$deb" >/dev/null
apt-get purge -y -q sumbee
check_gone "apt-get purge"
trap 'rm -rf "$work"' EXIT
step "removed and purged: nothing left behind"
step "OK"
