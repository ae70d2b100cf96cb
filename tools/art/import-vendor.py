#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Vesperon developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Copy the openly licensed drawings used by our artwork into tools/art/vendor/.

The copies are committed, so rendering needs none of the packages below. Run this
only to refresh them:

    npm install --prefix /tmp/artnpm @twemoji/svg@15.0.0 @iconify-json/noto@1.2.9
    apt-get install openclipart-svg
    python3 tools/art/import-vendor.py /tmp/artnpm/node_modules

Sources and licences:
  noto-*.svg      Noto Emoji (Google), Apache-2.0, from @iconify-json/noto 1.2.9
  twemoji-*.svg   Twemoji graphics (Twitter, Inc and other contributors), CC-BY 4.0,
                  from @twemoji/svg 15.0.0
  ocal-*.svg      Open Clip Art Library 0.18 (Debian openclipart-svg), public domain
Files whose name ends in a colour word ("-pink", "-gold", ...) are recoloured copies;
the recolouring is listed in RECOLOUR below.
"""
import json
import os
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
VENDOR = os.path.join(HERE, "vendor")
OPENCLIPART = "/usr/share/openclipart/svg"

NOTO = [
    "rose", "cherry-blossom", "tulip", "bouquet", "dove",
    "globe-showing-asia-australia", "satellite-antenna",
]
TWEMOJI = {
    "1f50a": "loudspeaker", "1f4ac": "speech-balloon",
}
OCAL = {
    "computer/icons/pointing_finger_01.svg": "pointing-finger",
}
# recoloured copies: (source file, new file, {old colour: new colour})
RECOLOUR = [
    ("noto-rose.svg", "noto-rose-pink.svg", {
        "#96010c": "#a8235f", "#af0c1b": "#c93a7a", "#cd0e1f": "#e0609a",
        "#db132c": "#ea76a9", "#e2122d": "#f08cb8", "#f71538": "#f9a8cc"}),
    ("noto-rose.svg", "noto-rose-white.svg", {
        "#96010c": "#c9c3b0", "#af0c1b": "#ddd8c8", "#cd0e1f": "#ece8dc",
        "#db132c": "#f4f1e8", "#e2122d": "#faf8f2", "#f71538": "#ffffff"}),
]


def noto(icons_json):
    data = json.load(open(icons_json, encoding="utf-8"))
    width, height = data.get("width", 16), data.get("height", 16)
    for name in NOTO:
        icon = data["icons"][name]
        w, h = icon.get("width", width), icon.get("height", height)
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
               f'viewBox="{icon.get("left", 0)} {icon.get("top", 0)} {w} {h}" width="{w}" height="{h}">'
               f'<!-- Noto Emoji "{name}", Copyright Google Inc, Apache License 2.0 -->'
               f'{icon["body"]}</svg>\n')
        open(os.path.join(VENDOR, f"noto-{name}.svg"), "w", encoding="utf-8").write(svg)


def twemoji(svg_dir):
    for code, name in TWEMOJI.items():
        src = open(os.path.join(svg_dir, f"{code}.svg"), encoding="utf-8").read()
        note = (f'<!-- Twemoji {code} "{name}", Copyright Twitter, Inc and other contributors, '
                'CC-BY 4.0 -->')
        src = src.replace(">", ">" + note, 1)
        open(os.path.join(VENDOR, f"twemoji-{name}.svg"), "w", encoding="utf-8").write(src)


def ocal():
    for rel, name in OCAL.items():
        shutil.copyfile(os.path.join(OPENCLIPART, rel), os.path.join(VENDOR, f"ocal-{name}.svg"))


def recolour():
    for src, dst, table in RECOLOUR:
        text = open(os.path.join(VENDOR, src), encoding="utf-8").read()
        for old, new in table.items():
            text = re.sub(re.escape(old), new, text, flags=re.I)
        text = text.replace("Apache License 2.0 -->", "Apache License 2.0; recoloured for Vesperon -->", 1)
        open(os.path.join(VENDOR, dst), "w", encoding="utf-8").write(text)


def main():
    modules = sys.argv[1] if len(sys.argv) > 1 else "/tmp/artnpm/node_modules"
    os.makedirs(VENDOR, exist_ok=True)
    noto(os.path.join(modules, "@iconify-json", "noto", "icons.json"))
    twemoji(os.path.join(modules, "@twemoji", "svg"))
    ocal()
    recolour()


if __name__ == "__main__":
    main()
