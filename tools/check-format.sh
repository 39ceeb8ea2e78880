#!/bin/sh
# SPDX-License-Identifier: MIT
# Checks that every C++ source and header in the repository is formatted as
# .clang-format says. Prints the files that are not and exits 1 if there are
# any, 2 if clang-format is missing. CLANG_FORMAT names another binary.
# With --fix, formats those files in place instead.
set -u
cd "$(dirname "$0")/.." || exit 2
tool=${CLANG_FORMAT:-}
if [ -z "$tool" ]; then
    for candidate in clang-format-14 clang-format; do
        if command -v "$candidate" >/dev/null 2>&1; then
            tool=$candidate
            break
        fi
    done
fi
if [ -z "$tool" ] || ! command -v "$tool" >/dev/null 2>&1; then
    echo "check-format: clang-format not found (Debian package clang-format)" >&2
    exit 2
fi

fix=0
[ "${1:-}" = "--fix" ] && fix=1

bad=0
files=$(git ls-files -- '*.cpp' '*.h')
for f in $files; do
    if [ "$fix" = 1 ]; then
        "$tool" -i --style=file "$f" || bad=1
    elif ! "$tool" --dry-run --Werror --style=file "$f" >/dev/null 2>&1; then
        echo "$f"
        bad=1
    fi
done
if [ "$bad" = 1 ] && [ "$fix" = 0 ]; then
    echo "check-format: the files above differ from .clang-format; tools/check-format.sh --fix formats them" >&2
fi
exit "$bad"
