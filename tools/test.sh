#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Vesperon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and runs every test, offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVESPERON_WERROR=ON
cmake --build build
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
