#!/usr/bin/env bash
# The installer's round trip under Wine, one step per action, in the order below: a silent
# install into a scratch folder, the program started and closed, its entry in the list of
# installed programs, then a silent uninstall that must leave nothing of it.
# Usage: installer_test.sh WINE_SH PREFIX install INSTALLER
#        installer_test.sh WINE_SH PREFIX run
#        installer_test.sh WINE_SH PREFIX listed VERSION PUBLISHER
#        installer_test.sh WINE_SH PREFIX uninstall
set -u
wine_sh=$1
prefix=$2
action=$3
shift 3

# The scratch folder as Windows names it, then as Linux does; the shortcut in every user's Start
# menu, and the program's entry in the list of installed programs.
folder='C:\ardoisine-test'
installed=$prefix/drive_c/ardoisine-test
shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Ardoisine.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ardoisine'

under_wine() { "$wine_sh" "$prefix" run "$@"; }

failures=0
fail() {
    echo "$*"
    failures=$((failures + 1))
}

# Whether the list of programs has the entry; its values, one "name value" a line.
listed() { under_wine reg query "$key" >/dev/null 2>&1; }
entry_values() {
    under_wine reg query "$key" | tr -d '\r' | sed -n 's/^ *\([^ ]*\) *REG_[A-Z_]* *\(.*\)$/\1 \2/p'
}

case $action in
install)
    # Nothing of an earlier, interrupted run may stand in for this install.
    rm -rf "$installed" "$shortcut"
    under_wine reg delete "$key" /f >/dev/null 2>&1
    under_wine "$1" /S "/D=$folder" || fail "the installer failed with status $?"
    for file in ardoisine.exe LICENSE.txt README.txt Uninstall.exe; do
        [ -f "$installed/$file" ] || fail "no $file in $folder"
    done
    # The shortcut holds its target's path as plain text.
    grep -qaF "$folder\\ardoisine.exe" "$shortcut" 2>/dev/null ||
        fail "no shortcut to $folder\\ardoisine.exe in the Start menu"
    ;;
run)
    # Closed as by its close box, which Windows' taskkill asks of its windows, until it has gone;
    # it must have had a window to close, and end with status 0. (Started from the shortcut, it
    # would not be this shell's to wait for.)
    under_wine "$folder\\ardoisine.exe" &
    program=$!
    closed=
    for _ in $(seq 30); do
        kill -0 "$program" 2>/dev/null || break
        under_wine taskkill /im ardoisine.exe >/dev/null 2>&1 && closed=yes
        sleep 1
    done
    if kill -0 "$program" 2>/dev/null; then
        fail "the program was still running after 30 s of requests to close"
        under_wine taskkill /f /im ardoisine.exe >/dev/null 2>&1
    fi
    wait "$program" || fail "the program ended with status $?"
    [ -n "$closed" ] || fail "the program had no window to close"
    ;;
listed)
    version=$1
    publisher=$2
    expected="DisplayIcon $folder\\ardoisine.exe,0
DisplayName Ardoisine
DisplayVersion $version
InstallLocation $folder
NoModify 0x1
NoRepair 0x1
Publisher $publisher
QuietUninstallString \"$folder\\Uninstall.exe\" /S
UninstallString \"$folder\\Uninstall.exe\""
    actual=$(entry_values | LC_ALL=C sort)
    [ "$actual" = "$expected" ] || fail "the list of programs has:
$actual
instead of:
$expected"
    ;;
uninstall)
    # As Windows' list of programs runs it: the uninstaller hands over to a copy of itself, which
    # can remove the folder it ran from, and returns at once; the copy's work is waited for.
    under_wine "$folder\\Uninstall.exe" /S || fail "the uninstaller failed with status $?"
    for _ in $(seq 60); do
        [ -e "$installed" ] || [ -e "$shortcut" ] || listed || break
        sleep 1
    done
    [ -e "$installed" ] && fail "left $folder:" "$(ls -A "$installed")"
    [ -e "$shortcut" ] && fail "left the shortcut in the Start menu"
    listed && fail "left the program in the list of programs"
    ;;
*)
    fail "unknown action $action"
    ;;
esac
exit "$failures"
