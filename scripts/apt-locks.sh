# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that install Debian packages: apt_get ARGS runs
# apt-get as root (through sudo for anyone else) once no other program holds
# the package system's locks, saying that it waits and for whom. Automatic
# updates run apt for minutes at a time just after a machine is installed,
# and apt-get alone would stop at once with "Could not get lock".
#
# SUMBEE_APT_LOCK_WAIT sets how many seconds it waits at most (30 minutes);
# SUMBEE_APT_LOCK_ROOT, a folder the lock files are looked for under instead
# of the machine's root, lets a test hold locks that no other program on the
# machine takes.

# The locks apt and dpkg take: the package lists' (apt-get update), and the
# front end's, dpkg's own and the downloads' (installing).
apt_lock_root=${SUMBEE_APT_LOCK_ROOT:-}
apt_lists_locks=("$apt_lock_root/var/lib/apt/lists/lock")
apt_install_locks=("$apt_lock_root/var/lib/dpkg/lock-frontend" "$apt_lock_root/var/lib/dpkg/lock"
    "$apt_lock_root/var/cache/apt/archives/lock")
apt_lock_wait=${SUMBEE_APT_LOCK_WAIT:-1800}
apt_as_root=()
[ "$(id -u)" -eq 0 ] || apt_as_root=(sudo)

# The process that holds a lock on one of the files, from the kernel's table
# of locks (readable by everyone, unlike the files); nothing when none does.
# A line of the table reads "1: POSIX ADVISORY WRITE PID MAJOR:MINOR:INODE
# START END"; a waiter's has "->" after its number. Only the inode is
# compared: in a container the device the table names is not the one stat
# gives.
apt_lock_holder() {
    local file inodes=()
    for file in "$@"; do
        [ -e "$file" ] && inodes+=("$(stat -c %i "$file")")
    done
    [ ${#inodes[@]} -gt 0 ] && [ -r /proc/locks ] || return 0
    awk -v inodes="${inodes[*]}" '
        BEGIN { split(inodes, list, " "); for (i in list) wanted[list[i]] = 1 }
        $2 != "->" { n = split($6, place, ":"); if (place[n] in wanted) { print $5; exit } }
    ' /proc/locks
}

apt_process_name() {
    local name
    name=$(cat "/proc/$1/comm" 2>/dev/null) || name="another program"
    echo "$name, process $1"
}

# Waits until none of the lock files is held, or fails after the longest wait.
apt_wait_for_locks() {
    local holder started=$SECONDS said=$SECONDS
    holder=$(apt_lock_holder "$@")
    [ -n "$holder" ] || return 0
    echo "Another program ($(apt_process_name "$holder")) is installing or updating packages;" \
        "waiting for it to finish (at most $(((apt_lock_wait + 59) / 60)) minutes)."
    while [ -n "$holder" ]; do
        if [ $((SECONDS - started)) -ge "$apt_lock_wait" ]; then
            echo "The package system was still busy ($(apt_process_name "$holder")) after" \
                "$((SECONDS - started)) seconds; run this again when it is done." >&2
            return 1
        fi
        if [ $((SECONDS - said)) -ge 60 ]; then
            local minutes=$(((SECONDS - started) / 60)) unit=minutes
            [ "$minutes" -eq 1 ] && unit=minute
            echo "Still waiting for $(apt_process_name "$holder") ($minutes $unit so far)."
            said=$SECONDS
        fi
        sleep 1
        holder=$(apt_lock_holder "$@")
    done
    echo "It has finished: going on."
}

# apt-get ARGS as root, after waiting for the locks that command takes. Should
# another program take them between the wait and apt-get's start, apt-get
# waits for dpkg's lock by itself, and a command that failed while they were
# held is tried again (three times in all).
apt_get() {
    local locks=("${apt_install_locks[@]}") status
    [ "$1" = update ] && locks=("${apt_lists_locks[@]}")
    for _ in 1 2 3; do
        apt_wait_for_locks "${locks[@]}" || return 1
        status=0
        "${apt_as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get -o DPkg::Lock::Timeout="$apt_lock_wait" "$@" || status=$?
        [ "$status" -ne 0 ] && [ -n "$(apt_lock_holder "${locks[@]}")" ] || return "$status"
    done
    return "$status"
}
