#!/usr/bin/env bash
# Checks what a fresh system would get from the Debian package: the packages of Qt's run-time
# libraries among the dependencies read from the program; the window's font, Qt's Wayland platform
# and Qt's French texts among the recommendations; the program where Debian puts games, with its
# manual page, and a desktop entry that starts it from there.
# Usage: debian_package_test.sh PACKAGE APP_ID QT_LIBRARY...
# Each QT_LIBRARY is a library file the program was linked with: its package is the one this
# system has, whose name changes between releases (libqt6core6 became libqt6core6t64 when time_t
# grew to 64 bits).
set -u
package=$1
id=$2
shift 2

failures=0
fail() {
    echo "$*"
    failures=$((failures + 1))
}

expect_field() {
    local field=$1 pattern=$2
    dpkg-deb -f "$package" "$field" | grep -Eq "$pattern" ||
        fail "$field: '$(dpkg-deb -f "$package" "$field")' lacks $pattern"
}
for library in "$@"; do
    owner=$(dpkg-query -S "$(readlink -f "$library")" 2>/dev/null | sed -n "1s/:.*//p")
    if [ -n "$owner" ]; then
        expect_field Depends "(^|, )$owner \\(>= "
    else
        fail "no installed package holds $library"
    fi
done
expect_field Depends '(^|, )libc6 \(>= '
for recommended in fonts-dejavu-core qt6-wayland qt6-translations-l10n; do
    expect_field Recommends "(^|, )$recommended(,|$)"
done
expect_field Section '^games$'
expect_field Maintainer '<.+@.+>'

contents=$(dpkg-deb -c "$package" | awk '{ print $NF }')
for path in usr/games/ardoisine \
    usr/share/man/man6/ardoisine.6.gz \
    "usr/share/applications/$id.desktop" \
    "usr/share/metainfo/$id.metainfo.xml" \
    "usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "usr/share/icons/hicolor/48x48/apps/$id.png" \
    usr/share/doc/ardoisine/copyright \
    usr/share/doc/ardoisine/changelog.gz; do
    grep -qx "\./$path" <<<"$contents" || fail "missing ./$path"
done

exec=$(dpkg-deb --fsys-tarfile "$package" | tar -xO "./usr/share/applications/$id.desktop" |
    sed -n 's/^Exec=//p')
[ "$exec" = /usr/games/ardoisine ] || fail "the entry's Exec=$exec, not /usr/games/ardoisine"
exit "$failures"
