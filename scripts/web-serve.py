#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves build-web/ as a school's web server would: the WebAssembly type, and the precompressed
copies (.br, .gz) where the browser takes them. Usage: web-serve.py FOLDER [PORT] [ADDRESS]"""
import http.server
import os
import sys

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
         ".wasm": "application/wasm", ".txt": "text/plain; charset=utf-8", ".gz": "application/gzip"}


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
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(extension, "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("Cache-Control", "no-cache")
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
