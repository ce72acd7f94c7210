#!/usr/bin/env bash
# Runs a command on a display of its own: a private Xvfb with openbox on it, so that WebKit's
# window becomes the active one (on a bare X server no window ever is, and WebKit then paints
# neither focus nor selection). Each run takes a display that no other holds, so tests can run
# side by side. Both are torn down however the command ends; the command's status is returned.
set -euo pipefail
if [ $# -eq 0 ]; then
    echo "usage: $0 COMMAND [ARGUMENT...]" >&2
    exit 2
fi

dir=$(mktemp -d)
xvfb=
wm=
command=
tear_down() {
    # Stopped by a signal: the command goes first, so that it can still close its browser on
    # the display it knows.
    if [ -n "$command" ] && kill -TERM "$command" 2>/dev/null; then
        wait "$command" 2>/dev/null || true
    fi
    for pid in $wm $xvfb; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$dir"
}
trap tear_down EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits up to ten seconds for a file to be written, or gives up when the process that should
# write it has died.
wait_for() {
    local file=$1 pid=$2 what=$3
    for _ in $(seq 200); do
        [ -s "$file" ] && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    echo "$0: $what did not start:" >&2
    cat "$dir"/*.log >&2 || true
    exit 1
}

# Xvfb chooses a free display and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
xvfb=$!
wait_for "$dir/display" "$xvfb" Xvfb
export DISPLAY=":$(head -n 1 "$dir/display")"

# openbox runs its startup command once it manages the screen; a window opened before that
# would never be made active. The command writes a file that is not empty, as the wait needs.
openbox --sm-disable --startup "cp $dir/display $dir/ready" >"$dir/openbox.log" 2>&1 &
wm=$!
wait_for "$dir/ready" "$wm" openbox

# In the background, so that a signal is handled at once rather than when the command ends;
# the command keeps the script's standard input.
set +e
"$@" <&0 &
command=$!
wait "$command"
status=$?
command=
exit "$status"
