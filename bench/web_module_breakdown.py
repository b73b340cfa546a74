#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the browser's module holds: its code and data by where they come from (Qt, the program, the
faces, the pictures, the translations, ...), from the linker's map of the same link, and what
Asyncify's bookkeeping for suspending costs, as the served module against the same link without it.
Usage: web_module_breakdown.py MAP SERVED-WASM PLAIN-WASM"""
import collections
import gzip
import re
import sys

# The first pattern an input's path matches names its part.
PARTS = [
    ("the faces (Liberation Sans, its narrow cut, Blankenburg)", r"qrc_carried_fonts"),
    ("the pictures", r"qrc_assets"),
    ("the translations", r"qrc_.*translations"),
    ("Qt's resources (styles, window frame, message box)", r"qrc_"),
    ("Qt's bundled HarfBuzz, FreeType, PCRE2, libpng, zlib", r"libQt6Bundled"),
    ("libjpeg", r"libjpeg\.a"),
    ("Qt (Core, Gui, Widgets, the browser's platform plug-in)", r"libQt6|qwasm|QWasmIntegrationPlugin"),
    ("the program", r"src/|tonavik"),
    ("C and C++ runtime (emscripten)", r"emscripten"),
]


def part_of(path):
    return next((name for name, pattern in PARTS if re.search(pattern, path)), "the linker's own (merged strings, tables)")


def sizes(map_path):
    found = collections.Counter()
    section = None
    for line in open(map_path, encoding="utf-8", errors="replace"):
        m = re.match(r"^\s*(\S+)\s+(\S+)\s+([0-9a-f]+) ( *)(.*)$", line.rstrip("\n"))
        if not m or m.group(1) == "Addr":
            continue
        size, indent, text = int(m.group(3), 16), len(m.group(4)), m.group(5)
        if indent == 0:
            if not text.startswith("."):
                section = text
            continue
        if indent == 8 and section in ("CODE", "DATA"):
            found[(part_of(text.rsplit(":(", 1)[0]), section)] += size
    return found


def main():
    map_path, served, plain = sys.argv[1:4]
    found = sizes(map_path)
    total = sum(found.values())
    served_bytes, plain_bytes = (open(path, "rb").read() for path in (served, plain))
    print("the module by what it holds (as linked, before binaryen's optimisation):")
    for part in sorted({p for p, _ in found}, key=lambda p: -(found[(p, "CODE")] + found[(p, "DATA")])):
        code, data = found[(part, "CODE")], found[(part, "DATA")]
        print(f"  {(code + data) / 1e6:6.2f} MB {100 * (code + data) / total:5.1f} %  {part} "
              f"(code {code / 1e6:.2f}, data {data / 1e6:.2f})")
    asyncify = len(served_bytes) - len(plain_bytes)
    gz = lambda data: len(gzip.compress(data, 9))
    print(f"served: {len(served_bytes) / 1e6:.2f} MB, {gz(served_bytes) / 1e6:.2f} MB with gzip; the same link without "
          f"Asyncify: {len(plain_bytes) / 1e6:.2f} MB, {gz(plain_bytes) / 1e6:.2f} MB with gzip")
    print(f"Asyncify's bookkeeping for suspending (sounds, message boxes): {asyncify / 1e6:.2f} MB, "
          f"{(gz(served_bytes) - gz(plain_bytes)) / 1e6:.2f} MB with gzip")


if __name__ == "__main__":
    main()
