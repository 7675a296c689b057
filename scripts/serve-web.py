#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves the built web site as a hosting server set up for it would.

- A file's precompressed copy beside it (NAME.br, NAME.gz, written by
  web/stamp-site.py) is sent when the browser takes that encoding, with
  Content-Encoding and the type of the file itself; a copy older than its
  file is ignored.
- .wasm goes as application/wasm, which browsers need to compile the program
  while it downloads and to keep the compiled code in their cache.
- Files named by their content (NAME.HASH.EXT, HASH 16 hexadecimal digits)
  never change under their name: they may be kept a year without asking
  again. Everything else (the page, its script and style, the service worker,
  the manifest) is checked on every visit.

Usage: serve-web.py SITE_DIR [--port N] [--lan]
Without --lan it listens on the loopback address only.
"""

import argparse
import email.utils
import http.server
import os
import re
import socket
import subprocess
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".txt": "text/plain; charset=utf-8",
    ".ttf": "font/ttf",
}
# The licence texts (COPYING and the fonts' copyright files) are plain text,
# whatever their names end with.
TEXT_FOLDERS = ("licences",)
CONTENT_NAMED = re.compile(r"\.[0-9a-f]{16}\.[A-Za-z0-9]+$")
LONG_LIFE = "public, max-age=31536000, immutable"
CHECK_EACH_TIME = "no-cache"
# Preferred first: brotli is the smaller.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def content_type(file):
    if os.path.basename(os.path.dirname(file)) in TEXT_FOLDERS:
        return TYPES[".txt"]
    return TYPES.get(os.path.splitext(file)[1], "application/octet-stream")


def accepted(header):
    """The encodings an Accept-Encoding header takes (a q of 0 refuses)."""
    taken = set()
    for part in header.split(","):
        fields = [field.strip() for field in part.split(";")]
        name = fields[0].lower()
        quality = 1.0
        for field in fields[1:]:
            if field.startswith("q="):
                try:
                    quality = float(field[2:])
                except ValueError:
                    quality = 0.0
        if name and quality > 0:
            taken.add(name)
    return taken


class SiteHandler(http.server.BaseHTTPRequestHandler):
    server_version = "SumbeeSite"
    protocol_version = "HTTP/1.1"
    site = "."

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)

    def do_GET(self):
        self.send(with_body=True)

    def do_HEAD(self):
        self.send(with_body=False)

    def refuse(self, status):
        self.send_response(status)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def send(self, with_body):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        site = os.path.realpath(self.site)
        file = os.path.realpath(os.path.join(site, path.lstrip("/")))
        if file != site and not file.startswith(site + os.sep):
            return self.refuse(403)
        if os.path.isdir(file):
            if not path.endswith("/"):
                self.send_response(301)
                self.send_header("Location", path + "/")
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            file = os.path.join(file, "index.html")
        if not os.path.isfile(file) or file.endswith((".br", ".gz")):
            return self.refuse(404)

        sent, encoding = file, None
        taken = accepted(self.headers.get("Accept-Encoding", ""))
        for name, suffix in ENCODINGS:
            copy = file + suffix
            if name in taken and os.path.isfile(copy) and os.path.getmtime(copy) >= os.path.getmtime(file):
                sent, encoding = copy, name
                break
        status = os.stat(sent)
        modified = email.utils.formatdate(os.path.getmtime(file), usegmt=True)
        tag = f'"{int(os.path.getmtime(file))}-{os.path.getsize(file)}-{encoding or "identity"}"'
        unchanged = self.headers.get("If-None-Match") == tag
        self.send_response(304 if unchanged else 200)
        self.send_header("Content-Type", content_type(file))
        self.send_header("Cache-Control", LONG_LIFE if CONTENT_NAMED.search(file) else CHECK_EACH_TIME)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", modified)
        if encoding:
            self.send_header("Content-Encoding", encoding)
        if unchanged:
            self.end_headers()
            return
        self.send_header("Content-Length", str(status.st_size))
        self.end_headers()
        if with_body:
            with open(sent, "rb") as stream:
                self.wfile.write(stream.read())


def make_server(site, address, port, verbose=False):
    handler = type("Handler", (SiteHandler,), {"site": site})
    family = socket.AF_INET6 if ":" in address else socket.AF_INET
    server_class = type("Server", (http.server.ThreadingHTTPServer,), {"address_family": family})
    server = server_class((address, port), handler)
    server.verbose = verbose
    return server


def home_address():
    """The address other machines of the home network reach this one at: the
    one the system would send from towards a private network (no packet is
    sent to find it)."""
    probe = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    try:
        probe.connect(("10.255.255.255", 9))
        return probe.getsockname()[0]
    except OSError:
        return None
    finally:
        probe.close()


def announce_lan(port):
    address = home_address()
    if not address or address.startswith("127."):
        print("This machine has no address on a home network: on the tablet, Sumbee cannot be reached.")
        return
    url = f"http://{address}:{port}/"
    print(f"On the tablet or phone (on the same network), open {url}")
    try:
        subprocess.run(["qrencode", "-t", "ANSIUTF8", "-m", "2", url], check=True)
        print("or point its camera at the code above.")
    except (OSError, subprocess.CalledProcessError):
        pass
    print("Over plain http the page runs on the tablet, but the offline copy and installing it on the "
          "home screen need https: for those, serve the site with a certificate the tablet trusts, for "
          "example from a home server with a certificate for a name under a domain of your own.")

def main():
    parser = argparse.ArgumentParser(description="Serves the built web site.")
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--lan", action="store_true", help="listen on the home network too")
    parser.add_argument("--verbose", action="store_true", help="log every request")
    arguments = parser.parse_args()
    if not os.path.isfile(os.path.join(arguments.site, "index.html")):
        sys.exit(f"serve-web: {arguments.site} holds no site (no index.html)")
    server = make_server(arguments.site, "0.0.0.0" if arguments.lan else "127.0.0.1", arguments.port,
                         arguments.verbose)
    print(f"Sumbee is served on http://127.0.0.1:{arguments.port}/ (Ctrl+C stops it).")
    if arguments.lan:
        announce_lan(arguments.port)
    sys.stdout.flush()
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
