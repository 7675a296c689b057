#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's part of continuous integration, on a fresh machine as root:
# installs what it needs, builds the Debian package as docs/packaging.md
# tells (packaging/build-package.sh, which runs the tests during the build),
# runs lintian on the whole upload (source and binary packages) and fails on
# any error or warning, and then runs packaging/check-package.sh on the
# package: its contents, desktop entry, AppStream metadata (appstreamcli
# validate --pedantic) and manual page (man --warnings), and, as root,
# installing it, `man sumbee`, two runs as an ordinary user, and removing
# and purging it with nothing left behind.
#
#   packaging/ci-package.sh
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
step() { echo "ci-package: $*"; }
fail() { echo "ci-package: FAIL: $*" >&2; exit 1; }

"$root/scripts/install-packages.sh" dpkg-dev debhelper lintian appstream desktop-file-utils man-db

# Two build jobs: the machine runs the rest of CI too.
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=2}"
"$here/build-package.sh"

set -- "$root"/build-package/sumbee_*.changes
{ [ $# -eq 1 ] && [ -f "$1" ]; } || fail "expected exactly one sumbee_*.changes in build-package/"
changes=$1
set -- "$root"/build-package/sumbee_*.deb
{ [ $# -eq 1 ] && [ -f "$1" ]; } || fail "expected exactly one sumbee_*.deb in build-package/"
deb=$1

step "lintian --pedantic --display-info on $(basename "$changes")"
lintian --pedantic --display-info --fail-on error,warning "$changes" || fail "lintian found errors or warnings"

"$here/check-manpage.sh" "$root/docs/sumbee.6"
appstreamcli validate --pedantic --no-net "$root/packaging/io.github.sumbee.sumbee.metainfo.xml" ||
    fail "the AppStream metadata does not validate"
"$here/check-desktop.sh" "$root/packaging/sumbee.desktop"
"$here/check-package.sh" "$deb"
step "OK"
