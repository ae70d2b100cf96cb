#!/bin/sh
# SPDX-FileCopyrightText: The Vesperon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every picture, icon and pointer of Vesperon from the SVG sources in tools/art/
# into content/images/, at the exact pixel sizes and file kinds the program loads, and
# draws the contact sheet docs/artwork-contact-sheet.png. Each is also rendered at twice
# its size as NAME@2x.EXT, which the program loads on screens scaled above 100 %.
#
# Needs (Debian 12): librsvg2-bin imagemagick icoutils, and the DejaVu fonts for the
# lettering of two pictures:
#   apt-get install -y librsvg2-bin imagemagick icoutils fonts-dejavu-core
# The rendered files are committed; building the program needs none of these tools.
#
# Usage: tools/render-art.sh            render everything
#        tools/render-art.sh NAME...    render only the named outputs (e.g. main-icon.ico)
#        tools/render-art.sh --2x       render only the @2x outputs
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
ART="$ROOT/tools/art"
OUT="$ROOT/content/images"
SHEET="$ROOT/docs/artwork-contact-sheet.png"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# ImageMagick 6 as Debian ships it
IM=convert
[ -x /usr/bin/convert ] && IM=/usr/bin/convert
MONTAGE=montage
[ -x /usr/bin/montage ] && MONTAGE=/usr/bin/montage
for tool in rsvg-convert icotool "$IM" "$MONTAGE"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "render-art: $tool is missing" >&2; exit 1; }
done
mkdir -p "$OUT" "$(dirname "$SHEET")"

# svg SOURCE WIDTH HEIGHT OUT.png: render one SVG to an RGBA PNG of exactly that size
svg() {
    rsvg-convert -w "$2" -h "$3" "$ART/$1" -o "$TMP/raw.png"
    "$IM" "$TMP/raw.png" -background none -gravity center -extent "$2x$3" -strip \
        -define png:exclude-chunks=date,time "PNG32:$4"
}

# hardalpha IN.png OUT.png: semi-transparent edges blended on white, alpha cut at 50 %
# (the palette images of an icon know only opaque and transparent pixels)
hardalpha() {
    "$IM" "$1" \( +clone -background white -alpha remove -alpha off \) \
        \( -clone 0 -alpha extract -threshold 50% \) -delete 0 \
        -compose copy_opacity -composite -strip "PNG32:$2"
}

# palette IN.png COLOURS OUT.png: palette copy for the 256- and 16-colour icon images
palette() {
    hardalpha "$1" "$TMP/hard.png"
    "$IM" "$TMP/hard.png" +dither -colors "$2" -strip "PNG8:$3"
}

# ico6 OUT.ico SVG SVG16: 48, 32 and 16 pixels, each in 256 colours and in 32-bit colour
ico6() {
    svg "$2" 48 48 "$TMP/i48.png"
    svg "$2" 32 32 "$TMP/i32.png"
    svg "$3" 16 16 "$TMP/i16.png"
    for s in 16 32 48; do palette "$TMP/i$s.png" 255 "$TMP/i$s-8.png"; done
    icotool -c -o "$OUT/$1" -b 8 "$TMP/i16-8.png" "$TMP/i32-8.png" "$TMP/i48-8.png" \
        -b 32 "$TMP/i16.png" "$TMP/i32.png" "$TMP/i48.png"
}

# jpeg SVG WIDTH HEIGHT OUT.jpg [progressive]
jpeg() {
    svg "$1" "$2" "$3" "$TMP/j.png"
    interlace=None
    [ "${5:-}" = progressive ] && interlace=Plane
    "$IM" "$TMP/j.png" -background white -flatten -strip -quality 90 \
        -sampling-factor 2x2 -interlace "$interlace" "$OUT/$4"
}

wanted() {
    [ -z "$ONLY" ] && return 0
    case " $ONLY " in *" $1 "*) return 0 ;; esac
    return 1
}
ONLY="$*"
ONLY_2X=""
if [ "$ONLY" = --2x ]; then
    ONLY=" "
    ONLY_2X=1
fi

