#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages of both Qt flavours with debhelper
# (dpkg-buildpackage -b) from a copy of the tree, so that the tree itself
# gets no debian/ build files and no packages beside it.
#   tools/debs.sh [OUTDIR]   packages and build logs go to OUTDIR (default build-deb)
#   HX_JOBS=N                 compile jobs (default: every core)
# Needs the Build-Depends of debian/control (dev.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-deb}
mkdir -p "$out"
out=$(cd "$out" && pwd)
src=$out/src
rm -rf "$src" "$out"/*.deb "$out"/*.changes "$out"/*.buildinfo
mkdir -p "$src"
# What git tracks (with uncommitted edits), or the whole tree without its
# build folders when this is not a git checkout.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
        xargs -0 cp --parents -t "$src"
else
    tar --exclude='./build*' --exclude='./.git' -cf - . | tar -xf - -C "$src"
fi
cd "$src"
dpkg-checkbuilddeps
# The two builds one after the other, each with every job.
DEB_BUILD_OPTIONS="parallel=${HX_JOBS:-$(nproc)}" dpkg-buildpackage -b -us -uc >"$out/build.log" 2>&1 || {
    tail -50 "$out/build.log"; echo "dpkg-buildpackage failed, see $out/build.log" >&2; exit 1; }
ls "$out"/*.deb
