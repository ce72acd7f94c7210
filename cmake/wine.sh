#!/usr/bin/env bash
# Windows programs under Wine, in a prefix of the build's own that this makes on first use, with
# Wine's null graphics driver, so that they run with no display at all.
# Usage: wine.sh PREFIX run PROGRAM [ARGUMENTS...]   runs a program; with ARDOISINE_TEST_DPI
#                                                    set, a new prefix is made at that
#                                                    resolution
#        wine.sh PREFIX rerun PROGRAM [ARGUMENTS...] the same, for a program that can run twice
#                                                    alike (the build's emulator): once more if
#                                                    Wine itself broke down as it ended
#        wine.sh PREFIX start                         starts the prefix's server for a test run
#        wine.sh PREFIX stop                          stops it, and whatever runs in the prefix
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all
# No menu entries or file associations on the Linux desktop for what an installer adds to the
# Start menu; no offer to fetch the .NET and HTML engines, which nothing here uses.
export WINEDLLOVERRIDES='winemenubuilder.exe=d;mscoree=d;mshtml=d'
action=$2
shift 2

# Setting a prefix up takes Wine some 15 s. Under a lock, as tests may start side by side; the
# mark comes last, so that an interrupted set-up is done again. The set-up's output goes to a log:
# the services it starts would hold the caller's output open for as long as they run.
make_prefix() {
    local made=$WINEPREFIX/made-by-wine.sh
    [ -f "$made" ] && return
    local lock
    exec {lock}>"$WINEPREFIX.lock"
    flock "$lock"
    if [ ! -f "$made" ]; then
        rm -rf "$WINEPREFIX"
        wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f \
            </dev/null >"$WINEPREFIX.log" 2>&1 {lock}>&-
        # The tests at another resolution get a prefix set to it from the start: Wine 10 reads
        # it once, as the prefix's desktop is made, for every program that runs there after.
        if [ -n "${ARDOISINE_TEST_DPI:-}" ]; then
            wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
                /d "$ARDOISINE_TEST_DPI" /f </dev/null >>"$WINEPREFIX.log" 2>&1 {lock}>&-
        fi
        wineserver -w
        touch "$made"
    fi
    exec {lock}>&-
}

# Now and then, once the Windows program has ended, Wine's own process stops on an assertion of
# the system's dynamic loader as it unloads its libraries ("Inconsistency detected by ld.so:
# dl-fini.c"), and exits with 127 whatever the program's status: no test passes then, whatever it
# found. A program that does the same each time it runs is run once more.
rerun_if_wine_broke_down() {
    local status=0
    errors=$(mktemp)
    trap 'rm -f "$errors"' EXIT
    wine "$@" 2>"$errors" || status=$?
    if [ "$status" -ne 0 ] && grep -q '^Inconsistency detected by ld\.so: dl-fini\.c' "$errors"; then
        cat "$errors" >&2
        echo "wine.sh: Wine broke down as the program ended; running it again" >&2
        status=0
        wine "$@" 2>"$errors" || status=$?
    fi
    cat "$errors" >&2
    return "$status"
}

case $action in
run)
    make_prefix
    exec wine "$@"
    ;;
rerun)
    make_prefix
    rerun_if_wine_broke_down "$@"
    ;;
start)
    make_prefix
    # Stops what an earlier, interrupted run left, and the server that listing the tests started,
    # which would refuse to become persistent.
    wineserver -k 2>/dev/null || true
    wineserver -p </dev/null >/dev/null 2>&1
    # Wine's services start with the first program, and keep its output open while they run:
    # started here, with their output going nowhere, they hold no test's output open.
    wine cmd /c exit </dev/null >/dev/null 2>&1
    ;;
stop)
    wineserver -k 2>/dev/null || true
    ;;
*)
    echo "wine.sh: unknown action $action" >&2
    exit 2
    ;;
esac
