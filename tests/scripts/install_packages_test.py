#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/install-packages.sh while another program holds the package
system's locks, as apt and dpkg take them: it says that it waits and for
whom, runs apt-get only once the locks are free, and gives up with a sentence
after the longest wait. apt-get and dpkg-query are stand-ins that install
nothing; the lock files are the machine's, under a folder of the test's own
(SUMBEE_APT_LOCK_ROOT), so that the machine's own apt runs neither disturb
nor are disturbed by it. The script runs apt-get as root, so the test needs
root (exit code 77, skipped, otherwise).

Usage: install_packages_test.py SOURCE_DIR
"""

import fcntl
import json
import os
import subprocess
import sys
import tempfile
import textwrap
import time
import atexit
import shutil
import unittest

SOURCES = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(SOURCES, "scripts", "install-packages.sh")
LOCK_ROOT = tempfile.mkdtemp(prefix="sumbee-apt-locks-")
atexit.register(shutil.rmtree, LOCK_ROOT, True)
LISTS_LOCK = LOCK_ROOT + "/var/lib/apt/lists/lock"
INSTALL_LOCKS = [LOCK_ROOT + path for path in ("/var/lib/dpkg/lock-frontend", "/var/lib/dpkg/lock", "/var/cache/apt/archives/lock")]
for lock in [LISTS_LOCK] + INSTALL_LOCKS:
    os.makedirs(os.path.dirname(lock), exist_ok=True)
HOLD_SECONDS = 3

# Takes the locks as apt does (fcntl's record locks, which flock(1) does not
# see), says "held" and keeps them for the seconds given.
HOLDER = textwrap.dedent("""
    import fcntl, os, sys, time
    held = []
    for path in sys.argv[2:]:
        descriptor = os.open(path, os.O_RDWR | os.O_CREAT, 0o640)
        fcntl.lockf(descriptor, fcntl.LOCK_EX)
        held.append(descriptor)
    print("held", flush=True)
    time.sleep(float(sys.argv[1]))
""")

# apt-get's stand-in writes down its arguments, the time and whether each
# lock it would take was free.
APT_GET = textwrap.dedent("""\
    #!/usr/bin/python3
    import fcntl, json, os, sys, time
    free = {}
    for path in %r:
        descriptor = os.open(path, os.O_RDWR | os.O_CREAT, 0o640)
        try:
            fcntl.lockf(descriptor, fcntl.LOCK_EX | fcntl.LOCK_NB)
            free[path] = True
        except OSError:
            free[path] = False
        os.close(descriptor)
    with open(os.environ["APT_GET_LOG"], "a") as log:
        log.write(json.dumps({"args": sys.argv[1:], "at": time.monotonic(), "free": free}) + "\\n")
""") % ([LISTS_LOCK] + INSTALL_LOCKS)


def can_take_locks():
    """Whether the script would run apt-get without sudo (root) and this
    process may see the kernel's table of locks."""
    return os.geteuid() == 0 and os.access("/proc/locks", os.R_OK)


@unittest.skipUnless(can_take_locks(), "the script runs apt-get as root, through sudo for anyone else")
class InstallPackages(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        bin_dir = os.path.join(self.folder.name, "bin")
        os.makedirs(bin_dir)
        # Every package is missing.
        self.write_program(os.path.join(bin_dir, "dpkg-query"), "#!/bin/sh\nexit 1\n")
        self.write_program(os.path.join(bin_dir, "apt-get"), APT_GET)
        self.log = os.path.join(self.folder.name, "apt-get.log")
        self.env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ["PATH"], APT_GET_LOG=self.log,
                        SUMBEE_APT_LOCK_ROOT=LOCK_ROOT)

    @staticmethod
    def write_program(path, text):
        with open(path, "w", encoding="utf-8") as stream:
            stream.write(text)
        os.chmod(path, 0o755)

    def hold(self, seconds, locks):
        """Holds the locks from another process; returns it once they are held."""
        holder = subprocess.Popen([sys.executable, "-c", HOLDER, str(seconds)] + locks, stdout=subprocess.PIPE, text=True)
        self.addCleanup(holder.wait)
        self.addCleanup(holder.kill)
        self.assertEqual(holder.stdout.readline(), "held\n")
        holder.stdout.close()
        return holder

    def install(self, longest_wait=None):
        env = dict(self.env)
        if longest_wait is not None:
            env["SUMBEE_APT_LOCK_WAIT"] = str(longest_wait)
        return subprocess.run([SCRIPT, "sumbee-lock-test"], env=env, capture_output=True, text=True, timeout=120)

    def apt_calls(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8") as stream:
            return [json.loads(line) for line in stream]

    def test_waits_for_every_lock_then_installs(self):
        taken = {"update": [LISTS_LOCK], "install": INSTALL_LOCKS}
        for locks in ([LISTS_LOCK], INSTALL_LOCKS, [LISTS_LOCK] + INSTALL_LOCKS):
            with self.subTest(locks=locks):
                if os.path.exists(self.log):
                    os.remove(self.log)
                holder = self.hold(HOLD_SECONDS, locks)
                started = time.monotonic()
                run = self.install()
                holder.wait()
                self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
                self.assertIn("waiting for it to finish", run.stdout)
                self.assertIn(f"python3, process {holder.pid}", run.stdout)
                calls = self.apt_calls()
                self.assertEqual([call["args"][2] for call in calls], ["update", "install"])
                self.assertEqual(calls[1]["args"][-1], "sumbee-lock-test")
                for call in calls:
                    command = call["args"][2]
                    # A lock taken between the wait and apt-get's start makes
                    # apt-get wait for it too.
                    self.assertEqual(call["args"][:2], ["-o", "DPkg::Lock::Timeout=1800"])
                    # A command runs with the locks it takes free: the one
                    # whose locks were held, only once the holder let go.
                    self.assertTrue(all(call["free"][lock] for lock in taken[command]), call)
                    if set(taken[command]) & set(locks):
                        self.assertGreaterEqual(call["at"] - started, HOLD_SECONDS - 0.5, command)

    def test_free_locks_are_not_waited_for(self):
        run = self.install()
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertEqual(run.stdout, "Installing sumbee-lock-test\n")
        self.assertEqual(len(self.apt_calls()), 2)

    def test_gives_up_after_the_longest_wait(self):
        self.hold(30, [LISTS_LOCK] + INSTALL_LOCKS)
        run = self.install(longest_wait=2)
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("still busy", run.stderr)
        self.assertIn("run this again when it is done", run.stderr)
        self.assertEqual(self.apt_calls(), [])


if __name__ == "__main__":
    result = unittest.main(verbosity=1, exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    sys.exit(77 if result.skipped and not result.testsRun - len(result.skipped) else 0)
