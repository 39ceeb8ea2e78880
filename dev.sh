#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine:
#   ./dev.sh gallery   install what is missing, build, run the gallery
#                      (no display: render every page to PNG and say where)
#   ./dev.sh test      install what is missing, build, run every test through CTest
#   ./dev.sh bench     install what is missing, build in Release, run the benchmarks
#   ./dev.sh screenshots  install what is missing, build, render every gallery
#                      page in the light and the dark theme and without a
#                      theme to docs/screenshots/
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-}
case "$mode" in gallery|test|bench|screenshots) ;; *) echo "usage: $0 gallery|test|bench|screenshots" >&2; exit 2 ;; esac

packages=(cmake g++ make pkg-config qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools
          libbenchmark-dev xvfb xauth fonts-dejavu-core dpkg-dev file doxygen
          libxcb1-dev libxcb-xfixes0-dev openbox xcompmgr xdotool x11-utils xserver-xephyr weston
          qtwayland5 imagemagick fonts-noto-cjk)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build=${HX_BUILD_DIR:-build}
build_type=RelWithDebInfo
extra=()
[ "$mode" = bench ] && build=${HX_BUILD_DIR:-build-release} && build_type=Release
# HX_SANITIZE=1: the same commands on an AddressSanitizer/UBSan build of its own.
if [ "${HX_SANITIZE:-0}" = 1 ]; then
    build=${HX_BUILD_DIR:-build-asan}
    extra+=(-DHXWIDGETS_SANITIZE=ON -DHXWIDGETS_BUILD_BENCHMARKS=OFF)
fi
jobs=$(nproc)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=$build_type "${extra[@]}" ${HX_CMAKE_ARGS:-}
cmake --build "$build" -j "$jobs"

case "$mode" in
gallery)
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        exec "$build/examples/gallery/hxgallery"
    fi
    echo "no display: rendering the gallery's pages offscreen"
    QT_QPA_PLATFORM=offscreen "$build/examples/gallery/hxgallery" --screenshot "$build/screenshots"
    echo "the gallery's pictures are in $(cd "$build/screenshots" && pwd)"
    ;;
test)
    ctest --test-dir "$build" --output-on-failure -j "$jobs"
    ;;
screenshots)
    # A configuration folder of its own for every run: Qt's file dialog
    # keeps its sidebar width there, and a width left by an earlier run
    # would change the pictures.
    for theme in light dark none; do
        rm -rf "docs/screenshots/$theme"
        config=$(mktemp -d)
        XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=offscreen "$build/examples/gallery/hxgallery" --theme "$theme" \
            --screenshot "docs/screenshots/$theme" | grep -v '^wrote '
        rm -rf "$config"
    done
    # A few windows under each translation, for README's translations section.
    for language in zh_CN en; do
        rm -rf "docs/screenshots/$language"
        tmp=$(mktemp -d)
        QT_QPA_PLATFORM=offscreen "$build/examples/gallery/hxgallery" --language "$language" \
            --screenshot "$tmp" >/dev/null 2>&1
        mkdir -p "docs/screenshots/$language"
        for shot in frame-shadow-dialog messagebox-details colordialog filedialog-frameless-save; do
            cp "$tmp/$shot.png" "docs/screenshots/$language/"
        done
        rm -rf "$tmp"
    done
    # README's table of pages, between its two screenshot markers.
    table=$(while read -r id title; do
        echo "| $title | ![$title, light](docs/screenshots/light/$id.png) | ![$title, dark](docs/screenshots/dark/$id.png) | ![$title, no theme](docs/screenshots/none/$id.png) |"
    done < docs/screenshots/light/pages.txt)
    awk -v table="$table" '
        /<!-- screenshots -->/ { print; print "| page | light | dark | no theme |"; print "|---|---|---|---|"; print table; skip = 1; next }
        /<!-- \/screenshots -->/ { skip = 0 }
        !skip { print }' README.md > README.md.new && mv README.md.new README.md
    echo "README's screenshot table lists $(wc -l < docs/screenshots/light/pages.txt) pages"
    ;;
bench)
    for b in "$build"/benchmarks/bench_*; do
        [ -f "$b" ] && [ -x "$b" ] || continue
        QT_QPA_PLATFORM=offscreen "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
    done
    ;;
esac
