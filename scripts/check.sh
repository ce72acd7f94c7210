#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite three times: in the
# optimised build that scripts/run.sh and the benchmark use, in the plain debug build, then
# with AddressSanitizer and UBSan. Then cross-builds the Windows program, runs its tests under
# Wine and makes its installer and zip; last, builds the web's site with Emscripten, runs its
# tests under Node and in headless Chromium and makes the site's zip. A failure stops the script
# there, so ctest's summary of the failing run is the last thing printed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --workflow --preset release
cmake --workflow --preset dev
cmake --workflow --preset sanitize
cmake --workflow --preset windows
cmake --workflow --preset web
