#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Vesperon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program into a scratch folder as the Debian package does (prefix /usr) and
# checks the tree: exactly the expected files, each icon at its size, the menu entry and the
# metainfo accepted by their validators and tied together by name, and the installed program
# starting on its own.
#
# Usage: install-tree.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$1 source=$2 version=$3

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "install-tree: $tool is missing (bash tools/deps.sh installs it)"; exit 1; }
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

share=usr/share
desktop=$share/applications/vesperon.desktop
metainfo=$share/metainfo/io.sourceforge.vesperon.metainfo.xml
sizes=(16 22 24 32 48 64 128 256)

# Exactly these files: nothing missing, no build tool or test program installed by mistake.
expected=(usr/bin/vesperon "$desktop" "$metainfo" "$share/icons/hicolor/scalable/apps/vesperon.svg"
    "$share/doc/vesperon/LICENSE" "$share/doc/vesperon/CREDITS.md")
for size in "${sizes[@]}"; do
    expected+=("$share/icons/hicolor/${size}x${size}/apps/vesperon.png")
done
for licence in "$source"/licenses/*; do
    expected+=("$share/doc/vesperon/licenses/$(basename "$licence")")
done
if ! diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . ! -type d | sed 's|^\./||' | sort); then
    fail "the installed files differ from the expected list (< expected, > installed)"
fi

[[ -x $root/usr/bin/vesperon ]] || fail "usr/bin/vesperon is not an executable"

# Each PNG is really a PNG of its folder's size: the width and height of its IHDR chunk.
for size in "${sizes[@]}"; do
    png=$root/$share/icons/hicolor/${size}x${size}/apps/vesperon.png
    [[ -f $png ]] || continue
    read -r -a head <<<"$(od -An -v -tu1 -N24 "$png" | tr -s ' \n' ' ')"
    width=$(((head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19]))
    height=$(((head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23]))
    [[ ${head[1]}${head[2]}${head[3]} == 807871 && $width == "$size" && $height == "$size" ]] ||
        fail "${size}x${size}/apps/vesperon.png is ${width}x${height} (or not a PNG)"
done
grep -q '<svg' "$root/$share/icons/hicolor/scalable/apps/vesperon.svg" || fail "the scalable icon is not an SVG"

# The validators: errors and warnings fail; desktop-file-validate's hints are advice only.
if [[ -f $root/$desktop ]]; then
    report=$(desktop-file-validate "$root/$desktop" 2>&1) || fail "desktop-file-validate: $report"
    if grep -E ': (error|warning):' <<<"$report"; then fail "desktop-file-validate warns"; fi
    key() { sed -n "s/^$1=//p" "$root/$desktop"; }
    [[ $(key Exec) == vesperon && -x $root/usr/bin/$(key Exec) ]] || fail "Exec does not name the installed program"
    [[ $(key Icon) == vesperon ]] || fail "Icon does not name the installed icon"
    [[ $(key Categories) == "Education;Calendar;" ]] || fail "Categories is $(key Categories)"
    [[ -n $(key 'Name\[vi\]') && -n $(key 'Comment\[vi\]') ]] || fail "no Vietnamese Name or Comment"
fi
if [[ -f $root/$metainfo ]]; then
    appstreamcli validate --no-net "$root/$metainfo" || fail "appstreamcli validate"
    grep -q '<launchable type="desktop-id">vesperon.desktop</launchable>' "$root/$metainfo" ||
        fail "the metainfo does not launch vesperon.desktop"
    latest=$(grep -o -m1 '<release version="[^"]*"' "$root/$metainfo" | cut -d'"' -f2)
    [[ $latest == "$version" ]] || fail "the metainfo's latest release is $latest, the program's version is $version"
fi

# The installed copy starts without the build or source folders: still running after two seconds.
status=0
(cd "$root" && QT_QPA_PLATFORM=offscreen timeout 2 "$root/usr/bin/vesperon") || status=$?
[[ $status == 124 ]] || fail "the installed program ended with status $status instead of running"

((failures == 0)) && echo "install-tree: ok"
exit $((failures > 0))
