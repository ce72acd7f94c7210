#!/usr/bin/env bash
# Under X11, with a window manager that puts a window where it asks to be, the program must open
# its window where it was designed: its outer edge, frame included, at left 266 and top 158,
# 315 x 383 pixels, titled "Ardoisine" and showing the program's icon. Reads what the X server
# and the window manager hold of the window, as a task bar does. Run on a private display with
# openbox (web/tests/with-display.sh).
# Usage: x11_window_test.sh PROGRAM
# shellcheck disable=SC2317 # the trap calls finish
set -u
program=$1
expected_outer="266 158 315 383"

env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" &
pid=$!
finish() {
    kill "$pid" 2>/dev/null
    wait
}
trap finish EXIT

# Found by its title, once it is shown (a sanitized program starts slowly).
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Ardoisine$' | head -n 1)
if [ -z "$window" ]; then
    echo "No window titled Ardoisine was shown."
    exit 1
fi

# Left, top, width and height of the window with the frame the window manager put round it.
outer() {
    local left right top bottom
    IFS=', ' read -r left right top bottom < <(xprop -id "$window" -notype _NET_FRAME_EXTENTS |
        sed -n 's/^_NET_FRAME_EXTENTS = //p')
    xwininfo -id "$window" | awk -v l="${left:-0}" -v r="${right:-0}" -v t="${top:-0}" \
        -v b="${bottom:-0}" '
        /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF }
        END { print x - l, y - t, w + l + r, h + t + b }'
}
# The window fits its client area to the frame once framed: wait for it to settle.
for _ in $(seq 50); do
    [ "$(outer)" = "$expected_outer" ] && break
    sleep 0.2
done
failures=0
if [ "$(outer)" != "$expected_outer" ]; then
    echo "The framed window is at $(outer) (left, top, width, height), not $expected_outer."
    failures=$((failures + 1))
fi

# The icon the task bar shows: 32 x 32 pixels, a few chosen ones of the slate in its wooden
# frame as ARGB: outside it, the frame's dark edge, the slate and a stroke of chalk.
read -r -a icon < <(xprop -id "$window" -notype 32c _NET_WM_ICON |
    sed -n 's/^_NET_WM_ICON = //p' | tr -d ,)
pixel() { printf '%08X' "${icon[2 + $2 * 32 + $1]:-0}"; }
if [ "${icon[0]:-}x${icon[1]:-}" != 32x32 ]; then
    echo "The window's icon is not of 32 x 32 pixels: ${icon[*]:0:2}"
    failures=$((failures + 1))
else
    for expected in "0 0 00000000" "2 3 FF3B2412" "5 9 FF2E3B3E" "8 9 FFF2F2EC"; do
        read -r x y argb <<<"$expected"
        if [ "$(pixel "$x" "$y")" != "$argb" ]; then
            echo "The icon's pixel at $x, $y is $(pixel "$x" "$y"), not $argb."
            failures=$((failures + 1))
        fi
    done
fi
echo "Window $window: $(outer), $(xprop -id "$window" _NET_WM_NAME), icon ${icon[*]:0:2}"
exit "$failures"
