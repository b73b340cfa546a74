#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the browser's folder of static files from a linked program, without linking again: every
file but index.html and sw.js named by its content (tonavik.<hash>.wasm), so that a browser keeps it
for good and a new version is a new name; index.html and sw.js name the files of their own version.
Usage: web-site.py PAGE-FOLDER PROGRAM-FOLDER ICONS-FOLDER OUT STAMP TEXTS-JSON"""
import hashlib
import json
import pathlib
import sys

page, program, icons, out = (pathlib.Path(p) for p in sys.argv[1:5])
stamp, texts = sys.argv[5], sys.argv[6]
out.mkdir(parents=True, exist_ok=True)


def named(stem, suffix, content):
    name = f"{stem}.{hashlib.sha256(content).hexdigest()[:12]}{suffix}"
    (out / name).write_bytes(content)
    return name


wasm = (program / "tonavik.wasm").read_bytes()
# The script carries the stamp, so that a test can see which version's script a page runs.
script = f'globalThis.tonavikScriptStamp = "{stamp}";\n'.encode() + (program / "tonavik.js").read_bytes()
files = {"wasm": named("tonavik", ".wasm", wasm), "js": named("tonavik", ".js", script)}
for size in (128, 256):
    files[f"icon{size}"] = named(f"tonavik-{size}", ".png", (icons / f"tonavik-{size}.png").read_bytes())
files["iconSvg"] = named("tonavik", ".svg", (icons / "tonavik.svg").read_bytes())
manifest = {
    "id": "./", "name": "Tonavik", "short_name": "Tonavik", "lang": "da", "start_url": "./", "scope": "./",
    "display": "standalone", "background_color": "#c0c0c0", "theme_color": "#c0c0c0",
    "icons": [{"src": files["icon128"], "sizes": "128x128", "type": "image/png"},
              {"src": files["icon256"], "sizes": "256x256", "type": "image/png"},
              {"src": files["iconSvg"], "sizes": "any", "type": "image/svg+xml"}],
}
files["manifest"] = named("manifest", ".webmanifest", json.dumps(manifest, indent=1).encode())

index = (page / "index.html").read_text(encoding="utf-8")
for placeholder, value in (("/*@TEXTS@*/{}", texts), ("/*@WASM_BYTES@*/0", str(len(wasm))),
                           ("/*@FILES@*/{}", json.dumps(files)), ("@STAMP@", stamp),
                           ("@MANIFEST@", files["manifest"]), ("@ICON_256@", files["icon256"])):
    assert placeholder in index, placeholder
    index = index.replace(placeholder, value)
(out / "index.html").write_text(index, encoding="utf-8")

worker = (page / "sw.js").read_text(encoding="utf-8")
worker = worker.replace("@STAMP@", stamp).replace("/*@FILES@*/[]", json.dumps(sorted(files.values())))
(out / "sw.js").write_text(worker, encoding="utf-8")
