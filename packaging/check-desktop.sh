#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates a desktop entry with desktop-file-validate; fails on any error
# or warning. SingleMainWindow is a key that desktop-file-utils learned in
# 0.27 (desktop entries of version 1.5); older validators
# (0.26 in Debian 12) call it an unknown key, so with those that one
# complaint, and only that one, is let through.
#
#   packaging/check-desktop.sh FILE
set -eu

file=$1
command -v desktop-file-validate >/dev/null ||
    { echo "check-desktop: desktop-file-validate is missing (apt-get install desktop-file-utils)" >&2; exit 1; }
known_key='file contains key "SingleMainWindow" in group "Desktop Entry", but keys extending the format should start with "X-"'
version=$(dpkg-query -W -f='${Version}' desktop-file-utils 2>/dev/null || echo 0)

status=0
output=$(desktop-file-validate "$file" 2>&1) || status=$?
if dpkg --compare-versions "$version" lt 0.27; then
    output=$(printf '%s\n' "$output" | grep -vF "$known_key" || true)
    [ -n "$output" ] || status=0
fi
if [ "$status" -ne 0 ] || [ -n "$output" ]; then
    printf '%s\n' "$output" >&2
    echo "check-desktop: FAIL: $file does not validate" >&2
    exit 1
fi
echo "check-desktop: $file is valid"
