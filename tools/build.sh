#!/bin/bash
# build.sh PRESET TARGET...: installs what packages.txt lists and this machine lacks, then builds the targets.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
preset=$1
shift

# One query for all, since every build starts with this.
read -ra wanted <<<"$(sed 's/#.*//' packages.txt | tr '\n' ' ')"
declare -A installed
while read -r status package; do
    if [[ $status == installed ]]; then
        installed[$package]=1
    fi
done < <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null)
missing=()
for package in "${wanted[@]}"; do
    [[ -v installed[$package] ]] || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A build folder remembers where it was made, so one that has been moved is configured anew.
folder=build/$preset
if ! [[ -f $folder/build.ninja ]] || ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" "$folder/CMakeCache.txt"; then
    cmake --preset "$preset" --fresh --log-level=WARNING
fi
cmake --build --preset "$preset" --target "$@"
