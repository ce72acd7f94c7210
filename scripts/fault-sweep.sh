#!/usr/bin/env bash
# Measures how many hand-made faults a part of the suite catches. Each fault of the list is
# made in the tree in turn, the preset rebuilt and the chosen tests run: a failing run has caught
# the fault. The tree is put back after each fault, and whatever ends the sweep (Ctrl-C too).
#
# Usage: scripts/fault-sweep.sh [--each 'WORD...'] PRESET FAULTS [CTEST_ARGUMENT...]
#   PRESET           the CMake preset to build and test, as in `cmake --build --preset PRESET`
#   FAULTS           the list of faults, in the format below
#   CTEST_ARGUMENT   which tests to run, given to `ctest --preset PRESET` as they are
#                    (`-L window`, `-R page.chromium`); all of the preset's tests without any
#   --each           for each word (the page's engines), the chosen tests whose names hold it
#                    run one by one, in the order ctest lists them, up to the first that fails:
#                    enough to say which words' tests catch a fault, in a fraction of the time
# Examples: scripts/fault-sweep.sh release scripts/faults/qt-window.txt -L window
#           scripts/fault-sweep.sh --each 'chromium firefox webkit' web scripts/faults/web.txt \
#               -L page -E 'WebKitAdapter|Keyboard|Paging|Copy|Disk|Failures|NoWebAssembly'
#
# The list of faults: one block of lines per fault, blocks separated by blank lines; a line
# starting with # is a comment. Each block has three lines, each a key, a colon and one space,
# then the value, taken exactly as it stands, leading spaces included:
#   file: the file's path from the top of the repository
#   line: one whole line of that file, exactly as it stands, which the file holds once
#   with: the line that replaces it, the fault (may be empty: the line's content then goes)
# A comment line just above the block says what a user would notice. For example:
#   # The counter shows one solution fewer.
#   file: form/form.cpp
#   line:     Count = Solutions.Count();
#   with:     Count = Solutions.Count() - 1;
#
# First runs the chosen tests on the tree as it is, which must pass. Then prints a line per
# fault (caught or missed, the tests that failed, the seconds it took) and the tally; the full
# output of each run is kept in build/PRESET/fault-sweep/. Exits with 0 when every fault built
# and was caught, 1 when one was missed or did not build, 2 when the sweep could not run.
set -uo pipefail
each=()
if [ "${1-}" = --each ]; then
    read -r -a each <<<"${2-}"
    shift 2
