#!/usr/bin/env bash
# Started where there is no display, the program must say so in one line and fail, rather than
# abort with the toolkit's trace. Usage: no_display_test.sh PROGRAM
set -u
program=$1
expected="Ardoisine : aucun écran où ouvrir la fenêtre (DISPLAY ou WAYLAND_DISPLAY)."

failures=0
# No display named at all, then one named where no server listens.
for display_setting in "-u DISPLAY" "DISPLAY=:4711"; do
    # shellcheck disable=SC2086 # the setting is two words for env on purpose
    output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE $display_setting \
        "$program" 2>&1)
    status=$?
    if [ "$status" -ne 1 ] || [ "$output" != "$expected" ]; then
        printf '%s: status %s, output:\n%s\n' "$display_setting" "$status" "$output"
        failures=$((failures + 1))
    fi
done
exit "$failures"
