#!/usr/bin/env bash
# Runs the README's set-up and test workflows on a fresh Debian 13 from this machine: builds a
# minimal Debian 13 root with debootstrap from Debian's archive, copies this checkout into it,
# then runs scripts/install-deps.sh and each workflow inside it through chroot. Whatever happens,
# success, failure or a signal, the root's processes are ended, its mounts undone and the root
# removed. Runs as root, with no standard input.
# Usage: scripts/debian13-check.sh [WORKFLOW...]   (by default, those listed below)
# shellcheck disable=SC2317 # the trap calls clean_up, and it mounts_in_root
set -euo pipefail
cd "$(dirname "$0")/.."

# The workflows that differ most from Debian 12's: the optimised build with its package and
# Wayland tests, the Windows build under the newer Wine, and the page under the newer Emscripten.
workflows=(release windows web)
[ $# -eq 0 ] || workflows=("$@")
mirror=http://deb.debian.org/debian
keyring=/usr/share/keyrings/debian-archive-keyring.gpg

[ "$(id -u)" -eq 0 ] || {
    echo "$0: debootstrap and chroot need root" >&2
    exit 1
}
# debootstrap is this check's tool, not the program's: it is installed here rather than by
# scripts/install-deps.sh, which lists what building and testing the program need.
needed=()
command -v debootstrap >/dev/null || needed+=(debootstrap)
[ -e "$keyring" ] || needed+=(debian-archive-keyring)
if [ ${#needed[@]} -gt 0 ]; then
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${needed[@]}"
fi

# In /var/tmp rather than /tmp, which may be a small tmpfs: the root grows to several GB.
root=$(mktemp -d "${TMPDIR:-/var/tmp}/ardoisine-debian13.XXXXXX")
# It becomes the system's /, which every user must be able to enter (apt's downloader runs as
# _apt).
chmod 755 "$root"
job=

# The paths mounted at or below the root, as the kernel lists them, deepest first.
mounts_in_root() {
    awk -v root="$root" '$5 == root || index($5, root "/") == 1 { print $5 }' \
        /proc/self/mountinfo | sort -r
}

clean_up() {
    set +e
    trap - EXIT INT TERM HUP
    # The command under way first, with its children: debootstrap, asked to stop, undoes its
    # own mounts, if it stops within a few seconds. Then whatever still runs inside the root (a
    # test's compositor, Wine's server), which would keep its mounts busy.
    if [ -n "$job" ] && kill -TERM -- "-$job" 2>/dev/null; then
        for _ in $(seq 10); do
            kill -0 -- "-$job" 2>/dev/null || break
            sleep 1
        done
        kill -KILL -- "-$job" 2>/dev/null
    fi
    for process in /proc/[0-9]*; do
        [ "$(readlink "$process/root" 2>/dev/null)" = "$root" ] && kill -KILL "${process#/proc/}"
    done
    sleep 1
    for target in $(mounts_in_root); do
        umount "$target" 2>/dev/null || umount --lazy "$target"
    done
    # Never delete through a mount that stayed: it could reach this machine's own /dev.
    if [ -n "$(mounts_in_root)" ]; then
        echo "$0: left $root in place, as these are still mounted in it:" >&2
        mounts_in_root >&2
        return
    fi
    rm -rf --one-file-system "$root"
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# Runs a command in the background, in a process group of its own that the clean-up can end
# whole, and waits for it, so that a signal is handled at once rather than when the command ends.
waited_for() {
    setsid "$@" </dev/null &
    job=$!
    wait "$job"
}

started=$(date +%s)
waited_for debootstrap --variant=minbase --keyring="$keyring" trixie "$root" "$mirror"
# A fresh system also has the release's updates and security fixes.
cat >"$root/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb
URIs: $mirror
Suites: trixie trixie-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: ${mirror%/debian}/debian-security
Suites: trixie-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
rm -f "$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The authorities this machine trusts, for npm's downloads from inside the root: where the way out
# passes through a proxy of its own, only this machine's list names it.
host_authorities=/etc/ssl/certs/ca-certificates.crt
extra_authorities=()
if [ -s "$host_authorities" ]; then
    mkdir -p "$root/etc/ssl/certs"
    cp "$host_authorities" "$root/etc/ssl/certs/host-authorities.crt"
    extra_authorities=(NODE_EXTRA_CA_CERTS=/etc/ssl/certs/host-authorities.crt)
fi

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
# Where mounts propagate (systemd shares them), what is mounted on the root's /dev must not
# reach this machine's.
mount --make-rslave "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
# Wine and Qt share memory through /dev/shm: one of the root's own, not this machine's.
mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"

# The checkout as it stands, without its builds: what git tracks, and new files it does not
# ignore.
mkdir "$root/ardoisine"
git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf - | tar -xf - -C "$root/ardoisine"

# A clean environment, as a fresh login has: nothing of this machine's display or build, only
# the authorities it trusts.
in_root() {
    waited_for chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        "${extra_authorities[@]}" bash -c "cd /ardoisine && $1"
}

in_root 'apt-get update -q && scripts/install-deps.sh'
echo "Debian 13 ready in $(($(date +%s) - started)) s"

results=()
failed=0
for workflow in "${workflows[@]}"; do
    started=$(date +%s)
    if in_root "cmake --workflow --preset $workflow"; then
        outcome=passed
    else
        outcome=FAILED
        failed=1
    fi
    results+=("$workflow: $outcome in $(($(date +%s) - started)) s")
done
echo "Debian 13:"
printf '  %s\n' "${results[@]}"
exit "$failed"
