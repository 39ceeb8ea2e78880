#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer binaries with clang (ASan + UBSan) and runs each one
# for a bounded time on a scratch copy of its corpus.
#   fuzz/run.sh [seconds per target, default 60] [target ...]
# New inputs that raise coverage are left in build-fuzz/corpus/<target>;
# merge them into fuzz/corpus/<target> with -merge=1 when worth keeping.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true

for p in clang-14 libclang-rt-14-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="${missing:-} $p"
done
if [ -n "${missing:-}" ]; then
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
fi

build=build-fuzz
CXX=clang++-14 cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHXWIDGETS_FUZZ=ON \
    -DHXWIDGETS_SANITIZE=ON -DBUILD_TESTING=OFF -DHXWIDGETS_BUILD_EXAMPLES=OFF \
    -DHXWIDGETS_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for f in "$build"/fuzz/fuzz_*; do [ -f "$f" ] && [ -x "$f" ] && targets+=("$(basename "$f" | sed 's/^fuzz_//')"); done
fi
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/cmake/lsan.supp:print_suppressions=0
status=0
for t in "${targets[@]}"; do
    work="$build/corpus/$t"
    rm -rf "$work"; mkdir -p "$work"
    cp fuzz/corpus/"$t"/* "$work"/ 2>/dev/null || true
    echo "== fuzzing $t for ${seconds}s ($(ls "$work" | wc -l) corpus files)"
    if ! (cd "$build" && ./fuzz/fuzz_"$t" "corpus/$t" -max_total_time="$seconds" -max_len=4096 \
            -print_final_stats=1 2>"fuzz_$t.log"); then
        echo "fuzz_$t FAILED:"; tail -40 "$build/fuzz_$t.log"; status=1
    else
        grep -E 'stat::number_of_executed_units|Done [0-9]+ runs' "$build/fuzz_$t.log" | tail -2
        echo "corpus now $(ls "$work" | wc -l) files"
    fi
done
exit $status
