#!/bin/sh
# SPDX-License-Identifier: MIT
# Starts Qt's own Designer with the plugin's folder on its plugin path and
# waits until Designer reports that it loaded the plugin; a load error or
# no load within the time allowed fails. Designer is ended by its PID.
#   designer_loads.sh <designer> <folder holding designer/> <plugin file name>
set -u
designer=$1
plugins=$2
plugin=$3
scratch=$(mktemp -d)
log=$scratch/designer.log
# Designer keeps its settings in the home folder: a scratch one each run.
HOME=$scratch XDG_CONFIG_HOME=$scratch QT_DEBUG_PLUGINS=1 QT_PLUGIN_PATH=$plugins \
    "$designer" >"$log" 2>&1 &
pid=$!
result=1
for _ in $(seq 1 150); do
    if grep -q "$plugin.*loaded library\|loaded library.*$plugin" "$log"; then
        result=0
        break
    fi
    if grep -q "Cannot load library.*$plugin" "$log" || ! kill -0 "$pid" 2>/dev/null; then
        break
    fi
    sleep 0.2
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
if [ "$result" -ne 0 ]; then
    echo "Designer ($designer) did not load $plugin:"
    grep -i "$plugin\|cannot load" "$log" || tail -n 20 "$log"
else
    echo "Designer ($designer) loaded $plugin"
fi
rm -rf "$scratch"
exit "$result"