# ---- main window -------------------------------------------------------------------
wanted main-background.jpg && jpeg main-background.svg 1023 650 main-background.jpg progressive
wanted main-icon.ico && ico6 main-icon.ico main-icon.svg main-icon-16.svg
if wanted cursor-rose.png || wanted cursor-rose.ico; then
    ico6 cursor-rose.ico cursor-rose.svg cursor-rose.svg
    svg cursor-rose.svg 32 32 "$OUT/cursor-rose.png"
fi
wanted cursor-book-hand.png && svg cursor-book-hand.svg 32 32 "$OUT/cursor-book-hand.png"
if wanted day-icon.ico; then
    svg cursor-book-hand.svg 32 32 "$TMP/d32.png"
    svg day-icon-16.svg 16 16 "$TMP/d16.png"
    palette "$TMP/d32.png" 15 "$TMP/d32-4.png"
    palette "$TMP/d16.png" 15 "$TMP/d16-4.png"
    icotool -c -o "$OUT/day-icon.ico" -b 4 "$TMP/d16-4.png" "$TMP/d32-4.png"
fi
wanted cursor-speaker.png && svg cursor-speaker.svg 32 32 "$OUT/cursor-speaker.png"
wanted cursor-hand.png && svg cursor-hand.svg 32 32 "$OUT/cursor-hand.png"
wanted cursor-info.png && svg cursor-info.svg 32 32 "$OUT/cursor-info.png"
wanted cursor-open-book.png && svg cursor-open-book.svg 32 32 "$OUT/cursor-open-book.png"

# ---- pages ---------------------------------------------------------------------------
wanted cross-icon.ico && ico6 cross-icon.ico cross-icon.svg cross-icon.svg
wanted help-icon.ico && ico6 help-icon.ico help-icon.svg help-icon-16.svg
wanted cursor-help.png && svg cursor-help.svg 32 32 "$OUT/cursor-help.png"
wanted book-background.jpg && jpeg book-background.svg 400 570 book-background.jpg
wanted apostles.jpg && jpeg apostles.svg 339 470 apostles.jpg
wanted fatima.jpg && jpeg fatima.svg 370 558 fatima.jpg
wanted ascension.jpg && jpeg ascension.svg 370 485 ascension.jpg
wanted intentions.jpg && jpeg intentions.svg 476 323 intentions.jpg
wanted family-year.jpg && jpeg family-year.svg 500 500 family-year.jpg
if wanted visitation.bmp; then
    svg visitation.svg 350 427 "$TMP/v.png"
    "$IM" "$TMP/v.png" -background white -flatten -alpha off -type TrueColor "BMP3:$OUT/visitation.bmp"
fi
if wanted month-of-mary.gif; then
    # two frames: the picture, then the same in a warmer light; the program shows the first
    svg month-of-mary.svg 456 489 "$TMP/m0.png"
    svg month-of-mary-light.svg 456 489 "$TMP/light.png"
    "$IM" "$TMP/m0.png" "$TMP/light.png" -compose over -composite "$TMP/m1.png"
    "$IM" -delay 150 "$TMP/m0.png" "$TMP/m1.png" -background white -alpha remove -alpha off \
        -loop 0 "$OUT/month-of-mary.gif"
fi

# ---- twice the size, for scaled screens ------------------------------------------------
# The same sources at twice the pixels; the program draws them at the 1x logical size.
# Pictures keep their file kind, except the two without a lossy-free fine kind: the
# Visitation (a 24-bit bitmap at 1x) and the still first frame of the month of Mary,
# which become PNG. Icons hold the 32-bit images only.
wanted2x() {
    [ -n "$ONLY_2X" ] && return 0
    wanted "$1"
}
# ico3 OUT.ico SVG SVG16 BIG MID SMALL: three 32-bit images
ico3() {
    svg "$2" "$4" "$4" "$TMP/k1.png"
    svg "$2" "$5" "$5" "$TMP/k2.png"
    svg "$3" "$6" "$6" "$TMP/k3.png"
    icotool -c -o "$OUT/$1" -b 32 "$TMP/k3.png" "$TMP/k2.png" "$TMP/k1.png"
}
wanted2x main-background@2x.jpg && jpeg main-background.svg 2046 1300 main-background@2x.jpg progressive
wanted2x book-background@2x.jpg && jpeg book-background.svg 800 1140 book-background@2x.jpg
wanted2x apostles@2x.jpg && jpeg apostles.svg 678 940 apostles@2x.jpg
wanted2x fatima@2x.jpg && jpeg fatima.svg 740 1116 fatima@2x.jpg
wanted2x ascension@2x.jpg && jpeg ascension.svg 740 970 ascension@2x.jpg
wanted2x intentions@2x.jpg && jpeg intentions.svg 952 646 intentions@2x.jpg
wanted2x family-year@2x.jpg && jpeg family-year.svg 1000 1000 family-year@2x.jpg
if wanted2x visitation@2x.png; then
    svg visitation.svg 700 854 "$TMP/v2.png"
    "$IM" "$TMP/v2.png" -background white -flatten -alpha off -strip \
        -define png:exclude-chunks=date,time "PNG24:$OUT/visitation@2x.png"
