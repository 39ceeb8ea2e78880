#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs one test program on a real display server that this script starts and
# ends itself:
#
#   run-on-server.sh x11     PROGRAM [ARGS...]   Xvfb 1280x1024 with openbox
#   run-on-server.sh screens PROGRAM [ARGS...]   Xephyr with two screens (1280x1024
#                                                and 1920x1200, one Xinerama
#                                                desktop) inside Xvfb, with openbox
#   run-on-server.sh screens-randr PROGRAM [ARGS...]
#                                                Xorg with the dummy driver, its
#                                                one output split into two RandR
#                                                monitors of those sizes, with
#                                                openbox (Xorg needs root here)
#   run-on-server.sh wayland PROGRAM [ARGS...]   weston (x11 backend, pixman) inside
#                                                Xvfb; the program is a Wayland client
#   run-on-server.sh xwayland PROGRAM [ARGS...]  the same weston with Xwayland; the
#                                                program is an X11 client of Xwayland,
#                                                managed by weston's window manager
#   run-on-server.sh xwayland-screens PROGRAM [ARGS...]
#                                                the same with two outputs, 1280x1024
#                                                and 1920x1200 side by side
#   run-on-server.sh xfwm4 PROGRAM [ARGS...]     Xvfb 1280x1024 with xfwm4, a window
#                                                manager that is its own compositor
#   run-on-server.sh xfwm4-nocomp PROGRAM [ARGS...]
#                                                the same with xfwm4's compositor off
#   run-on-server.sh kwin-x11 PROGRAM [ARGS...]  Xvfb 1280x1024 with KWin (kwin_x11) and
#                                                its shortcut daemon (kglobalaccel5)
#   run-on-server.sh mutter-x11 PROGRAM [ARGS...]
#                                                Xvfb 1280x1024 with mutter (--x11)
#   run-on-server.sh gnome-x11 PROGRAM [ARGS...] Xvfb 1280x1024 with GNOME Shell (--x11),
#                                                its overview left
#   run-on-server.sh gnome-wayland PROGRAM [ARGS...]
#                                                GNOME Shell as a headless Wayland
#                                                compositor (1280x1024)
#   run-on-server.sh kwin-wayland PROGRAM [ARGS...]
#                                                KWin as a Wayland compositor on a
#                                                virtual output (1280x1024)
#   run-on-server.sh kwin-xwayland PROGRAM [ARGS...]
#                                                the same with Xwayland; the program
#                                                is an X11 client of it, managed by
#                                                KWin's X window manager
#
# The program gets QT_QPA_PLATFORM (xcb or wayland) and DISPLAY or
# WAYLAND_DISPLAY. Where the window manager has a key that toggles
# maximised, HX_DESKTOP_MAXIMISE_KEY names it as xdotool spells it. Where the
# window manager is the compositor, HX_DESKTOP_COMPOSITOR names a command
# that turns its compositing on or off (its one argument: on or off). For the runs under weston HX_DESKTOP_X11_DISPLAY names the
# Xvfb display that shows weston's outputs: xdotool drives the pointer there
# and screenshots of it are the compositor's own picture; under the xwayland
# kinds HX_DESKTOP_COMPOSITOR_PLACES says that weston's window manager puts
# new windows where it likes, not where they ask to be. When a binary is
# missing, the program still runs, on the offscreen platform and with
# HX_DESKTOP_MISSING naming what is missing, so that its tests skip. The
# Wayland sessions of GNOME Shell and KWin show their output on no X display:
# HX_DESKTOP_INPUT names the program that drives and reads them there
# (hx_desktop_input, whose build names it in HX_DESKTOP_INPUT_HELPER).
# HX_DESKTOP_KIND names the kind.
#
# Every process is started here, by this shell, remembered by its PID and
# ended by that PID when the script exits or is sent TERM, INT or HUP; a KILL
# (ctest's, at a test's timeout) ends it with every process that descends
# from it, and nothing started here is left to init.
set -u

