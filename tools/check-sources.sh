#!/usr/bin/env bash
# Every C++ source carries its licence header and is laid out by .clang-format;
# run by ctest, so a badly formatted or unlicensed file fails the test command.
set -uo pipefail
cd "${1:-$(dirname "$0")/..}"
status=0
mapfile -t files < <(find platform model widgets app tests tools bench -name '*.cpp' -o -name '*.h' | sort)
for f in "${files[@]}"; do
    if ! head -n 2 "$f" | grep -q '^// SPDX-License-Identifier: GPL-3.0-or-later$'; then
        echo "$f: no SPDX licence header"
        status=1
    fi
done
if ! clang-format --dry-run -Werror "${files[@]}"; then
    echo "run clang-format -i on the files above"
    status=1
fi
exit $status
