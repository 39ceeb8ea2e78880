#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Refreshes the .ts files from the library's sources (lupdate over src/).
# New texts arrive unfinished; translate them (Qt Linguist or an editor),
# then build: the build compiles the .ts files to .qm, it never runs lupdate.
# Texts lupdate no longer finds in src/ stay in the files as "vanished", for
# reference; lrelease leaves them out of the .qm files.
set -euo pipefail
cd "$(dirname "$0")/.."
# Every catalogue here: a new language starts as an empty hxwidgets_LANG.ts
# (copy the English one and translate each text).
lupdate -silent -locations none -recursive src -ts translations/hxwidgets_*.ts
for ts in translations/*.ts; do
    vanished=$(grep -c 'type="vanished"' "$ts" || true)
    unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
    [ "$vanished" = 0 ] || echo "$ts: $vanished texts not found in src/ any more (vanished)"
    [ "$unfinished" = 0 ] || echo "$ts: $unfinished texts to translate"
done
