#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One entry point for a fresh Debian 12 machine:
#   ./dev.sh gallery   install what is missing, build, run the gallery
#                      (no display: render every page to PNG and say where)
#   ./dev.sh test      install what is missing, build, run every test through CTest
#   ./dev.sh bench     install what is missing, build in Release, run the benchmarks
#   ./dev.sh screenshots  install what is missing, build, render every gallery
#                      page in the light and the dark theme and without a
#                      theme to docs/screenshots/
# Qt 6 is built when it is installed (the packages below include it), Qt 5
# otherwise. HX_QT=5 or HX_QT=6 picks one; its build folder is then
# build-qt5 or build-qt6 (HX_BUILD_DIR names another).
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-}
case "$mode" in gallery|test|bench|screenshots) ;; *) echo "usage: $0 gallery|test|bench|screenshots" >&2; exit 2 ;; esac

packages=(cmake g++ make pkg-config qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools
          qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-wayland
          libqt6opengl6-dev qt6-base-private-dev qt6-tools-private-dev libxkbcommon-dev designer-qt6
          libbenchmark-dev xvfb xauth fonts-dejavu-core dpkg-dev file doxygen
          libxcb1-dev libxcb-xfixes0-dev openbox xcompmgr xdotool x11-utils xserver-xephyr weston xwayland
          xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
          qtwayland5 imagemagick fonts-noto-cjk xfwm4 dbus-x11 kwin-x11 mutter gnome-shell
          kwin-wayland pipewire-bin libwayland-dev plasma-wayland-protocols
          qhelpgenerator-qt5 qt6-documentation-tools clang-format dbus-daemon at-spi2-core)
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

qt=${HX_QT:-}
case "$qt" in ""|5|6) ;; *) echo "HX_QT must be 5 or 6" >&2; exit 2 ;; esac
suffix=${qt:+-qt$qt}
build=${HX_BUILD_DIR:-build$suffix}
build_type=RelWithDebInfo
extra=(-DHXWIDGETS_QT_MAJOR=$qt)
[ "$mode" = bench ] && build=${HX_BUILD_DIR:-build-release$suffix} && build_type=Release
# HX_SANITIZE=1: the same commands on an AddressSanitizer/UBSan build of its own.
if [ "${HX_SANITIZE:-0}" = 1 ]; then
    build=${HX_BUILD_DIR:-build-asan$suffix}
    extra+=(-DHXWIDGETS_SANITIZE=ON -DHXWIDGETS_BUILD_BENCHMARKS=OFF)
fi
jobs=$(nproc)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=$build_type "${extra[@]}" ${HX_CMAKE_ARGS:-}
cmake --build "$build" -j "$jobs"
built=$(sed -n 's/^HXWIDGETS_BUILT_QT_MAJOR:INTERNAL=//p' "$build/CMakeCache.txt")
echo "built the Qt $built flavour in $build (HX_QT=5 or HX_QT=6 picks one)"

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
    echo "every test passed on the Qt $built flavour ($build)"
    ;;
screenshots)
    # A home folder of its own for every run: Qt's file dialog keeps its
    # sidebar width in its configuration folder, and a width left by an
    # earlier run would change the pictures. The Colour page shows its
    # store's path below the home folder as ~/..., the same in every run.
    for theme in light dark none; do
        rm -rf "docs/screenshots/$theme"
        home=$(mktemp -d)
        env -u XDG_CONFIG_HOME HOME="$home" QT_QPA_PLATFORM=offscreen "$build/examples/gallery/hxgallery" \
            --theme "$theme" --screenshot "docs/screenshots/$theme" | grep -v '^wrote '
        rm -rf "$home"
    done
    # The editor example, as an application on the main window looks.
    QT_QPA_PLATFORM=offscreen "$build/examples/editor/hxeditor" --screenshot docs/screenshots/none/editor.png 2>/dev/null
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
