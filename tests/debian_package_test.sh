#!/usr/bin/env bash
# Checks what a fresh system would get from the Debian package: Qt's run-time libraries among the
# dependencies read from the program; the window's font, Qt's Wayland platform and Qt's French
# texts among the recommendations; the program where Debian puts games, with its manual page,
# and a desktop entry that starts it from there. Usage: debian_package_test.sh PACKAGE APP_ID
set -u
package=$1
id=$2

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
expect_field Depends '(^|, )libqt6widgets6 \(>= '
expect_field Depends '(^|, )libqt6gui6 \(>= '
expect_field Depends '(^|, )libqt6core6 \(>= '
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
