#!/usr/bin/env bash
# The window's resident memory as a person uses it: opens the program on a private X server,
# types each puzzle below into the seven entries, presses « Calculer » and, once the window has
# drawn the answer and gone idle, reads VmRSS (what it holds now) and VmHWM (the most it has
# held) from /proc. The heaviest puzzle comes first, so the later rows show what the window
# keeps of it, and what a small search costs after a large one.
#
# Usage: bench/window_memory.sh [PROGRAM]
#   PROGRAM defaults to build/release/app/ardoisine in the source tree.
#   WINDOW_MEMORY_SHOTS=FOLDER keeps a screenshot of the screen after each step, to check that
#   the values landed in the right entries and what the counter shows.
# Needs Xvfb (xvfb), xdotool and import (imagemagick); openbox, if installed, manages the window
# as a desktop would (xprop, from x11-utils, tells when it is up).
set -euo pipefail

source_tree=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$source_tree/build/release/app/ardoisine}
shots=${WINDOW_MEMORY_SHOTS:-}

# Each puzzle: six numbers, then the target.
puzzles=(
    "-1 -1 -1 -1 -1 -1 3" # the most records of any puzzle: 175,873
    "1 2 3 4 0 0 10"
    "1 2 3 4 5 6 21"
)

program_pid=
fail() {
    echo "window_memory: $*" >&2
    # A program that ended on its own says why in what it printed.
    if [ -n "$program_pid" ] && ! kill -0 "$program_pid" 2>/dev/null; then
        echo "window_memory: the program has ended; it printed:" >&2
        cat "$scratch/program.log" >&2
    fi
    exit 1
}

[ -x "$program" ] || fail "no program at $program (build the release preset, or name one)"
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || fail "$tool is missing (apt-get install xvfb xdotool imagemagick)"
done
if [ -n "$shots" ]; then
    mkdir -p "$shots"
fi

scratch=$(mktemp -d)
pids=()
finish() {
    # Newest first: the program goes before the window manager and the server it talks to.
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Polls CHECK every 0.1 s for up to SECONDS; gives up early if process PID has ended.
within() {
    local seconds=$1 pid=$2
    shift 2
    local tries=$((seconds * 10))
    while ((tries-- > 0)); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# Xvfb picks a free display itself and writes its number once it accepts connections, so no
# fixed number can clash with another server on the machine.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
pids+=($!)
within 30 "${pids[0]}" test -s "$scratch/display" ||
    fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
DISPLAY=:$(<"$scratch/display")
export DISPLAY
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

managed=false
if command -v openbox >/dev/null; then
    managed=true
    openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
    pids+=($!)
    # Up once it has named itself on the root window; without it the program still runs.
    if ! within 10 "${pids[-1]}" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'; then
        echo "window_memory: openbox did not start; going on without a window manager" >&2
        managed=false
    fi
fi

"$program" >"$scratch/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

window=
find_window() {
    window=$(xdotool search --onlyvisible --pid "$program_pid" --name '^Ardoisine$' 2>/dev/null |
        head -n 1)
    [ -n "$window" ]
}
within 30 "$program_pid" find_window || fail "the window never appeared"

# The program's CPU time in clock ticks, user and system: the fields after the command's
# name, which may itself hold spaces.
cpu_ticks() {
    local stat
    stat=$(<"/proc/$program_pid/stat")
    stat=${stat##*) }
    read -r -a fields <<<"$stat"
    echo $((fields[11] + fields[12]))
}
# Idle: no CPU time spent over half a second.
last_ticks=-1
steady=0
idle() {
    local ticks
    ticks=$(cpu_ticks)
    if [ "$ticks" = "$last_ticks" ]; then
        steady=$((steady + 1))
    else
        steady=0
        last_ticks=$ticks
    fi
    [ "$steady" -ge 5 ]
}
wait_idle() {
    last_ticks=-1
    steady=0
    within 60 "$program_pid" idle || fail "the program never went idle"
}

memory_kb() { sed -n "s/^$1:[[:space:]]*\([0-9]*\) kB/\1/p" "/proc/$program_pid/status"; }
rows=()
# One row: the step's numbers and target, then the memory; and the screenshot, if kept.
record() {
    rows+=("$(printf '%-20s %6s %11s %11s' "$1" "$2" "$(memory_kb VmRSS)" "$(memory_kb VmHWM)")")
    if [ -n "$shots" ]; then
        import -silent -window root "$shots/$3.png"
    fi
}

window_picture() { import -silent -window "$window" rgb:- | md5sum; }
drawn=
redrawn() { [ "$(window_picture)" != "$drawn" ]; }

# The keys go to whichever window has the focus, as a person's would.
if $managed; then
    xdotool windowactivate --sync "$window"
else
    xdotool windowfocus --sync "$window"
fi
wait_idle
record opens '' 0-opens

step=0
for puzzle in "${puzzles[@]}"; do
    read -r -a values <<<"$puzzle"
    # A click in the first entry, centred in its designed place, then Tab from entry to entry in
    # the tab order, Edit1 to Edit7 and then « Calculer »; each entry's text is selected first
    # so that the typing replaces it.
    xdotool mousemove --window "$window" 36 36 click 1
    for value in "${values[@]}"; do
        xdotool key ctrl+a
        xdotool type --delay 10 -- "$value"
        xdotool key Tab
    done
    wait_idle
    # The focus is on « Calculer » now and nothing blinks: the window's picture changes only
    # once the answer is drawn.
    drawn=$(window_picture)
    xdotool key space
    within 60 "$program_pid" redrawn || fail "the window never showed the answer to $puzzle"
    wait_idle
    step=$((step + 1))
    record "${values[*]:0:6}" "${values[6]}" "$step-$(tr ' ' '_' <<<"${values[*]}")"
done

printf '%-20s %6s %11s %11s\n' numbers target 'VmRSS (KB)' 'VmHWM (KB)'
printf '%s\n' "${rows[@]}"
