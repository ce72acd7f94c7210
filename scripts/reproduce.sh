#!/usr/bin/env bash
# Checks that the downloads come from the sources, bit for bit: makes this commit's downloads
# again with scripts/dist.sh, in a fresh clone, under other conditions than those of a usual
# build, and compares them with the ones in FOLDER (dist/ by default, as scripts/dist.sh left
# them here; or a release's downloads with its SHA256SUMS, this commit being the release's).
# The conditions changed: the folder, the day (faketime, a day later), the umask, the time zone,
# the locale and, run as root, the user. The tests are neither built nor run again: the build
# being checked ran them, and they put nothing into a download. Where files differ, diffoscope shows how.
# Ends with 0 when every file matches.
# Usage: scripts/reproduce.sh [FOLDER]
set -euo pipefail
reference=$(realpath "${1:-dist}")
cd "$(dirname "$0")/.."
if [ ! -f "$reference/SHA256SUMS" ]; then
    echo "$0: no SHA256SUMS in $reference: run scripts/dist.sh first, or name the downloads' folder" >&2
    exit 1
fi
commit=$(git rev-parse HEAD)

work=$(mktemp -d /tmp/ardoisine-reproduce.XXXXXX)
clone=$work/elsewhere/ardoisine-${commit:0:12}
git clone --quiet --no-local . "$clone"
git -C "$clone" checkout --quiet --detach "$commit"

# Each condition the opposite of this shell's, so that the two builds differ in it.
# faketime moves the clock, but not the files' own dates (NO_FAKE_STAT): a build made a day
# later still finds the dates it gave them, and NSIS copies those of the files it packs.
umask_now=$(umask)
umask_then=0002
[ "$umask_now" != 0002 ] || umask_then=0022
locale_then=C.UTF-8
[ "$(locale charmap 2>/dev/null)" != UTF-8 ] || locale_then=C
zone_then=Pacific/Kiritimati # UTC+14: another day than UTC for 14 hours of each
[ "${TZ:-}" != "$zone_then" ] || zone_then=America/Adak
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    mkdir "$work/home"
    chown -R nobody:nogroup "$work"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
echo "Here:  $PWD, umask $umask_now, TZ=${TZ:-}, LC_ALL=${LC_ALL:-}, LANG=${LANG:-}, $(id -un), $(date)"
echo "Clone: $clone, umask $umask_then, TZ=$zone_then, LC_ALL=$locale_then, LANG=fr_FR.UTF-8," \
    "${as_user:+nobody, }$(faketime -f +1d date)"

(
    cd "$clone"
    umask "$umask_then"
    "${as_user[@]}" env HOME="$work/home" TZ="$zone_then" LC_ALL="$locale_then" \
        LANG=fr_FR.UTF-8 LANGUAGE=fr FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 \
        faketime -f +1d scripts/dist.sh --untested
) >"$work/dist.log" 2>&1 || {
    tail -n 30 "$work/dist.log"
    echo "$0: the second build failed: $work/dist.log" >&2
    exit 1
}

echo "SHA-256 of $reference, then of the clone's:"
cat "$reference/SHA256SUMS"
cat "$clone/dist/SHA256SUMS"
if cmp --quiet "$reference/SHA256SUMS" "$clone/dist/SHA256SUMS"; then
    rm -rf "$work"
    echo "Every file is the same: reproduced in $((SECONDS / 60)) min $((SECONDS % 60)) s."
    exit 0
fi
while read -r _ name; do
    if [ -f "$reference/$name" ] && ! cmp --quiet "$reference/$name" "$clone/dist/$name"; then
        echo "== $name differs; diffoscope's account, in full in $work/$name.diffoscope.txt:"
        diffoscope --text "$work/$name.diffoscope.txt" "$reference/$name" "$clone/dist/$name" \
            >/dev/null || true
        head -n 60 "$work/$name.diffoscope.txt"
    fi
done <"$clone/dist/SHA256SUMS"
echo "$0: the downloads differ; the clone is kept in $work" >&2
exit 1