kind=${1:-}
shift || true
[ $# -ge 1 ] || { echo "usage: $0 x11|screens|screens-randr|wayland|xwayland|xwayland-screens|xfwm4|xfwm4-nocomp|kwin-x11|mutter-x11|gnome-x11|gnome-wayland|kwin-wayland|kwin-xwayland PROGRAM [ARGS...]" >&2; exit 2; }

pids=""
tmp=$(mktemp -d "${TMPDIR:-/tmp}/hx-desktop.XXXXXX")
# Ends one process by its PID, and waits until it is gone: a process still
# there ten seconds after its TERM (GNOME Shell hung on its way out once,
# its buses ended at the same time) gets a KILL.
end_process() {
    kill "$1" 2>/dev/null || return 0
    tries=0
    while [ -e "/proc/$1" ] && ! grep -q '^[0-9]* (.*) Z' "/proc/$1/stat" 2>/dev/null; do
        tries=$((tries + 1))
        [ $tries -lt 100 ] || { kill -9 "$1" 2>/dev/null; break; }
        sleep 0.1
    done
    wait "$1" 2>/dev/null
}
# The processes end one by one, the last started first: a desktop goes
# before the buses it talks to. A second signal (Ctrl+C pressed again) does
# not cut that short: it left GNOME Shell, PipeWire and both buses behind.
cleanup() {
    trap '' INT TERM HUP
    for pid in $pids; do end_process "$pid"; done
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

missing=""
# xfwm4 reads its settings through xfconf's daemon, which is no command.
xfconfd=""
for candidate in /usr/lib/*/xfce4/xfconf/xfconfd /usr/lib/xfce4/xfconf/xfconfd; do
    [ -x "$candidate" ] && xfconfd=$candidate
done
need() {
    for binary in "$@"; do
        command -v "$binary" >/dev/null 2>&1 || missing="$missing $binary"
    done
}
case "$kind" in
x11) need Xvfb openbox xdotool xwininfo xprop ;;
screens) need Xvfb Xephyr openbox xdotool xwininfo xprop ;;
screens-randr)
    need Xorg xrandr openbox xdotool xwininfo xprop
    [ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ] || missing="$missing xserver-xorg-video-dummy"
    # Xorg runs as root only; as anyone else it is left out, as if missing.
    [ "$(id -u)" -eq 0 ] || missing="$missing root"
    ;;
wayland) need Xvfb weston xdotool import ;;
xwayland | xwayland-screens) need Xvfb weston Xwayland xdotool xwininfo xprop import ;;
xfwm4 | xfwm4-nocomp)
    need Xvfb xfwm4 xfconf-query dbus-daemon xmessage xdotool xwininfo xprop
    [ -n "$xfconfd" ] || missing="$missing xfconfd"
    ;;
kwin-x11) need Xvfb kwin_x11 kglobalaccel5 dbus-daemon dbus-send xmessage xdotool xwininfo xprop ;;
mutter-x11) need Xvfb mutter dbus-daemon xmessage xdotool xwininfo xprop ;;
gnome-x11) need Xvfb gnome-shell dbus-daemon gdbus xmessage xdotool xwininfo xprop ;;
kwin-wayland)
    need kwin_wayland dbus-daemon dbus-send
    [ -x "${HX_DESKTOP_INPUT_HELPER:-}" ] || missing="$missing hx_desktop_input"
    ;;
kwin-xwayland)
    need kwin_wayland Xwayland dbus-daemon dbus-send pgrep xwininfo xprop
    [ -x "${HX_DESKTOP_INPUT_HELPER:-}" ] || missing="$missing hx_desktop_input"
    ;;
gnome-wayland)
    need gnome-shell pipewire dbus-daemon gdbus
    [ -x "${HX_DESKTOP_INPUT_HELPER:-}" ] || missing="$missing hx_desktop_input"
    ;;
*) echo "$0: unknown server kind '$kind'" >&2; exit 2 ;;
esac
# Runs the program offscreen with HX_DESKTOP_MISSING naming what is missing,
# so that its tests skip, and exits with its status.
skip_missing() {
    echo "missing:$missing; the tests skip" >&2
    HX_DESKTOP_MISSING="${missing# }" QT_QPA_PLATFORM=offscreen "$@"
    exit $?
}
[ -z "$missing" ] || skip_missing "$@"

# Polls a condition for up to a minute (a loaded two-core machine is slow
# to start a server), instead of sleeping a fixed time.
wait_for() {
    tries=0
    until eval "$1"; do
        tries=$((tries + 1))
        [ $tries -lt 600 ] || { echo "$0: timed out waiting for: $2" >&2; return 1; }
        sleep 0.1
    done
}

# Starts an X server that picks a free display number itself and writes it
# to a file once it accepts clients; sets $display to its name, or fails
# when the server ends or does not start within the minute. (Not run in
# a command substitution: the PID must reach this shell's list.)
start_x() {
    server=$1
    shift
    out="$tmp/displayfd.$server"
    : >"$out"
    "$server" -displayfd 3 -nolisten tcp "$@" 3>"$out" >"$tmp/$server.log" 2>&1 &
    server_pid=$!
    pids="$! $pids"
    wait_for "[ -s '$out' ] || ! kill -0 $! 2>/dev/null" "$server to start" && [ -s "$out" ] \
        || { cat "$tmp/$server.log" >&2; return 1; }
    display=":$(head -n1 "$out")"
}

# openbox with the library-free defaults plus Super+Up to toggle maximised,
# the key a desktop user would press; ready once it owns the EWMH check window.
start_openbox() {
    cat >"$tmp/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
  <keyboard>
    <keybind key="W-Up"><action name="ToggleMaximize"/></keybind>
  </keyboard>
  <mouse><context name="Frame"></context></mouse>
</openbox_config>
XML
    DISPLAY=$1 openbox --config-file "$tmp/rc.xml" --sm-disable >"$tmp/openbox.log" 2>&1 &
    openbox_pid=$!
    pids="$! $pids"
    # Ready, or gone: an openbox that could not reach the server ends at once.
    ready="DISPLAY=$1 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'"
    wait_for "$ready || ! kill -0 $openbox_pid 2>/dev/null" "openbox" && eval "$ready" \
        || { cat "$tmp/openbox.log" >&2; return 1; }
    export HX_DESKTOP_MAXIMISE_KEY=super+Up
}

# Xvfb ($@ its arguments) with openbox on it, started again, up to three
# times, where openbox could not reach the new server: seen once on a
# loaded machine running many X servers at a time.
start_xvfb_openbox() {
    for attempt in 1 2 3; do
        start_x Xvfb "$@" || return 1
        start_openbox "$display" && return 0
        echo "$0: openbox did not come up on $display (attempt $attempt); Xvfb said:" >&2
        cat "$tmp/Xvfb.log" >&2
        kill "$server_pid" "$openbox_pid" 2>/dev/null
        wait "$server_pid" "$openbox_pid" 2>/dev/null
    done
    return 1
}

# xfwm4 on the X server $1 with its compositor on or off ($2), as an Xfce
# session runs it, with its own defaults: Alt+F10 toggles maximised. It reads
# and writes its settings through xfconf's daemon on a session bus; both are
# started here, the bus without service activation so that nothing starts
# behind this script's back, and all three see a home and configuration
# folders of their own under $tmp, never the user's. Ready once xfwm4 owns
# the EWMH check window.
start_xfwm4() {
    mkdir -p "$tmp/home" "$tmp/config" "$tmp/cache" "$tmp/data"
    start_bus session || exit 1
    bus=$bus_address
    # Run in a subshell that then becomes the program, so that $! is its PID.
    # Without the accessibility bridge GTK asks the bus for no service.
    session() {
        export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache" \
            XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp" NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory \
            DBUS_SESSION_BUS_ADDRESS="$bus" \
            DISPLAY="$1"
    }
    (session "$1" && exec "$xfconfd") >"$tmp/xfconfd.log" 2>&1 &
    pids="$! $pids"
    wait_for "(session '$1' && xfconf-query -l) >/dev/null 2>&1" "xfconfd" || { cat "$tmp/xfconfd.log" >&2; exit 1; }
    (session "$1" && exec xfwm4 --compositor="$2" --vblank=off) >"$tmp/xfwm4.log" 2>&1 &
    pids="$! $pids"
    wait_for "DISPLAY=$1 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'" "xfwm4" \
        || { cat "$tmp/xfwm4.log" >&2; exit 1; }
    # xfwm4 names itself before it takes new windows as such: a window mapped
    # in between is adopted without the focus, and keeps without it. Ready
    # once it has focused a window of this script's (xmessage), which then
    # goes; a probe still unfocused after three seconds is replaced by a new
    # one, for up to a minute.
    ready="[ -n \"\$(DISPLAY=$1 xdotool search --name '^hx-ready\$' 2>/dev/null)\" ] && DISPLAY=$1 xdotool search --name '^hx-ready\$' | grep -qx \"\$(DISPLAY=$1 xdotool getactivewindow 2>/dev/null)\""
    focused=
    probes=0
    while [ -z "$focused" ] && [ $probes -lt 20 ]; do
        probes=$((probes + 1))
        DISPLAY=$1 xmessage -title hx-ready -timeout 60 ready >/dev/null 2>&1 &
        probe=$!
        pids="$probe $pids"
        polls=0
        while [ $polls -lt 30 ]; do
            if eval "$ready"; then
                focused=yes
                break
            fi
            polls=$((polls + 1))
            sleep 0.1
        done
        kill "$probe" 2>/dev/null
        wait "$probe" 2>/dev/null
        pids=${pids#"$probe "}
        wait_for "! DISPLAY=$1 xdotool search --name '^hx-ready\$' >/dev/null 2>&1" "xmessage to go"
    done
    [ -n "$focused" ] || {
        echo "$0: timed out waiting for: xfwm4 to focus a new window ($probes probes)" >&2
        cat "$tmp/xfwm4.log" >&2
        exit 1
    }
    # The setting a user changes in Xfce's tweaks dialog; xfwm4 follows it
    # at once.
    cat >"$tmp/compositor" <<SCRIPT
#!/bin/sh
case "\$1" in on) value=true ;; off) value=false ;; *) echo "usage: \$0 on|off" >&2; exit 2 ;; esac
HOME='$tmp/home' XDG_CONFIG_HOME='$tmp/config' DBUS_SESSION_BUS_ADDRESS='$bus' \\
    exec xfconf-query -c xfwm4 -p /general/use_compositing -s "\$value"
SCRIPT
    chmod +x "$tmp/compositor"
    export HX_DESKTOP_MAXIMISE_KEY=alt+F10
    [ "$2" = off ] || export HX_DESKTOP_COMPOSITOR="$tmp/compositor"
}

# weston inside the X server $1, with one output window there per size in the
# comma-separated list $2, laid out side by side from (0, 0) as weston lays out
# its outputs, so that a place on that X server is the same place on weston.
# With --xwayland weston also runs Xwayland, and $xwayland names its display.
# Sets $outer, $socket and XDG_RUNTIME_DIR. Its desktop keys take Super, as
# a user's would: Super+Shift+M toggles the focused window maximised.
start_weston() {
    outer=$1
    sizes=$2
    xwayland_option=${3:-}
    export XDG_RUNTIME_DIR="$tmp/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    cat >"$tmp/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff000000
locking=false
animation=none
startup-animation=none
close-animation=none
focus-animation=none
binding-modifier=super
INI
    count=0
    old_ifs=$IFS
    IFS=,
    for size in $sizes; do
        count=$((count + 1))
        printf '[output]\nname=X%s\nmode=%s\n' "$count" "$size" >>"$tmp/weston.ini"
    done
    IFS=$old_ifs
    first=${sizes%%,*}
    socket=hx-wayland-$$
    DISPLAY=$outer weston --backend=x11-backend.so --use-pixman --output-count="$count" $xwayland_option --socket="$socket" --config="$tmp/weston.ini" \
        >"$tmp/weston.log" 2>&1 &
    pids="$! $pids"
    wait_for "[ -S '$XDG_RUNTIME_DIR/$socket' ]" "weston" || { cat "$tmp/weston.log" >&2; exit 1; }
    # With no window manager on the outer server the output windows all open
    # at (0, 0): put each beside the one before.
    x=0
    count=0
    IFS=,
    for size in $sizes; do
        IFS=$old_ifs
        count=$((count + 1))
        window=$(DISPLAY=$outer xwininfo -root -tree | sed -n "s/^ *\(0x[0-9a-f]*\) \"[^\"]* - X$count\".*/\1/p")
        if [ -n "$window" ] && [ "$x" -gt 0 ]; then
            DISPLAY=$outer xdotool windowmove "$window" "$x" 0
        fi
        x=$((x + ${size%x*}))
        IFS=,
    done
    IFS=$old_ifs
    # weston follows the X pointer from the moment it enters an output
    # window; Xvfb starts with the pointer inside, so it leaves and comes back.
    # The outer server is larger than the outputs: its far corner is outside.
    corner=$(DISPLAY=$outer xdotool getdisplaygeometry)
    DISPLAY=$outer xdotool mousemove $((${corner% *} - 1)) $((${corner#* } - 1)) sleep 0.2 \
        mousemove $((${first%x*} / 2)) $((${first#*x} / 2))
    if [ -n "$xwayland_option" ]; then
        wait_for "grep -q 'xserver listening on display' '$tmp/weston.log'" "Xwayland's display" \
            || { cat "$tmp/weston.log" >&2; exit 1; }
        xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$tmp/weston.log" | head -n1)
        # Xwayland starts at its first client; ready once weston's window
        # manager runs on it.
        wait_for "DISPLAY=$xwayland xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'" \
            "weston's X window manager" || { cat "$tmp/weston.log" >&2; exit 1; }
    fi
}

# A desktop session's own folders and buses: a home, configuration, cache,
# data and runtime folders under $tmp, never the user's, and a session bus
# without service activation, so that nothing starts behind this script's
# back. With "system" as $1 also an empty system bus, where GNOME Shell looks
# for its login manager and gives up without one. Sets $session_bus and
# $system_bus.
start_desktop_buses() {
    mkdir -p "$tmp/home" "$tmp/config" "$tmp/cache" "$tmp/data"
    mkdir -m 700 "$tmp/session"
    start_bus session || exit 1
    session_bus=$bus_address
    system_bus=""
    if [ "${1:-}" = system ]; then
        start_bus system || exit 1
        system_bus=$bus_address
    fi
}
# One bus of the type $1; sets $bus_address. Started by this shell itself,
# never in a command substitution, whose subshell would leave the bus to
# init: ctest, ending a run on its timeout, kills the script and what
# descends from it, and a bus that does not would stay behind.
start_bus() {
    cat >"$tmp/bus-$1.conf" <<BUS
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>$1</type>
  <listen>unix:dir=$tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
BUS
    : >"$tmp/bus-$1.address"
    dbus-daemon --config-file="$tmp/bus-$1.conf" --nofork --nopidfile --print-address=3 \
        3>"$tmp/bus-$1.address" >"$tmp/dbus-$1.log" 2>&1 &
    bus_pid=$!
    pids="$! $pids"
    wait_for "[ -s '$tmp/bus-$1.address' ] || ! kill -0 $bus_pid 2>/dev/null" "the $1 bus" \
        && [ -s "$tmp/bus-$1.address" ] || { cat "$tmp/dbus-$1.log" >&2; return 1; }
    bus_address=$(head -n1 "$tmp/bus-$1.address")
}
# The environment of the desktop's own processes on the X display $1 (none
# for a Wayland session, "-"): the session's folders and buses, software GL
# as Qt and GLib pick it, and none of the settings the test program's run
# gets (the sanitizer's, a Qt platform or plugin path, say). It becomes the
# command: run it in a subshell, whose PID is then the command's.
desktop() {
    desktop_display=$1
    shift
    [ "$desktop_display" != - ] || { unset DISPLAY; desktop_display=""; }
    exec env -u QT_XCB_GL_INTEGRATION -u QT_WAYLAND_CLIENT_BUFFER_INTEGRATION -u QT_SCALE_FACTOR -u QT_QPA_PLATFORM \
        -u QT_PLUGIN_PATH -u QT_LOGGING_RULES -u LD_PRELOAD -u ASAN_OPTIONS -u LSAN_OPTIONS -u UBSAN_OPTIONS \
        -u WAYLAND_DISPLAY \
        HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache" XDG_DATA_HOME="$tmp/data" \
        XDG_RUNTIME_DIR="$tmp/session" NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory \
        DBUS_SESSION_BUS_ADDRESS="$session_bus" ${system_bus:+DBUS_SYSTEM_BUS_ADDRESS="$system_bus"} \
        ${desktop_display:+DISPLAY="$desktop_display"} "$@"
}
# Waits until the window manager on $1 names itself $2 on its EWMH check
# window, then until it focuses a new window (xmessage, which then goes): a
# window manager may name itself before it takes new windows as such.
wait_for_window_manager() {
    check="DISPLAY=$1 xprop -id \"\$(DISPLAY=$1 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')\" _NET_WM_NAME 2>/dev/null | grep -q '= \"$2\"'"
    wait_for "$check" "$2 to name itself" || return 1
    DISPLAY=$1 xmessage -title hx-wm-ready -timeout 60 ready >/dev/null 2>&1 &
    probe=$!
    ready="[ -n \"\$(DISPLAY=$1 xdotool search --name '^hx-wm-ready\$' 2>/dev/null)\" ] && DISPLAY=$1 xdotool search --name '^hx-wm-ready\$' | grep -qx \"\$(DISPLAY=$1 xdotool getactivewindow 2>/dev/null)\""
    wait_for "$ready" "$2 to focus a new window"
    result=$?
    kill "$probe"
    wait "$probe" 2>/dev/null
    [ $result -eq 0 ] && wait_for "! DISPLAY=$1 xdotool search --name '^hx-wm-ready\$' >/dev/null 2>&1" "xmessage to go"
}

# KWin as a Plasma X11 session runs it, with software GL (llvmpipe), on the
# X server $1. Its desktop keys are kglobalaccel's, which runs here too, but
# no key is named: now and then (in 1 of 3 to 1 of 8 runs) the window
# manager let its Meta+PgUp (maximise) through to the application, when a
# window of the program had just gone and another come in its place, and
# took the same key pressed again.
start_kwin_x11() {
    start_desktop_buses
    (desktop "$1" QT_QPA_PLATFORM=xcb kglobalaccel5) >"$tmp/kglobalaccel.log" 2>&1 &
    pids="$! $pids"
    wait_for "(desktop '$1' dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner string:org.kde.kglobalaccel) 2>/dev/null | grep -q 'boolean true'" \
        "kglobalaccel" || { cat "$tmp/kglobalaccel.log" >&2; exit 1; }
    (desktop "$1" QT_QPA_PLATFORM=xcb kwin_x11 --replace) >"$tmp/kwin.log" 2>&1 &
    pids="$! $pids"
    wait_for_window_manager "$1" KWin || { cat "$tmp/kwin.log" >&2; exit 1; }
}

# GNOME Shell on the X display $1 (none, "-", for its Wayland session) once
# it is done starting up and has left the overview it opens then, where no
# window takes the focus: left through the Shell's own JavaScript interface
# (--unsafe-mode), as the Super key would, it is back in its normal mode (1)
# with no modal grab. Sets $shell, the command that hands it a script.
wait_for_gnome_shell() {
    shell="desktop '$1' gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell --method org.gnome.Shell.Eval"
    wait_for "($shell 'Main.layoutManager._startingUp') 2>/dev/null | grep -q \"(true, 'false')\"" \
        "GNOME Shell to start up" || { cat "$tmp/gnome-shell.log" >&2; exit 1; }
    wait_for "($shell 'Main.overview.hide(); [Main.actionMode, Main.modalCount, Main.overview.visible].join()') 2>/dev/null | grep -q \"'\\\"1,0,false\\\"'\"" \
        "GNOME Shell to leave its overview" || { cat "$tmp/gnome-shell.log" >&2; exit 1; }
}

# mutter, or GNOME Shell ($2 = gnome-shell), as the window manager and
# compositor of an X11 session on the X server $1, with its default keys.
# Its Alt+F10 (toggle maximised) is not named, for the reason given for
# KWin's key: measured the same here. GNOME Shell opens its overview at the
# start, which is left (wait_for_gnome_shell).
start_mutter_x11() {
    if [ "$2" = gnome-shell ]; then start_desktop_buses system; else start_desktop_buses; fi
    if [ "$2" = gnome-shell ]; then
        (desktop "$1" gnome-shell --x11 --replace --sm-disable --unsafe-mode) >"$tmp/gnome-shell.log" 2>&1 &
        pids="$! $pids"
        wait_for_gnome_shell "$1"
        wait_for_window_manager "$1" "GNOME Shell" || { cat "$tmp/gnome-shell.log" >&2; exit 1; }
    else
        (desktop "$1" mutter --x11 --replace --sm-disable) >"$tmp/mutter.log" 2>&1 &
        pids="$! $pids"
        wait_for_window_manager "$1" Mutter || { cat "$tmp/mutter.log" >&2; exit 1; }
    fi
}

# The desktop's own input and picture where no X display shows its output
# (hx_desktop_input, which the build names in HX_DESKTOP_INPUT_HELPER), run
# in the session's environment for the output size $1 on the desktop $2,
# its temporary files under $tmp, so that they go with it; ready once it
# answers on the session bus.
start_input_helper() {
    (desktop - WAYLAND_DISPLAY="$socket" TMPDIR="$tmp" "$HX_DESKTOP_INPUT_HELPER" serve "$2" "$1") >"$tmp/input.log" 2>&1 &
    input_pid=$!
    pids="$! $pids"
    wait_for "(desktop - '$HX_DESKTOP_INPUT_HELPER' ping) >/dev/null 2>&1 || ! kill -0 $input_pid 2>/dev/null" \
        "the input helper" && (desktop - "$HX_DESKTOP_INPUT_HELPER" ping) >/dev/null 2>&1 \
        || { cat "$tmp/input.log" >&2; return 1; }
}

# GNOME Shell as the compositor of a Wayland session of its own, headless,
# with one virtual monitor of the size $1 and without Xwayland; left its
# overview as on X11 (start_mutter_x11). Its pointer is mutter's remote
# desktop, whose absolute motion needs a screen cast stream, which PipeWire
# carries: a PipeWire daemon runs in the session too. Its Alt+F10, which
# lets the key through now and then on X11 (start_mutter_x11), toggled
# maximised every time here, and is named. Sets $socket.
start_gnome_wayland() {
    start_desktop_buses system
    (desktop - pipewire) >"$tmp/pipewire.log" 2>&1 &
    pipewire_pid=$!
    pids="$! $pids"
    wait_for "[ -S '$tmp/session/pipewire-0' ] || ! kill -0 $pipewire_pid 2>/dev/null" "PipeWire" \
        && [ -S "$tmp/session/pipewire-0" ] || { cat "$tmp/pipewire.log" >&2; exit 1; }
    socket=hx-wayland-$$
    (desktop - gnome-shell --headless --wayland --no-x11 --virtual-monitor "$1" --wayland-display "$socket" \
        --unsafe-mode --sm-disable) >"$tmp/gnome-shell.log" 2>&1 &
    pids="$! $pids"
    wait_for_gnome_shell -
    # Super pressed and let go alone opens the overview; the tests hold it
    # to move windows (as under weston), where it must do nothing else. The
    # settings live in the Shell's memory, and are set through it.
    wait_for "($shell \"new imports.gi.Gio.Settings({schema_id: 'org.gnome.mutter'}).set_string('overlay-key', ''); new imports.gi.Gio.Settings({schema_id: 'org.gnome.mutter'}).get_string('overlay-key')\") 2>/dev/null | grep -q \"(true, '\\\"\\\"')\"" \
        "GNOME Shell to take Super as a modifier alone" || { cat "$tmp/gnome-shell.log" >&2; exit 1; }
    start_input_helper "$1" gnome || { cat "$tmp/gnome-shell.log" >&2; exit 1; }
    # Windows are maximised to, and kept in, the output less the Shell's top
    # bar, which a Wayland client is not told of.
    work_area=$($shell 'const r = Main.layoutManager.getWorkAreaForMonitor(0); [r.x, r.y, r.width, r.height].join()' \
        | sed -n "s/^(true, '\"\([0-9,]*\)\"')\$/\1/p")
    [ -n "$work_area" ] || { echo "$0: GNOME Shell named no work area" >&2; exit 1; }
}

# KWin as the compositor of a Wayland session of its own, on a virtual
# output of the size $1, with its lock screen, global shortcuts and
# activities off. Its fake-input protocol (the tests' pointer) and its
# screenshot interface are open to any client only with the permission
# checks off. The installed kwin_wayland carries a file capability that a
# container may refuse to run ("Operation not permitted"); a plain copy of
# it runs. With --xwayland as $2 KWin starts Xwayland too, and $xwayland
# names its display once KWin's X window manager runs there. Sets $socket.
start_kwin_wayland() {
    start_desktop_buses
    cp "$(command -v kwin_wayland)" "$tmp/kwin_wayland" || exit 1
    socket=hx-wayland-$$
    (desktop - KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 "$tmp/kwin_wayland" \
        --virtual --width "${1%x*}" --height "${1#*x}" --socket "$socket" --no-lockscreen --no-global-shortcuts \
        --no-kactivities ${2:-}) >"$tmp/kwin.log" 2>&1 &
    kwin_pid=$!
    pids="$! $pids"
    wait_for "([ -S '$tmp/session/$socket' ] && desktop - dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner string:org.kde.KWin) 2>/dev/null | grep -q 'boolean true' || ! kill -0 $kwin_pid 2>/dev/null" \
        "KWin" && kill -0 $kwin_pid 2>/dev/null || { cat "$tmp/kwin.log" >&2; exit 1; }
    start_input_helper "$1" kwin || { cat "$tmp/kwin.log" >&2; exit 1; }
    [ "${2:-}" = --xwayland ] || return 0
    # KWin picks Xwayland's display itself and names it on its command line.
    wait_for "pgrep -P $kwin_pid -x Xwayland >/dev/null" "KWin to start Xwayland" || { cat "$tmp/kwin.log" >&2; exit 1; }
    xwayland=$(tr '\0' '\n' <"/proc/$(pgrep -P $kwin_pid -x Xwayland)/cmdline" | grep -m1 '^:[0-9]*$')
    wait_for "DISPLAY=$xwayland xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'" \
        "KWin's X window manager" || { cat "$tmp/kwin.log" >&2; exit 1; }
}

# Runs the program: env's arguments ($@, the environment's changes, then the
# program and its own), in the background and waited for, since a shell
# runs no trap while a command of its own runs in the foreground: a TERM or
# an INT ends the run at once, the program and the servers with it, by
# their PIDs. The program's status is this function's.
run_program() {
    env "$@" &
    program_pid=$!
    pids="$program_pid $pids"
    wait "$program_pid"
    status=$?
    pids=${pids#"$program_pid "}
    return $status
}

export QT_LOGGING_RULES="qt.qpa.*=false" HX_DESKTOP_KIND="$kind"
unset WAYLAND_DISPLAY
case "$kind" in
x11)
    start_xvfb_openbox -screen 0 1280x1024x24 || exit 1
    run_program DISPLAY="$display" QT_QPA_PLATFORM=xcb "$@"
    ;;
screens)
    start_x Xvfb -screen 0 3300x1300x24 || exit 1
    export DISPLAY="$display"
    start_x Xephyr +xinerama -extension RANDR -screen 1280x1024 -screen 1920x1200 || exit 1
    unset DISPLAY
    start_openbox "$display" || exit 1
    run_program DISPLAY="$display" QT_QPA_PLATFORM=xcb "$@"
    ;;
screens-randr)
    # Input hot-plugging off: the server takes no input device of the
    # machine's (xdotool's XTest needs none), and it shares the console it
    # was started on instead of switching.
    cat >"$tmp/xorg.conf" <<'CONF'
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 3200 1200
  EndSubSection
EndSection
CONF
    # A machine whose Xorg cannot run (no console, say) has no such server.
    start_x Xorg -noreset -sharevts -novtswitch -config "$tmp/xorg.conf" -logfile "$tmp/xorg.log" \
        || { missing="Xorg (it did not start)"; skip_missing "$@"; }
    # One output as wide as both, split into two monitors: what Qt 6 and
    # the window manager read as two screens.
    DISPLAY=$display xrandr --fb 3200x1200 --output DUMMY0 --mode 1280x1024 --pos 0x0 \
        && DISPLAY=$display xrandr --setmonitor HX-LEFT 1280/338x1024/270+0+0 DUMMY0 >/dev/null \
        && DISPLAY=$display xrandr --setmonitor HX-RIGHT 1920/508x1200/317+1280+0 none >/dev/null \
        || { cat "$tmp/xorg.log" >&2; exit 1; }
    start_openbox "$display" || exit 1
    run_program DISPLAY="$display" QT_QPA_PLATFORM=xcb "$@"
    ;;
wayland)
    start_x Xvfb -screen 0 1280x1024x24 || exit 1
    start_weston "$display" 1024x768
    # Qt's Wayland client must not fall back to X11 behind the test's back.
    run_program -u DISPLAY HX_DESKTOP_X11_DISPLAY="$outer" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
        HX_DESKTOP_MAXIMISE_KEY=super+shift+m "$@"
    ;;
xwayland)
    start_x Xvfb -screen 0 1400x1100x24 || exit 1
    start_weston "$display" 1280x1024 --xwayland
    run_program -u WAYLAND_DISPLAY HX_DESKTOP_COMPOSITOR_PLACES=1 HX_DESKTOP_X11_DISPLAY="$outer" DISPLAY="$xwayland" \
        QT_QPA_PLATFORM=xcb "$@"
    ;;
xwayland-screens)
    start_x Xvfb -screen 0 3300x1300x24 || exit 1
    start_weston "$display" 1280x1024,1920x1200 --xwayland
    run_program -u WAYLAND_DISPLAY HX_DESKTOP_COMPOSITOR_PLACES=1 HX_DESKTOP_X11_DISPLAY="$outer" DISPLAY="$xwayland" \
        QT_QPA_PLATFORM=xcb "$@"
    ;;
xfwm4 | xfwm4-nocomp)
    start_x Xvfb -screen 0 1280x1024x24 || exit 1
    if [ "$kind" = xfwm4 ]; then start_xfwm4 "$display" on; else start_xfwm4 "$display" off; fi
    run_program DISPLAY="$display" QT_QPA_PLATFORM=xcb "$@"
    ;;
kwin-x11)
    start_x Xvfb -screen 0 1280x1024x24 || exit 1
    start_kwin_x11 "$display"
    run_program DISPLAY="$display" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS="$session_bus" "$@"
    ;;
