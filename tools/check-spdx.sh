#!/bin/sh
# SPDX-License-Identifier: MIT
# Checks that every source, header, script and CMake file in the repository
# names its licence in an SPDX line among its first three lines. Prints the
# files that do not and exits 1 if there are any.
set -u
cd "$(dirname "$0")/.." || exit 2
bad=0
for f in $(git ls-files -- '*.cpp' '*.h' '*.h.in' 'CMakeLists.txt' '*/CMakeLists.txt' '*.cmake' '*.cmake.in' \
                            '*.sh' '*.py' '*.pc.in' '*.pri.in' '*.pro' 'docs/Doxyfile.in' .ci/run debian/rules); do
    if ! head -n 3 "$f" | grep -q 'SPDX-License-Identifier: MIT'; then
        echo "$f"
        bad=1
    fi
done
[ "$bad" = 0 ] || echo "check-spdx: the files above lack an SPDX-License-Identifier line at their top" >&2
exit "$bad"
