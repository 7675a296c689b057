#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finishes a built site:

- removes the tools that came with the page's files (this script and the
  icon generator);
- names the program's files after their content (sumbee.js becomes
  sumbee.HASH.js, and so the .wasm, the .data and sumbee-history.wasm), and rewrites the page's
  references to them, so that a server may let browsers keep them for a
  long time: a new version has new names;
- writes into the site's service worker the list of the site's files and a
  hash of their content, which names the worker's cache: a site whose content
  changed gets a new cache, and the old one is dropped on the next visit;
- writes a brotli (NAME.br) and a gzip (NAME.gz) copy beside every file that
  compresses, for servers that send precompressed files.

Usage: stamp-site.py SITE_DIR   (after every other file of the site is in place)
"""

import gzip
import hashlib
import json
import os
import re
import sys

import brotli

# Files of web/ that build the site and are no part of it.
TOOLS = ("stamp-site.py", "make-icons.py")
# The program's files, named after their content; the files that refer to them.
PROGRAM = ("sumbee.js", "sumbee.wasm", "sumbee.data", "sumbee-history.wasm")
REFERRING = ("index.html", "page.js")
# Already compressed, or too small to gain from it.
NOT_COMPRESSED = (".png", ".br", ".gz")
SMALLEST_COMPRESSED = 256


def content_hash(path):
    with open(path, "rb") as stream:
        return hashlib.sha256(stream.read()).hexdigest()[:16]


def name_by_content(site):
    """Renames the program's files to NAME.HASH.EXT and rewrites the quoted
    names in the page. The .wasm and .data are renamed first: sumbee.js is
    not changed by it, the page tells it where they are."""
    renamed = {}
    for name in PROGRAM:
        path = os.path.join(site, name)
        stem, suffix = os.path.splitext(name)
        if not os.path.exists(path):
            # Named already (the page copied in again over a stamped site).
            named = [other for other in os.listdir(site)
                     if re.fullmatch(re.escape(stem) + r"\.[0-9a-f]{16}" + re.escape(suffix), other)]
            if len(named) == 1:
                renamed[name] = named[0]
            continue
        new_name = f"{stem}.{content_hash(path)}{suffix}"
        # An earlier build's copy goes: the new page no longer names it.
        for old in os.listdir(site):
            if re.fullmatch(re.escape(stem) + r"\.[0-9a-f]{16}" + re.escape(suffix), old) and old != new_name:
                os.remove(os.path.join(site, old))
        os.replace(path, os.path.join(site, new_name))
        renamed[name] = new_name
    for name in REFERRING:
        path = os.path.join(site, name)
        if not renamed or not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as stream:
            text = stream.read()
        for old, new in renamed.items():
            text = re.sub(r"(?<=[\"'])" + re.escape(old) + r"(?=[\"'])", new, text)
        with open(path, "w", encoding="utf-8") as stream:
            stream.write(text)
    return renamed


def site_files(site):
    files = []
    for folder, folders, names in os.walk(site):
        folders.sort()
        for name in sorted(names):
            if name.endswith((".br", ".gz")):
                continue
            files.append(os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/"))
    return files


def compress(site, files):
    for folder, folders, names in os.walk(site):
        for name in names:
            if name.endswith((".br", ".gz")) and name[:-3] not in names:
                os.remove(os.path.join(folder, name))
    for path in files:
        full = os.path.join(site, path)
        for suffix in (".br", ".gz"):
            if os.path.exists(full + suffix):
                os.remove(full + suffix)
        if path.endswith(NOT_COMPRESSED):
            continue
        with open(full, "rb") as stream:
            data = stream.read()
        if len(data) < SMALLEST_COMPRESSED:
            continue
        squeezed = {
            ".br": brotli.compress(data, quality=11),
            ".gz": gzip.compress(data, compresslevel=9, mtime=0),
        }
        for suffix, packed in squeezed.items():
            if len(packed) < len(data):
                with open(full + suffix, "wb") as stream:
                    stream.write(packed)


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
    name_by_content(site)
    files = [path for path in site_files(site) if path != "sw.js"]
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
    compress(site, files + ["sw.js"])
    print(f"stamp-site.py: {len(files)} files, version {version}")


if __name__ == "__main__":
    main()
