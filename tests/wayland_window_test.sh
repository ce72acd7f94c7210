#!/usr/bin/env bash
# On a Wayland desktop the program must open its window natively: a top-level surface titled
# "Ardoisine" that gets a drawn buffer, under the app id that names its desktop entry, by which
# the dock and the task switcher match the window to the entry's name and icon. Runs it on a
# headless weston of the test's own, with its own runtime folder and socket, and reads the
# program's side of the protocol, which the Wayland library logs under WAYLAND_DEBUG. Then runs the window's placement tests on the same
# compositor, where Qt draws the window's frame itself, taller than a window manager's: the
# window must still show every control whole.
# Usage: wayland_window_test.sh WESTON PROGRAM WINDOW_TESTS APP_ID
# shellcheck disable=SC2317 # the trap and within_30s call the functions below
set -u
weston=$1
program=$2
window_tests=$3
app_id=$4
# mktemp makes the folder private to its owner, as Wayland asks of a runtime folder.
runtime=$(mktemp -d)
log=$runtime/protocol.log
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait
    rm -rf "$runtime"
}
trap finish EXIT

export XDG_RUNTIME_DIR=$runtime
"$weston" --backend=headless-backend.so --socket=ardoisine-test --idle-time=0 \
    --log="$runtime/weston.log" &
pids+=($!)

# Polls for up to 30 seconds (a sanitized program starts slowly) until the check succeeds, or
# until the process it waits for has ended.
within_30s() {
    local waited_for=$1
    shift
    for _ in $(seq 150); do
        "$@" && return 0
        kill -0 "$waited_for" 2>/dev/null || return 1
        sleep 0.2
    done
    return 1
}

if ! within_30s "${pids[0]}" test -S "$runtime/ardoisine-test"; then
    echo "weston opened no socket:"
    cat "$runtime/weston.log"
    exit 1
fi

env -u DISPLAY WAYLAND_DISPLAY=ardoisine-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 \
    "$program" 2>"$log" &
pids+=($!)

# The program's requests, each naming the object it creates or acts on: the top-level with the
# title, the surface behind it, and a buffer of pixels attached to that surface and committed.
# The Wayland library writes an object as interface@id up to 1.22 (Debian 12's) and as
# interface#id, after the name of the queue in braces, from 1.23 (Debian 13's).
at='[@#]'
request() { sed -n "s/^\[[ 0-9.]*\] [{}A-Za-z ]*-> $1\$/\1/p" "$log" | head -n 1; }
shown_with_title() {
    toplevel=$(request "xdg_toplevel$at\([0-9]*\)\.set_title(\"Ardoisine\")")
    [ -n "$toplevel" ] || return 1
    role=$(request "xdg_surface$at\([0-9]*\)\.get_toplevel(new id xdg_toplevel$at$toplevel)")
    surface=$(request "xdg_wm_base${at}[0-9]*\.get_xdg_surface(new id xdg_surface$at$role, wl_surface$at\([0-9]*\))")
    buffer=$(request "wl_surface$at$surface\.attach(wl_buffer$at\([0-9]*\), .*")
    [ -n "$buffer" ] || return 1
    # A buffer of the shared-memory kind, as a widget window draws, of some width and height.
    size=$(request "wl_shm_pool${at}[0-9]*\.create_buffer(new id wl_buffer$at$buffer, [0-9]*, \([1-9][0-9]*, [1-9][0-9]*\),.*")
    [ -n "$size" ] || return 1
    # Only a commit after the attach shows the buffer.
    commit=$(sed -n "/-> wl_surface$at$surface\.attach(wl_buffer$at$buffer,/,\$p" "$log" |
        grep -m 1 -- "-> wl_surface$at$surface\.commit()")
    [ -n "$commit" ]
}

if ! within_30s "${pids[1]}" shown_with_title; then
    kill -0 "${pids[1]}" 2>/dev/null || echo "The program ended."
    echo "No top-level titled Ardoisine got a drawn buffer. The program's log ends:"
    grep -v -E 'wl_(pointer|keyboard)' "$log" | tail -n 40
    exit 1
fi
# Qt gives the top-level its app id before the first commit that shows it.
given_app_id=$(request "xdg_toplevel$at$toplevel\.set_app_id(\"\(.*\)\")")
if [ "$given_app_id" != "$app_id" ]; then
    echo "The window's app id is \"$given_app_id\", not \"$app_id\"."
    exit 1
fi
echo "The program's requests:"
grep -m 1 -- "-> xdg_toplevel$at$toplevel\.set_title(" "$log"
grep -m 1 -- "-> xdg_toplevel$at$toplevel\.set_app_id(" "$log"
grep -m 1 -- "-> wl_shm_pool${at}[0-9]*\.create_buffer(new id wl_buffer$at$buffer," "$log"
grep -m 1 -- "-> wl_surface$at$surface\.attach(wl_buffer$at$buffer," "$log"
echo "$commit"

# Only tests that press no key: with no keyboard on the headless compositor's seat, Qt's Wayland
# platform fails on a simulated key.
env -u DISPLAY WAYLAND_DISPLAY=ardoisine-test QT_QPA_PLATFORM=wayland \
    "$window_tests" --gtest_filter='Placement.*' --gtest_brief=1
