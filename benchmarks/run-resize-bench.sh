#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs bench_interactive_resize on an X server that this script starts and
# ends itself, by PID, however it exits:
#
#   run-resize-bench.sh [plain|xcompmgr] PROGRAM [BENCHMARK ARGS...]
#
# Xvfb 2560x1600 with openbox (its frame corners resize on a left drag), and
# with `xcompmgr` also xcompmgr as the compositor. The program gets DISPLAY,
# QT_QPA_PLATFORM=xcb and the X server's PID in HX_BENCH_XSERVER_PID.
set -u

kind=${1:-}
shift || true
case "$kind" in plain | xcompmgr) ;; *) echo "usage: $0 plain|xcompmgr PROGRAM [ARGS...]" >&2; exit 2 ;; esac
[ $# -ge 1 ] || { echo "usage: $0 plain|xcompmgr PROGRAM [ARGS...]" >&2; exit 2; }
for binary in Xvfb openbox xdotool xprop; do
    command -v "$binary" >/dev/null 2>&1 || { echo "$0: $binary is missing" >&2; exit 1; }
done
[ "$kind" = plain ] || command -v xcompmgr >/dev/null 2>&1 || { echo "$0: xcompmgr is missing" >&2; exit 1; }

pids=""
tmp=$(mktemp -d "${TMPDIR:-/tmp}/hx-resize-bench.XXXXXX")
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null; done
    for pid in $pids; do wait "$pid" 2>/dev/null; done
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

wait_for() {
    tries=0
    until eval "$1"; do
        tries=$((tries + 1))
        [ $tries -lt 600 ] || { echo "$0: timed out waiting for: $2" >&2; return 1; }
        sleep 0.1
    done
}

: >"$tmp/displayfd"
Xvfb -displayfd 3 -nolisten tcp -screen 0 2560x1600x24 3>"$tmp/displayfd" >"$tmp/Xvfb.log" 2>&1 &
xvfb_pid=$!
pids="$xvfb_pid $pids"
wait_for "[ -s '$tmp/displayfd' ] || ! kill -0 $xvfb_pid 2>/dev/null" "Xvfb to start" && [ -s "$tmp/displayfd" ] \
    || { cat "$tmp/Xvfb.log" >&2; exit 1; }
display=":$(head -n1 "$tmp/displayfd")"

cat >"$tmp/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
  <mouse>
    <context name="BRCorner">
      <mousebind button="Left" action="Drag"><action name="Resize"/></mousebind>
    </context>
  </mouse>
</openbox_config>
XML
DISPLAY=$display openbox --config-file "$tmp/rc.xml" --sm-disable >"$tmp/openbox.log" 2>&1 &
openbox_pid=$!
pids="$openbox_pid $pids"
ready="DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'"
wait_for "$ready || ! kill -0 $openbox_pid 2>/dev/null" "openbox" && eval "$ready" \
    || { cat "$tmp/openbox.log" >&2; exit 1; }

if [ "$kind" = xcompmgr ]; then
    DISPLAY=$display xcompmgr >"$tmp/xcompmgr.log" 2>&1 &
    compmgr_pid=$!
    pids="$compmgr_pid $pids"
    # xcompmgr says nothing when it is ready; it has had half a second and
    # is still running.
    sleep 0.5
    kill -0 "$compmgr_pid" 2>/dev/null || { cat "$tmp/xcompmgr.log" >&2; exit 1; }
fi

DISPLAY=$display QT_QPA_PLATFORM=xcb HX_BENCH_XSERVER_PID=$xvfb_pid "$@"
