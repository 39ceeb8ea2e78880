#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs PROGRAM [ARGS...] with an accessibility bus, as a desktop session has
# one: Qt's bridge then comes up and delivers accessibility events. Meant to
# run inside a session bus of its own (dbus-run-session), on a display that
# run-on-server.sh started. The bus launcher started here is ended by its PID.
set -u
launcher=/usr/libexec/at-spi-bus-launcher
if [ ! -x "$launcher" ]; then
    # The tests that need the bridge skip without it.
    exec "$@"
fi
"$launcher" --launch-immediately </dev/null >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
