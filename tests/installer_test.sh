#!/usr/bin/env bash
# The installer's round trip under Wine, one step per action, in the order below: a silent
# install into a scratch folder, its French text file, the program started and closed, its entry
# in the list of installed programs and its publisher, a second install that must go to the same
# folder, a move to another folder and back that must leave no copy behind, installer and
# uninstaller refusing to run while the program does, then a silent uninstall that must leave
# nothing of it.
# Usage: installer_test.sh WINE_SH PREFIX install INSTALLER
#        installer_test.sh WINE_SH PREFIX text
#        installer_test.sh WINE_SH PREFIX run
#        installer_test.sh WINE_SH PREFIX listed VERSION PUBLISHER
#        installer_test.sh WINE_SH PREFIX reinstall INSTALLER
#        installer_test.sh WINE_SH PREFIX move INSTALLER
#        installer_test.sh WINE_SH PREFIX running INSTALLER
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

# Whether the list of programs has the entry; its values, one "name value" a line, exported in
# UTF-16, where the console's code page cannot garble them.
listed() { under_wine reg query "$key" >/dev/null 2>&1; }
entry_values() {
    under_wine reg export "$key" 'C:\ardoisine-entry.reg' /y >/dev/null 2>&1 || return
    iconv -f UTF-16 -t UTF-8 "$prefix/drive_c/ardoisine-entry.reg" | tr -d '\r' |
        sed -n 's/^"\([^"]*\)"="\(.*\)"$/\1 \2/p; s/^"\([^"]*\)"=\(dword:.*\)$/\1 \2/p' |
        sed 's/\\\(.\)/\1/g'
    rm -f "$prefix/drive_c/ardoisine-entry.reg"
}
# The list of programs has one entry for Ardoisine, and it points to the folder given.
listed_once_in() {
    local location count
    location=$(entry_values | sed -n 's/^InstallLocation //p')
    [ "$location" = "$1" ] || fail "the list of programs points to '$location', not $1"
    count=$(under_wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s |
        tr -d '\r' | grep -c '^ *DisplayName *REG_SZ *Ardoisine$')
    [ "$count" = 1 ] || fail "the list of programs has $count entries for Ardoisine"
}
# Started from the installed folder, in the background.
start_program() {
    under_wine "$folder\\ardoisine.exe" &
    program=$!
}

case $action in
install)
    # Nothing of an earlier, interrupted run may stand in for this install.
    rm -rf "$installed" "$shortcut"
    under_wine reg delete "$key" /f >/dev/null 2>&1
    under_wine "$1" /S "/D=$folder" || fail "the installer failed with status $?"
    for file in ardoisine.exe LICENSE.txt LISEZMOI.txt Uninstall.exe; do
        [ -f "$installed/$file" ] || fail "no $file in $folder"
    done
    [ -e "$installed/README.txt" ] && fail "the English README.txt is installed"
    # The shortcut holds its target's path as plain text.
    grep -qaF "$folder\\ardoisine.exe" "$shortcut" 2>/dev/null ||
        fail "no shortcut to $folder\\ardoisine.exe in the Start menu"
    ;;
text)
    # French, in UTF-8 marked as such and with Windows line ends, as Notepad reads it.
    text=$installed/LISEZMOI.txt
    [ "$(head -c 3 "$text" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
        fail "LISEZMOI.txt does not start with UTF-8's byte-order mark"
    grep -q $'[^\r]$' "$text" && fail "LISEZMOI.txt has lines that do not end in CR LF:" \
        "$(grep -n $'[^\r]$' "$text" | head -3)"
    grep -q '^$' "$text" && fail "LISEZMOI.txt has lines that end in a bare LF"
    grep -qF '« Calculer »' "$text" || fail "LISEZMOI.txt does not tell of « Calculer »"
    ;;
run)
    # Closed as by its close box, which Windows' taskkill asks of its windows, until it has gone;
    # it must have had a window to close, and end with status 0. (Started from the shortcut, it
    # would not be this shell's to wait for.)
    start_program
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
NoModify dword:00000001
NoRepair dword:00000001
Publisher $publisher
QuietUninstallString \"$folder\\Uninstall.exe\" /S
UninstallString \"$folder\\Uninstall.exe\""
    actual=$(entry_values | LC_ALL=C sort)
    [ "$actual" = "$expected" ] || fail "the list of programs has:
$actual
instead of:
$expected"
    # The program's own properties name the same publisher.
    company=$(wrestool -x --raw -t 16 "$installed/ardoisine.exe" | iconv -c -f UTF-16LE -t UTF-8 |
        tr '\0' '\n' | grep -a . | grep -a -A1 'CompanyName$' | tail -n 1)
    [ "$company" = "$publisher" ] || fail "the program's company is '$company', not '$publisher'"
    ;;
reinstall)
    # Without /D=, into the folder of the install already there, which stays the only one listed.
    under_wine "$1" /S || fail "the second install failed with status $?"
    default="$prefix/drive_c/Program Files/Ardoisine"
    [ -e "$default" ] && fail "the second install went to C:\Program Files\Ardoisine"
    [ -f "$installed/ardoisine.exe" ] || fail "the second install left no program in $folder"
    listed_once_in "$folder"
    ;;
move)
    # With /D=, elsewhere, with the first copy uninstalled; then back, for the steps after this.
    elsewhere='C:\ardoisine-moved'
    for from_to in "$folder $elsewhere" "$elsewhere $folder"; do
        read -r from to <<<"$from_to"
        under_wine "$1" /S "/D=$to" || fail "the install into $to failed with status $?"
        left=$prefix/drive_c/${from#C:\\}
        [ -e "$left" ] && fail "moving to $to left $from:" "$(ls -A "$left")"
        listed_once_in "$to"
    done
    ;;
running)
    # While the program runs, neither a silent install nor a silent uninstall may touch it: each
    # fails, and the program stays whole and listed. The uninstaller is run as the installer runs
    # an older one, from its folder and waited for (_?=): otherwise it hands over to a copy of
    # itself and its own status says nothing.
    before=$(cd "$installed" && md5sum -- *)
    start_program
    sleep 3
    under_wine "$1" /S && fail "the installer succeeded while the program ran"
    under_wine "$folder\\Uninstall.exe" /S "_?=$folder" &&
        fail "the uninstaller succeeded while the program ran"
    after=$(cd "$installed" && md5sum -- *)
    [ "$after" = "$before" ] || fail "the installed files changed while the program ran:
$after"
    listed || fail "the program is no longer listed"
    under_wine taskkill /im ardoisine.exe >/dev/null 2>&1
    wait "$program"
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
