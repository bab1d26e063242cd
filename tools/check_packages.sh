#!/bin/bash
# check_packages.sh [FOLDER]: proves that packages.txt holds all that the two commands need, by running ./test and
# ./play --version from a fresh clone in a minimal Debian 12 root. Needs root, debootstrap and the network to Debian.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
root=$(readlink -f "${1:-build/debian-root}")
((EUID == 0)) || { echo "check_packages.sh: run it as root" >&2; exit 1; }

if ! [[ -x $root/usr/bin/apt-get ]]; then
    command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap
    debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi
rm -rf "$root/root/quillaro"
git clone -q "$PWD" "$root/root/quillaro"
cp /etc/resolv.conf "$root/etc/"

for folder in proc dev dev/pts; do
    mount --bind "/$folder" "$root/$folder"
done
trap 'for folder in dev/pts dev proc; do umount "$root/$folder"; done' EXIT

chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root bash -c \
    'cd /root/quillaro && ./test && ./play --version'
echo "packages.txt is complete"
