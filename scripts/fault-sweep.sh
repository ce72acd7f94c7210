#!/usr/bin/env bash
# Measures a test suite against faults made by hand: applies each fault of a list in turn,
# rebuilds what it touches, runs the chosen tests, records which of them caught it, and puts the
# tree back as it was, whatever happens (a failure, Ctrl+C, a kill other than -9).
#
#   scripts/fault-sweep.sh [--each 'WORD...'] PRESET FAULTS [CTEST-ARGUMENTS...]
#   scripts/fault-sweep.sh --each 'chromium firefox webkit' web scripts/faults/web.txt -L page
#
# PRESET is the build and test preset (the tree must have been configured and built with it);
# CTEST-ARGUMENTS choose the tests (-L, -R, -E...). With --each, the chosen tests whose names
# hold each word (a -R of their own) are run one by one in the order ctest lists them, up to the
# first that fails: enough to say which words' tests (the page's engines) catch a fault, at a
# fraction of the time; list first the tests that catch the most.
#
# FAULTS holds one fault per record of four lines; blank lines between records are skipped:
#   # what a user would notice (one line, starting with '#')
#   FILE, from the top of the tree
#   THE LINE AS IT IS IN FILE, exactly, leading spaces included; it must occur exactly once
#   THE LINE THAT REPLACES IT (empty: the line's text is removed)
#
# Prints one line per fault: its number, the tests that failed (or "MISSED"), its description;
# then, per word of --each, how many faults its tests caught. The build is left up to date with
# the tree as it was. A fault whose line is not found is reported as such and not counted.
set -euo pipefail
cd "$(dirname "$0")/.."

Each=()
if [[ ${1-} == --each ]]; then
    read -r -a Each <<<"$2"
    shift 2
fi
if (($# < 2)); then
    sed -n '2,/^set -e/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
    exit 2
fi
Preset=$1
Faults=$2
shift 2
Selection=("$@")

Saved=$(mktemp -d)
Changed=
Restore() {
    if [[ -n $Changed ]]; then
        # A new date, so that the build takes the file back too.
        cp "$Saved/file" "$Changed"
        Changed=
    fi
}
Finish() {
    local Status=$?
    Restore
    # The build back in step with the tree, for whoever builds next.
    cmake --build --preset "$Preset" >/dev/null 2>&1 || true
    rm -rf "$Saved"
    exit "$Status"
}
trap Finish EXIT
trap 'exit 130' INT TERM HUP

# Prints the names of the chosen tests that fail. Given a word, runs only those whose names hold
# it, one at a time in the order ctest lists them, and stops at the first that fails.
Failed() {
    local Word=$1 Test
    if [[ -z $Word ]]; then
        ctest --preset "$Preset" "${Selection[@]}" >"$Saved/ctest.log" 2>&1 || true
        sed -En 's/^[[:space:]]*[0-9]+ - ([^ ]+) \(.*/\1/p' "$Saved/ctest.log" | sort -u
        return
    fi
    local Tests
    mapfile -t Tests < <(ctest --preset "$Preset" "${Selection[@]}" -R "$Word" -N |
        sed -En 's/^ *Test +#[0-9]+: (.*)$/\1/p')
    for Test in "${Tests[@]}"; do
        if ! ctest --preset "$Preset" -R "^${Test//./\\.}\$" >"$Saved/ctest.log" 2>&1; then
            echo "$Test"
            return
        fi
    done
}

declare -A Caught
Number=0
Counted=0
Started=$SECONDS
while IFS= read -r Description; do
    [[ -z $Description ]] && continue
    IFS= read -r File
    IFS= read -r Line
    IFS= read -r Replacement || true
    Number=$((Number + 1))
    Count=$(grep -cxF -- "$Line" "$File" || true)
    if [[ $Count != 1 ]]; then
        printf '%2d NOT APPLIED (%s times in %s) %s\n' "$Number" "$Count" "$File" "$Description"
        continue
    fi
    cp -p "$File" "$Saved/file"
    Changed=$File
    LINE=$Line REPLACEMENT=$Replacement perl -0pi -e \
        's/^\Q$ENV{LINE}\E$/$ENV{REPLACEMENT}/m' "$File"
    Counted=$((Counted + 1))
    if ! cmake --build --preset "$Preset" >"$Saved/build.log" 2>&1; then
        printf '%2d BUILD FAILED %s\n' "$Number" "$Description"
        Restore
        continue
    fi
    Found=()
    for Word in "${Each[@]:-}"; do
        mapfile -t Names < <(Failed "$Word")
        if ((${#Names[@]} > 0)); then
            Found+=("${Names[@]}")
            Caught[${Word:-all}]=$((${Caught[${Word:-all}]:-0} + 1))
        fi
    done
    Restore
    printf '%2d %s %s\n' "$Number" "$(IFS=,; echo "${Found[*]:-MISSED}")" "$Description"
done <"$Faults"

echo "$Counted faults in $(((SECONDS - Started) / 60)) min"
for Word in "${Each[@]:-}"; do
    echo "${Word:-all}: ${Caught[${Word:-all}]:-0} of $Counted"
done