fi
if [ $# -lt 2 ]; then
    sed -n '6,17p' "$0" >&2
    exit 2
fi
preset=$1
faults=$(realpath "$2")
shift 2
selection=("$@")
cd "$(dirname "$0")/.." || exit 2
logs=build/$preset/fault-sweep
mkdir -p "$logs"

# The objects that the build compiles from a file, read from the compile commands that the
# presets export; none for a header or a form, which other files include.
objects_of() {
    local database=build/$preset/compile_commands.json
    [ -f "$database" ] || return 0
    FILE=$(realpath "$1") BUILD=build/$preset /usr/bin/python3 -c '
import json, os, shlex
for entry in json.load(open(os.environ["BUILD"] + "/compile_commands.json")):
    if os.path.realpath(os.path.join(entry["directory"], entry["file"])) == os.environ["FILE"]:
        words = shlex.split(entry["command"])
        print(os.path.join(entry["directory"], words[words.index("-o") + 1]))
'
}

# Writes Content into File. A file that the build compiles keeps its date and its objects go,
# so that the build compiles it again and nothing else: a new date would also rerun whatever
# reads the file for other ends, such as Qt's generators, whose outputs' consumers Ninja then
# rebuilds whole. Any other file gets a new date, so that all that includes it is rebuilt.
# Usage: rewrite FILE CONTENT_FILE
rewrite() {
    local objects
    objects=$(objects_of "$1")
    if [ -n "$objects" ]; then
        touch -r "$1" "$dated"
        cat "$2" >"$1"
        touch -r "$dated" "$1"
        xargs -r -d '\n' rm -f <<<"$objects"
    else
        cat "$2" >"$1"
    fi
}

# The file a fault changes is kept aside while it is changed.
kept=$(mktemp)
faulty=$(mktemp)
dated=$(mktemp)
changed=
restore() {
    if [ -n "$changed" ]; then
        rewrite "$changed" "$kept"
        changed=
    fi
}
trap 'restore; rm -f "$kept" "$faulty" "$faulty.caught" "$dated"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

build() { cmake --build --preset "$preset" >"$1" 2>&1; }
# The selected tests; prints the names of those that failed, on one line.
run_tests() {
    ctest --preset "$preset" "${selection[@]}" >>"$1" 2>&1
    local status=$?
    sed -n '/^The following tests FAILED:/,$ s/^[[:space:]]*[0-9]* - \([^ ]*\) (.*/\1/p' "$1" |
        tr '\n' ' '
    return "$status"
}
# With --each: for each word, its selected tests one at a time up to the first that fails; prints
# the failing tests, on one line, and counts a catch for each word in caught_by.
declare -A caught_by
run_each() {
    local word test tests status=0
    for word in "${each[@]}"; do
        mapfile -t tests < <(ctest --preset "$preset" "${selection[@]}" -R "$word" -N |
            sed -n 's/^ *Test *#[0-9]*: \(.*\)$/\1/p')
        for test in "${tests[@]}"; do
            if ! ctest --preset "$preset" -R "^${test//./\\.}\$" >>"$1" 2>&1; then
                printf '%s ' "$test"
                caught_by[$word]=$((${caught_by[$word]:-0} + 1))
                status=1
                break
            fi
        done
    done
    return "$status"
}
# The chosen tests, one by one for each word of --each or all at once.
run_selection() {
    if [ ${#each[@]} -gt 0 ]; then
        run_each "$1"
    else
        run_tests "$1"
    fi
}

# Reads the list into arrays, a fault's file, line, replacement and name at one index, checking
# each fault as it goes.
files=() lines=() replacements=() names=()
read_faults() {
    local key value comment='' file='' line='' with='' number=0 have_with=''
    add() {
        if [ -z "$file$line$have_with" ]; then
            comment=
            return 0
        fi
        number=$((number + 1))
        if [ -z "$file" ] || [ -z "$line" ] || [ -z "$have_with" ]; then
            echo "$faults: fault $number lacks its file, line or with" >&2
            return 1
        fi
        if [ ! -f "$file" ] || [ "$(grep -cxF -- "$line" "$file")" -ne 1 ]; then
            echo "$faults: fault $number: $file does not hold its line exactly once" >&2
            return 1
        fi
        files+=("$file") lines+=("$line") replacements+=("$with")
        names+=("${comment:-$file}")
        comment='' file='' line='' with='' have_with=''
    }
    while IFS= read -r entry || [ -n "$entry" ]; do
        case $entry in
        '') add || return 1 ;;
        '#'*) comment=${entry#\#} comment=${comment# } ;;
        file:\ * | line:\ * | with:\ * | with:)
            key=${entry%%:*} value=${entry#*:} value=${value# }
            case $key in
            file) file=$value ;;
            line) line=$value ;;
            with) with=$value have_with=yes ;;
            esac
            ;;
        *)
            echo "$faults: not a comment, a blank line or a key: $entry" >&2
            return 1
            ;;
        esac
    done <"$faults"
    add
}
read_faults || exit 2
if [ ${#files[@]} -eq 0 ]; then
    echo "$faults holds no fault" >&2
    exit 2
fi

sweep_start=$SECONDS
echo "The tests on the tree as it is, which must pass:"
if ! build "$logs/00-as-is.log"; then
    echo "  the tree does not build: see $logs/00-as-is.log" >&2
    exit 2
fi
if ! failed=$(run_tests "$logs/00-as-is.log"); then
    echo "  failed: $failed(see $logs/00-as-is.log)" >&2
    exit 2
fi
echo "  passed, in $((SECONDS - sweep_start)) s"

caught=0 missed=0 unbuilt=0
for index in "${!files[@]}"; do
    number=$((index + 1))
    log=$logs/$(printf '%02d' "$number").log
    start=$SECONDS
    file=${files[$index]}
    cat "$file" >"$kept"
    LINE=${lines[$index]} WITH=${replacements[$index]} \
        awk '$0 == ENVIRON["LINE"] { print ENVIRON["WITH"]; next } { print }' "$kept" >"$faulty"
    changed=$file
    rewrite "$file" "$faulty"
    if [ -n "${replacements[$index]}" ]; then
        printf '%2d. %s\n    %s: %s\n' "$number" "${names[$index]}" "$file" "${replacements[$index]}"
    else
        printf '%2d. %s\n    %s, line gone: %s\n' "$number" "${names[$index]}" "$file" "${lines[$index]}"
    fi
    if ! build "$log"; then
        unbuilt=$((unbuilt + 1))
        echo "    DID NOT BUILD ($((SECONDS - start)) s, see $log)"
    elif run_selection "$log" >"$faulty.caught"; then
        missed=$((missed + 1))
        echo "    MISSED ($((SECONDS - start)) s)"
    else
        caught=$((caught + 1))
        echo "    caught by: $(cat "$faulty.caught")($((SECONDS - start)) s)"
    fi
    restore
done

# The build back to the tree as it is.
build "$logs/last.log" || echo "The tree as it is no longer builds: see $logs/last.log" >&2
total=$((caught + missed))
echo "Caught $caught of $total faults that built ($((total > 0 ? 100 * caught / total : 0)) %)," \
    "$unbuilt did not build; $((SECONDS - sweep_start)) s in all."
for word in "${each[@]}"; do
    echo "$word: caught $((${caught_by[$word]:-0})) of $total"
done
[ "$missed" -eq 0 ] && [ "$unbuilt" -eq 0 ]
