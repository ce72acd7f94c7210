#!/usr/bin/env bash
# Builds the Debian package of this build and checks what a fresh system would get from it: Qt's
# run-time libraries among the dependencies read from the program, the window's font, and the
# program and desktop files under /usr.
# Usage: debian_package_test.sh CPACK BUILD_DIR APP_ID
set -u
cpack=$1
build=$2
id=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    exit 1
fi
package=$(echo "$scratch"/*.deb)

failures=0
expect_field() {
    local field=$1 pattern=$2
    dpkg-deb -f "$package" "$field" | grep -Eq "$pattern" ||
        { echo "$field: '$(dpkg-deb -f "$package" "$field")' lacks $pattern"; failures=$((failures + 1)); }
}
expect_field Depends '(^|, )libqt6widgets6 \(>= '
expect_field Depends '(^|, )libqt6gui6 \(>= '
expect_field Depends '(^|, )libqt6core6 \(>= '
expect_field Depends '(^|, )libc6 \(>= '
expect_field Recommends '(^|, )fonts-dejavu-core(,|$)'
expect_field Section '^games$'
expect_field Maintainer '<.+@.+>'

contents=$(dpkg-deb -c "$package" | awk '{ print $NF }')
for path in usr/bin/ardoisine \
    "usr/share/applications/$id.desktop" \
    "usr/share/metainfo/$id.metainfo.xml" \
    "usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "usr/share/icons/hicolor/48x48/apps/$id.png" \
    usr/share/doc/ardoisine/copyright; do
    grep -qx "\./$path" <<<"$contents" || { echo "missing ./$path"; failures=$((failures + 1)); }
done
exit "$failures"
