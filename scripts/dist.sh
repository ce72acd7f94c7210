#!/usr/bin/env bash
# Makes every download of a release into dist/: builds and tests the Linux program, the Windows
# program and the page exactly as their workflows do, then gathers the Debian package, the
# Windows installer and zip, the site's zip, a tarball of the sources of this commit, and
# SHA256SUMS over them all. Refuses a tree with uncommitted changes, so that what is downloaded
# is what the commit holds. Each file is named with the version that CMake reads from project(),
# and is picked by that exact name, so that a package left in build/ by an older version is
# never taken for this one's. With --untested, the tests and benchmarks are neither built nor
# run: scripts/reproduce.sh makes the downloads again so, in a fresh clone, to compare their
# bytes with those of a build that ran them. Only in a fresh clone: the build folders would
# keep the tests off.
set -euo pipefail
cd "$(dirname "$0")/.."

changes=$(git status --short | sed 's/^ *//; s/ \+/ /')
if [ -n "$changes" ]; then
    echo "$0: uncommitted changes, commit or stash them first: ${changes//$'\n'/, }" >&2
    exit 1
fi
if [ "${1:-}" = --untested ] && [ -e build ]; then
    echo "$0: --untested is for a fresh clone, with no build folder" >&2
    exit 1
fi
rm -rf dist
mkdir dist
# What is packed has its modes set from the sources (cmake/package_files.cmake), but the Debian
# package's own members take theirs from the files CPack writes for them, under the umask.
umask 0022

scripts/install-deps.sh
# Each preset's workflow, its packing apart.
for preset in release windows web; do
    if [ "${1:-}" = --untested ]; then
        cmake --preset $preset -DARDOISINE_BUILD_TESTS=OFF -DARDOISINE_BUILD_BENCH=OFF
        cmake --build --preset $preset
    else
        cmake --preset $preset
        cmake --build --preset $preset
        ctest --preset $preset
    fi
done
# A zip's entries carry their files' owner (the Info-ZIP `ux` field, which CPack's zips always
# hold): under fakeroot every file is root's, as in the Debian package, whoever builds.
for preset in release windows web; do
    fakeroot cpack --preset $preset
done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/release/CMakeCache.txt)
files=(
    "ardoisine_${version}_$(dpkg --print-architecture).deb"
    "ardoisine-$version-win64.exe"
    "ardoisine-$version-win64.zip"
    "ardoisine-$version-web.zip"
    "ardoisine-$version.tar.gz"
)
cp build/release/"${files[0]}" build/windows/"${files[1]}" build/windows/"${files[2]}" \
    build/web/"${files[3]}" dist/
git archive --prefix="ardoisine-$version/" --output="dist/${files[4]}" HEAD
(cd dist && sha256sum "${files[@]}" >SHA256SUMS)

ls -lh dist
echo "Made in $((SECONDS / 60)) min $((SECONDS % 60)) s."