fi
if wanted2x month-of-mary@2x.png; then
    svg month-of-mary.svg 912 978 "$TMP/m2.png"
    "$IM" "$TMP/m2.png" -background white -flatten -alpha off -strip \
        -define png:exclude-chunks=date,time "PNG24:$OUT/month-of-mary@2x.png"
fi
wanted2x main-icon@2x.ico && ico3 main-icon@2x.ico main-icon.svg main-icon-16.svg 96 64 32
wanted2x cross-icon@2x.ico && ico3 cross-icon@2x.ico cross-icon.svg cross-icon.svg 96 64 32
wanted2x help-icon@2x.ico && ico3 help-icon@2x.ico help-icon.svg help-icon-16.svg 96 64 32
if wanted2x day-icon@2x.ico; then
    svg cursor-book-hand.svg 64 64 "$TMP/d64.png"
    svg day-icon-16.svg 32 32 "$TMP/d32.png"
    icotool -c -o "$OUT/day-icon@2x.ico" -b 32 "$TMP/d32.png" "$TMP/d64.png"
fi
for c in rose book-hand speaker hand info open-book help; do
    wanted2x "cursor-$c@2x.png" && svg "cursor-$c.svg" 64 64 "$OUT/cursor-$c@2x.png"
done

# ---- contact sheet -------------------------------------------------------------------
# pictures reduced to at most 300 pixels; icons (their 48- or 32-pixel image) and pointers
# shown at three times their size on grey, so that their pixels can be judged
if [ -z "$ONLY" ]; then
    set --
    for f in main-background.jpg book-background.jpg apostles.jpg fatima.jpg ascension.jpg \
             visitation.bmp month-of-mary.gif intentions.jpg family-year.jpg; do
        frame=""
        [ "${f##*.}" = gif ] && frame="[0]"
        "$IM" "$OUT/$f$frame" -resize 300x300 -set label "$f" "$TMP/sheet-$f.png"
        set -- "$@" "$TMP/sheet-$f.png"
    done
    "$MONTAGE" "$@" -tile 5x -geometry '300x300>+10+8' -background white \
        -font DejaVu-Sans -pointsize 14 "$TMP/pictures.png"
    set --
    for f in main-icon.ico cursor-rose.ico day-icon.ico cross-icon.ico help-icon.ico; do
        mkdir -p "$TMP/x-$f"
        icotool -x -o "$TMP/x-$f" "$OUT/$f"
        big=$(ls "$TMP/x-$f"/*_48x48x32.png 2>/dev/null || ls "$TMP/x-$f"/*_32x32x4.png)
        "$IM" "$big" -background '#d8d8d8' -flatten -filter point -resize 144x144 \
            -set label "$f" "$TMP/sheet-$f.png"
        set -- "$@" "$TMP/sheet-$f.png"
    done
    for f in cursor-rose.png cursor-book-hand.png cursor-speaker.png cursor-hand.png \
             cursor-info.png cursor-open-book.png cursor-help.png; do
        "$IM" "$OUT/$f" -background '#d8d8d8' -flatten -filter point -resize 96x96 \
            -set label "$f" "$TMP/sheet-$f.png"
        set -- "$@" "$TMP/sheet-$f.png"
    done
    "$MONTAGE" "$@" -tile 6x -geometry '144x144>+28+8' -background white \
        -font DejaVu-Sans -pointsize 14 "$TMP/icons.png"
    "$IM" "$TMP/pictures.png" "$TMP/icons.png" -background white -gravity center -append \
        -depth 8 -strip -define png:exclude-chunks=date,time "$SHEET"
fi
echo "render-art: done"
