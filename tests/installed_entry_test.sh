#!/usr/bin/env bash
# The installed desktop entry must lead to what was installed beside it: its Exec to the program
# by its full path in the prefix, whatever the desktop's PATH; its Icon to a scalable drawing and
# to pictures whose pixel size is their folder's, 48 x 48 among them.
# Usage: installed_entry_test.sh PREFIX PROGRAM_DIR APP_ID
set -u
prefix=$1
program=$prefix/$2/ardoisine
id=$3
entry=$prefix/share/applications/$id.desktop
icons=$prefix/share/icons/hicolor

failures=0
fail() {
    echo "$*"
    failures=$((failures + 1))
}

value() { sed -n "s/^$1=//p" "$entry"; }

[ -x "$program" ] || fail "no program $program"
[ "$(value Exec)" = "$program" ] || fail "Exec=$(value Exec), not the installed $program"
[ "$(value Icon)" = "$id" ] || fail "Icon=$(value Icon), not the application id $id"
[ -f "$icons/scalable/apps/$id.svg" ] || fail "no scalable icon"
[ -f "$icons/48x48/apps/$id.png" ] || fail "no 48 x 48 icon"
for picture in "$icons"/*x*/apps/"$id".png; do
    size=$(basename "$(dirname "$(dirname "$picture")")")
    file -b "$picture" | grep -q "^PNG image data, ${size/x/ x }," ||
        fail "$picture: $(file -b "$picture")"
done
exit "$failures"
