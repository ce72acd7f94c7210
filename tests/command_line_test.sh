#!/usr/bin/env bash
# The program's answers on the command line, given where there is no display, so that any of them
# that tried to open the window would fail with the missing display's message instead.
# Usage: command_line_test.sh PROGRAM VERSION
set -u
program=$1
version=$2
help_start="Utilisation : ardoisine [OPTION]"
unknown() { printf 'Ardoisine : option inconnue « %s » (voir ardoisine --help).' "$1"; }

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
failures=0
# Arguments | status | what stdout holds (its first line for the help) | stderr
check() {
    local arguments=$1 status=$2 out=$3 err=$4
    local got_out got_err got_status
    # shellcheck disable=SC2086 # the arguments split into words on purpose
    got_out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        "$program" $arguments 2>"$errors")
    got_status=$?
    got_err=$(cat "$errors")
    [ "$out" = "$help_start" ] && got_out=$(head -n 1 <<<"$got_out")
    if [ "$got_status" != "$status" ] || [ "$got_out" != "$out" ] || [ "$got_err" != "$err" ]; then
        printf 'ardoisine %s: status %s, stdout:\n%s\nstderr:\n%s\n' \
            "$arguments" "$got_status" "$got_out" "$got_err"
        failures=$((failures + 1))
    fi
}

check "--version" 0 "Ardoisine $version" ""
check "-v" 0 "Ardoisine $version" ""
check "--help" 0 "$help_start" ""
check "-h" 0 "$help_start" ""
check "--version --help" 0 "$help_start" ""
check "--frobnicate" 2 "" "$(unknown --frobnicate)"
check "-x" 2 "" "$(unknown -x)"
check "-hv" 2 "" "$(unknown -hv)"
check "--version=2" 2 "" "$(unknown --version=2)"
check "--help extra" 2 "" "$(unknown extra)"

# The help names every option, each with what it does.
help=$("$program" --help)
for option in "-h, --help     affiche cette aide" "-v, --version  affiche la version"; do
    if ! grep -qF -- "$option" <<<"$help"; then
        printf 'the help lacks «%s»:\n%s\n' "$option" "$help"
        failures=$((failures + 1))
    fi
done
exit "$failures"
