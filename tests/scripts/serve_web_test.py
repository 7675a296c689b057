#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The site server of ./run.sh --web: the precompressed copy the browser
takes, with the file's own type, and the cache lifetime by name.

Usage: serve_web_test.py SOURCE_DIR
"""

import http.client
import importlib.util
import os
import sys
import tempfile
import threading
import unittest

SOURCES = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
module_spec = importlib.util.spec_from_file_location("serve_web", os.path.join(SOURCES, "scripts", "serve-web.py"))
serve_web = importlib.util.module_from_spec(module_spec)
module_spec.loader.exec_module(serve_web)

WASM = "sumbee.0123456789abcdef.wasm"


class Server(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        site = os.path.join(cls.folder.name, "site")
        os.makedirs(site)
        files = {
            "index.html": b"<!DOCTYPE html>page",
            WASM: b"\0asm raw",
            WASM + ".br": b"brotli copy",
            WASM + ".gz": b"gzip copy",
            "page.css": b"body {}",
            "page.css.gz": b"stale gzip copy",
        }
        os.makedirs(os.path.join(site, "licences"))
        files["licences/COPYING"] = b"GNU GENERAL PUBLIC LICENSE"
        for name, data in files.items():
            with open(os.path.join(site, name), "wb") as stream:
                stream.write(data)
        # The compressed copy of page.css is older than the file: a build
        # changed the file and not the copy.
        os.utime(os.path.join(site, "page.css.gz"), (1000, 1000))
        with open(os.path.join(cls.folder.name, "secret.txt"), "wb") as stream:
            stream.write(b"not of the site")
        cls.server = serve_web.make_server(site, "127.0.0.1", 0)
        cls.thread = threading.Thread(target=cls.server.serve_forever, daemon=True)
        cls.thread.start()

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        cls.folder.cleanup()

    def get(self, path, encoding=None, method="GET"):
        connection = http.client.HTTPConnection("127.0.0.1", self.server.server_address[1])
        connection.request(method, path, headers={"Accept-Encoding": encoding} if encoding else {})
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body

    def test_the_copy_the_browser_takes(self):
        cases = [
            # path, Accept-Encoding, body, Content-Encoding
            (WASM, "gzip, deflate, br", b"brotli copy", "br"),
            (WASM, "gzip", b"gzip copy", "gzip"),
            (WASM, "br;q=0, gzip;q=0.8", b"gzip copy", "gzip"),
            (WASM, None, b"\0asm raw", None),
            (WASM, "identity", b"\0asm raw", None),
            ("page.css", "gzip", b"body {}", None),
        ]
        for path, accept, body, encoding in cases:
            with self.subTest(path=path, accept=accept):
                response, data = self.get("/" + path, accept)
                self.assertEqual(response.status, 200)
                self.assertEqual(data, body)
                self.assertEqual(response.getheader("Content-Encoding"), encoding)
                self.assertEqual(response.getheader("Content-Length"), str(len(body)))
                self.assertEqual(response.getheader("Vary"), "Accept-Encoding")

    def test_type_and_cache_lifetime(self):
        cases = [
            ("/" + WASM, "application/wasm", "public, max-age=31536000, immutable"),
            ("/", "text/html; charset=utf-8", "no-cache"),
            ("/index.html", "text/html; charset=utf-8", "no-cache"),
            ("/page.css", "text/css; charset=utf-8", "no-cache"),
            ("/licences/COPYING", "text/plain; charset=utf-8", "no-cache"),
        ]
        for path, kind, cache in cases:
            with self.subTest(path=path):
                response, _ = self.get(path, "br, gzip")
                self.assertEqual(response.getheader("Content-Type"), kind)
                self.assertEqual(response.getheader("Cache-Control"), cache)

    def test_revalidation_answers_unchanged(self):
        response, _ = self.get("/" + WASM, "br")
        connection = http.client.HTTPConnection("127.0.0.1", self.server.server_address[1])
        connection.request("GET", "/" + WASM, headers={"Accept-Encoding": "br", "If-None-Match": response.getheader("ETag")})
        again = connection.getresponse()
        self.assertEqual((again.status, again.read()), (304, b""))
        connection.close()

    def test_what_is_not_served(self):
        for path, status in (("/missing.js", 404), ("/" + WASM + ".gz", 404), ("/../secret.txt", 403),
                             ("/%2e%2e/secret.txt", 403)):
            with self.subTest(path=path):
                response, data = self.get(path)
                self.assertEqual(response.status, status)
                self.assertNotIn(b"not of the site", data)

    def test_head_sends_no_body(self):
        response, data = self.get("/" + WASM, "gzip", method="HEAD")
        self.assertEqual((response.status, data, response.getheader("Content-Length")), (200, b"", "9"))


if __name__ == "__main__":
    unittest.main(verbosity=1)
