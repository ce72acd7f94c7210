#!/usr/bin/env bash
# Makes the README's pictures from the real programs, so that they show what the window is today
# and can be made again after any change: in doc/images/, the Qt window (linux.png) and the Win32
# window under Wine (windows.png), each on a private X display with a window manager, and the
# page in headless Chromium on a desktop (web-desktop.png) and on a phone (web-phone.png). Each
# shows the same calculation, typed as a person types it: 1 2 3 4 5 6, target 21, « Calculer ».
# Builds whatever of the three programs is missing or out of date with the presets first.
# Usage: scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."

images=doc/images
entries=(1 2 3 4 5 6 21)

# Both windows, typed into on the display that web/tests/with-display.sh makes for this script,
# and taken into the folder given.
shoot_windows() {
    local folder=$1
    # The first entry opens with the focus and its 0 selected; every entry is selected whole
    # before it is typed into, whatever it held, and Tab goes on to the next control, the last
    # entry's to « Calculer », which Space presses. The pointer waits in a corner, away from the
    # window, so that no control is hovered and no tool tip shows.
    calculate() {
        local entry
        for entry in "${entries[@]}"; do
            xdotool key ctrl+a type "$entry"
            xdotool key Tab
        done
        xdotool key space
        # Two seconds for the search and its record, which take a fraction of that.
        sleep 2
    }

    # The window, once shown and active, calculated in and taken with openbox's frame.
    # Arguments: the picture, the program and its arguments.
    shoot() {
        local picture=$1
        shift
        xdotool mousemove 0 0
        "$@" >/dev/null 2>&1 &
        local program=$!
        local window
        # A window that never comes stops the script rather than hanging it.
        window=$(timeout 60 xdotool search --sync --onlyvisible --class ardoisine | head -n 1)
        xdotool windowactivate --sync "$window"
        # A moment for the window to be framed and painted before the keys come.
        sleep 1
        calculate
        import -window "$window" -frame "$picture"
        kill "$program" 2>/dev/null || true
        wait "$program" 2>/dev/null || true
    }

    QT_QPA_PLATFORM=xcb shoot "$folder/linux.png" build/release/app/ardoisine

    # Framed by openbox too: Wine's own frame would draw its caption's buttons in Marlett, which
    # comes with Wine's fonts (fonts-wine), and those are not installed, so that the window draws
    # in the face its tests see: the buttons would read « 0 1 r ». A prefix of the script's own,
    # made afresh and thrown away.
    WINEPREFIX=$(mktemp -d)
    export WINEPREFIX WINEDEBUG=-all
    export WINEDLLOVERRIDES='winemenubuilder.exe=d;mscoree=d;mshtml=d'
    trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
    wineboot -i >/dev/null 2>&1
    wineserver -w
    shoot "$folder/windows.png" wine build/windows/win32/ardoisine.exe
}

if [ "${1:-}" = --on-display ]; then
    shoot_windows "$2"
    exit
fi

# Each preset configured once, then only what the pictures need built (or found up to date).
build() {
    local preset=$1
    shift
    [ -f "build/$preset/CMakeCache.txt" ] || nice -n 5 cmake --preset "$preset" >/dev/null
    nice -n 5 cmake --build --preset "$preset" "$@"
}
build release --target ardoisine
build windows --target ardoisine
NODE_PATH=/usr/share/nodejs build web

# The pictures as taken, in full colour, then each in doc/images with a palette of its 256
# commonest colours, every pixel in the nearest of them: the windows' flat colours stay exact,
# only a few edge pixels of smoothed text change, by too little to see, and each file is a few
# kilobytes. Without metadata (no dates), a picture of an unchanged window is the same file.
taken=$(mktemp -d)
trap 'rm -rf "$taken"' EXIT
web/tests/with-display.sh "$0" --on-display "$taken"
node scripts/screenshots.mjs --site build/web/site --chromium "$(command -v chromium)" \
    --node-modules node_modules "$taken"
mkdir -p "$images"
for picture in "$taken"/*.png; do
    mapfile -t colours < <(convert "$picture" -format %c histogram:info:- | sort -rn |
        head -n 256 | grep -o '#[0-9A-F]\{6\}' | sed 's/^/xc:/')
    convert -size 1x1 "${colours[@]}" +append "$taken/palette.ppm"
    convert "$picture" -strip +dither -remap "$taken/palette.ppm" \
        "PNG8:$images/$(basename "$picture")"
done
identify "$images"/*.png
