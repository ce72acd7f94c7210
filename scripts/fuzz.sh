#!/usr/bin/env bash
# Builds the sanitized fuzzers and runs each in turn for the given number of seconds (60 by
# default), starting from the stored inputs in tests/fuzz/corpus. What a run learns, and the
# input of any fault, are kept in build/sanitize/fuzz/<name>/, out of the source tree.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

scripts/install-deps.sh
cmake --preset sanitize
cmake --build --preset sanitize

# Only the first 28 bytes of a search input count: six slots and the target.
declare -A max_len=([strtoint]=4096 [solve]=28)
for name in strtoint solve; do
    work=build/sanitize/fuzz/$name
    mkdir -p "$work/corpus"
    echo "== fuzz_$name for ${seconds}s"
    # A single input taking ten seconds is a hang, and counts as a fault.
    build/sanitize/tests/fuzz/fuzz_$name -max_total_time="$seconds" -timeout=10 \
        -max_len="${max_len[$name]}" -use_value_profile=1 -print_final_stats=1 \
        -artifact_prefix="$work/" "$work/corpus" "tests/fuzz/corpus/$name"
done
