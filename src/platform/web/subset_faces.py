#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Cuts the faces the browser build carries down to the characters a pupil can meet: Latin-1 and
Latin Extended-A (the memos take typed text, in every language of the north and west of Europe),
and every character of every translation. fontTools' pyftsubset does the cutting; the hinting, the
kerning and the names stay, so the glyphs are drawn as from the whole face.
Usage: subset_faces.py PYFTSUBSET OUTPUT-FOLDER TRANSLATIONS-FOLDER FACE..."""
import pathlib
import subprocess
import sys
import xml.etree.ElementTree as ET

from fontTools.ttLib import TTFont

# Latin-1's printable part, Latin Extended-A, and the punctuation Qt itself draws (an elided text's
# ellipsis, typographic quotes and dashes pasted into a memo, the euro sign).
RANGES = [(0x20, 0x7E), (0xA0, 0x17F), (0x2013, 0x2014), (0x2018, 0x201E), (0x2022, 0x2022),
          (0x2026, 0x2026), (0x20AC, 0x20AC)]


def translated_characters(folder):
    found = set()
    for path in sorted(pathlib.Path(folder).glob("*.ts")):
        for message in ET.parse(path).getroot().iter("message"):
            for part in ("source", "translation"):
                found.update(ord(c) for c in (message.findtext(part) or "") if c.isprintable())
    return found


def main():
    tool, out, translations, faces = sys.argv[1], pathlib.Path(sys.argv[2]), sys.argv[3], sys.argv[4:]
    wanted = {code for low, high in RANGES for code in range(low, high + 1)}
    texts = translated_characters(translations)
    wanted |= texts
    out.mkdir(parents=True, exist_ok=True)
    unicodes = ",".join(f"U+{code:04X}" for code in sorted(wanted))
    missing = set()
    for face in faces:
        target = out / pathlib.Path(face).name
        subprocess.run([tool, face, f"--output-file={target}", f"--unicodes={unicodes}",
                        "--layout-features=*", "--name-IDs=*", "--name-languages=*", "--name-legacy",
                        "--legacy-kern", "--notdef-outline"], check=True)
        if "LiberationSans-Regular" in target.name:
            missing = texts - set(TTFont(target).getBestCmap())
    # A translation with a character the face lacks would show a box in the browser alone.
    if missing:
        sys.exit("the carried faces lack " + " ".join(f"U+{code:04X}" for code in sorted(missing)))


if __name__ == "__main__":
    main()
