#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Vesperon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target vesperon
exec ./build/vesperon
