#!/usr/bin/env bash
# Installs, from Debian's archive, whichever of the packages that building and testing need are
# missing, and the page's drivers from npm as package-lock.json pins them. Uses sudo only when not
# already root, and touches nothing when all are present.
set -euo pipefail
cd "$(dirname "$0")/.."

# qt6-base-dev brings the toolkit, its compilers and the platform plugins, the headless one
# included; without fonts-dejavu-core every text would draw as empty boxes, and without
# qt6-translations-l10n Qt's own texts (context menus, buttons) would be English.
packages=(
    cmake ninja-build g++
    libgtest-dev libbenchmark-dev
    qt6-base-dev fonts-dejavu-core qt6-translations-l10n
    clang libclang-rt-dev # the sanitized build and its fuzzers
)
# Installing as a desktop program: rsvg-convert draws the icon's sizes, the validators check the
# desktop files and `file` the icons' pixel sizes; dpkg-shlibdeps (dpkg-dev) reads the package's
# dependencies off the program, which it finds with `file`, and lintian checks the package.
packages+=(librsvg2-bin desktop-file-utils appstream dpkg-dev file lintian)
# The window on a Wayland desktop: Qt's Wayland platform, and weston, whose headless compositor
# the test shows the window on.
packages+=(qt6-wayland weston)
# The Windows program, cross-built: MinGW-w64's compiler, GoogleTest's sources to build with it,
# Wine (its 64-bit part, which is all that Debian's amd64 Wine has without i386) to run the tests
# and the installer, NSIS to make the installer, icotool (icoutils) to gather the icon's sizes
# (and wrestool to read the program's version), groff (groff-base) to write the manual page as
# the installed LISEZMOI.txt.
packages+=(g++-mingw-w64-x86-64-posix googletest wine wine64 nsis icoutils groff-base)
# The web build: Emscripten's compiler (which brings Node, that runs its tests), and
# GoogleTest's sources (above) to build with it; Chromium for the page's tests and the benchmark
# in a browser.
packages+=(emscripten nodejs chromium)
# The page in every engine: Firefox ESR and WebKitGTK's WebDriver (with its MiniBrowser), and the
# display with a window manager that WebKit needs to paint focus and selection; npm brings the
# pinned drivers of package-lock.json where Node came without it.
packages+=(firefox-esr webkit2gtk-driver xvfb xauth openbox)
# The README's pictures (scripts/screenshots.sh): xdotool types into the windows as a person
# does, and ImageMagick takes them from the display and gives each file a palette.
packages+=(xdotool imagemagick)
# The window's test under X11 reads its frame and icon off the X server with xprop and xwininfo
# (x11-utils), on the same display with openbox.
packages+=(x11-utils)
# scripts/dist.sh packs the zips under fakeroot: their entries carry the owner of each file, and
# so every file is root's there, whoever builds.
packages+=(fakeroot)
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The page's drivers, exactly as locked, into node_modules beside the lock; again only when the
# lock has changed since the last install. None of them runs a script at install.
installed=node_modules/.package-lock.json
if [ ! -e "$installed" ] || [ package-lock.json -nt "$installed" ]; then
    npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
fi
