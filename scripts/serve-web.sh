#!/usr/bin/env bash
# Serves the web build's site (build/web/site, which `cmake --workflow --preset web` makes) on
# this machine only, and prints its address, to try the page in a browser. Ctrl+C stops it.
# Usage: scripts/serve-web.sh [PORT]   (8000 unless given)
set -euo pipefail
cd "$(dirname "$0")/.."

site=build/web/site
port=${1:-8000}
if [ ! -f "$site/index.html" ]; then
    echo "No site in $site: build it first with cmake --workflow --preset web" >&2
    exit 1
fi
echo "Ardoisine: http://127.0.0.1:$port/"
# Debian's own Python, whichever comes first on the PATH.
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
