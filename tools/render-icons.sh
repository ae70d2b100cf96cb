#!/bin/sh
# SPDX-FileCopyrightText: The Vesperon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's icon for desktop menus into desktop/icons/: one PNG for each size of
# the hicolor icon theme, from the sources of the window icon. Up to 24 pixels the simplified
# cut (main-icon-16.svg) is used, where the full drawing (main-icon.svg) blurs into a spot;
# the full drawing itself is installed as the scalable icon.
#
# Needs (Debian 12): librsvg2-bin
#   apt-get install -y librsvg2-bin
# The rendered files are committed; building and installing the program needs no renderer.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
ART="$ROOT/tools/art"
OUT="$ROOT/desktop/icons"
command -v rsvg-convert >/dev/null 2>&1 || { echo "render-icons: rsvg-convert is missing" >&2; exit 1; }
mkdir -p "$OUT"

for size in 16 22 24 32 48 64 128 256; do
    source=main-icon.svg
    [ "$size" -le 24 ] && source=main-icon-16.svg
    rsvg-convert -w "$size" -h "$size" "$ART/$source" -o "$OUT/vesperon-$size.png"
done
echo "render-icons: done"
