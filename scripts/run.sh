#!/usr/bin/env bash
# Installs what is missing, builds the optimised program and opens it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
echo "The window is not built yet: the search and its tests are (scripts/check.sh)."