kwin-wayland)
    start_kwin_wayland 1280x1024
    run_program -u DISPLAY XDG_RUNTIME_DIR="$tmp/session" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
        DBUS_SESSION_BUS_ADDRESS="$session_bus" HX_DESKTOP_INPUT="$HX_DESKTOP_INPUT_HELPER" "$@"
    ;;
kwin-xwayland)
    start_kwin_wayland 1280x1024 --xwayland
    # The pointer is KWin's fake input, as for its Wayland clients.
    run_program -u WAYLAND_DISPLAY DISPLAY="$xwayland" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS="$session_bus" \
        HX_DESKTOP_INPUT="$HX_DESKTOP_INPUT_HELPER" "$@"
    ;;
gnome-wayland)
    start_gnome_wayland 1280x1024
    run_program -u DISPLAY XDG_RUNTIME_DIR="$tmp/session" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
        DBUS_SESSION_BUS_ADDRESS="$session_bus" HX_DESKTOP_INPUT="$HX_DESKTOP_INPUT_HELPER" \
        HX_DESKTOP_WORK_AREA="$work_area" HX_DESKTOP_MAXIMISE_KEY=alt+F10 "$@"
    ;;
mutter-x11 | gnome-x11)
    start_x Xvfb -screen 0 1280x1024x24 || exit 1
    if [ "$kind" = gnome-x11 ]; then start_mutter_x11 "$display" gnome-shell; else start_mutter_x11 "$display" mutter; fi
    run_program DISPLAY="$display" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS="$session_bus" "$@"
    ;;
esac
