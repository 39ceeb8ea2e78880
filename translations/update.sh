#!/usr/bin/env bash
# Refreshes the .ts files from the library's sources (lupdate over src/).
# New texts arrive unfinished; translate them (Qt Linguist or an editor),
# then build: the build compiles the .ts files to .qm, it never runs lupdate.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate -silent -locations none -no-obsolete -recursive src \
    -ts translations/hxwidgets_zh_CN.ts translations/hxwidgets_en.ts
