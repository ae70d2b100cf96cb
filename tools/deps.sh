#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Vesperon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and testing the program needs on Debian 12, when it is missing;
# poppler-utils reads back the PDF the printing test makes.
set -euo pipefail
# desktop-file-utils and appstream: the validators the installed-tree test runs;
# clang-format: the layout check of every source file
packages=(cmake ninja-build g++ qt6-base-dev desktop-file-utils appstream poppler-utils clang-format)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
fi
