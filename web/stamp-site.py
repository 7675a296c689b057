#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finishes a built site: removes the tools that came with the page's files
(this script and the icon generator) and writes into the site's service worker
the list of the site's files and a hash of their content, which names the
worker's cache: a site whose content changed gets a new cache, and the old
one is dropped on the next visit.

Usage: stamp-site.py SITE_DIR   (after every other file of the site is in place)
"""

import hashlib
import json
import os
import sys

# Files of web/ that build the site and are no part of it.
TOOLS = ("stamp-site.py", "make-icons.py")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: stamp-site.py SITE_DIR")
    site = sys.argv[1]
    worker_path = os.path.join(site, "sw.js")
    with open(worker_path, encoding="utf-8") as stream:
        worker = stream.read()
    if "@SITE_VERSION@" not in worker:
        print(f"stamp-site.py: {worker_path} is stamped already")
        return
    for tool in TOOLS:
        if os.path.exists(os.path.join(site, tool)):
            os.remove(os.path.join(site, tool))
    files = []
    for folder, folders, names in os.walk(site):
        folders.sort()
        for name in sorted(names):
            path = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if path != "sw.js":
                files.append(path)
    digest = hashlib.sha256()
    for path in files:
        digest.update(path.encode() + b"\0")
        with open(os.path.join(site, path), "rb") as stream:
            digest.update(hashlib.sha256(stream.read()).digest())
    version = digest.hexdigest()[:16]
    worker = worker.replace("@SITE_VERSION@", version)
    worker = worker.replace("/*@SITE_FILES@*/", ", ".join(json.dumps("./" + path) for path in files))
    with open(worker_path, "w", encoding="utf-8") as stream:
        stream.write(worker)
    print(f"stamp-site.py: {len(files)} files, version {version}")


if __name__ == "__main__":
    main()
