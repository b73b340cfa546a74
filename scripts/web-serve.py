#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves build-web/ as a school's web server would: the WebAssembly type, the precompressed
copies (.br, .gz) where the browser takes them, and the cache headers of the README's servers.
Usage: web-serve.py FOLDER [PORT] [ADDRESS]"""
import email.utils
import http.server
import os
import re
import sys

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
         ".wasm": "application/wasm", ".txt": "text/plain; charset=utf-8", ".gz": "application/gzip",
         ".webmanifest": "application/manifest+json", ".png": "image/png", ".svg": "image/svg+xml"}
# A file named by its content never changes; the page and its service worker are asked for anew.
CONTENT_NAMED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404)
            return None
        accepted = self.headers.get("Accept-Encoding", "")
        served, encoding = path, None
        for suffix, name in ((".br", "br"), (".gz", "gzip")):
            if name in accepted and os.path.isfile(path + suffix) and not path.endswith(".tar.gz"):
                served, encoding = path + suffix, name
                break
        extension = ".gz" if path.endswith(".tar.gz") else os.path.splitext(path)[1]
        f = open(served, "rb")
        status = os.fstat(f.fileno())
        tag = f'"{status.st_size:x}-{int(status.st_mtime):x}"'
        if self.headers.get("If-None-Match") == tag:
            f.close()
            self.send_response(304)
            self.send_header("ETag", tag)
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(extension, "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(status.st_size))
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", email.utils.formatdate(status.st_mtime, usegmt=True))
        immutable = CONTENT_NAMED.search(path)
        self.send_header("Cache-Control", "public, max-age=31536000, immutable" if immutable else "no-cache")
        self.end_headers()
        return f

    def log_message(self, format, *args):
        if os.environ.get("TONAVIK_SERVE_LOG"):
            super().log_message(format, *args)


if __name__ == "__main__":
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
    address = sys.argv[3] if len(sys.argv) > 3 else "127.0.0.1"
    handler = lambda *args, **kwargs: Handler(*args, directory=folder, **kwargs)
    with http.server.ThreadingHTTPServer((address, port), handler) as server:
        print(f"Tonavik on http://localhost:{port}/ (Ctrl+C ends)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
