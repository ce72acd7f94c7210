#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite twice: in the plain
# build, then again with AddressSanitizer and UBSan. A failure in either stops the script there,
# so ctest's summary of the failing run is the last thing printed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --workflow --preset dev
cmake --workflow --preset sanitize
