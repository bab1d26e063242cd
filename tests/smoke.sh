#!/bin/bash
# smoke.sh PROGRAM: starts the real game on the desktop platform, with SDL's drivers that need no display or speaker.
set -euo pipefail
game=$(readlink -f "$1")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "smoke test: $*" >&2
    exit 1
}

# refuses TEXT ARGUMENT...: the game must fail with one line that holds TEXT.
refuses() {
    local text=$1 output
    shift
    output=$(timeout 60 "$game" "$@" 2>&1) && fail "started with: $*"
    [[ $output == *"$text"* && $output != *$'\n'* ]] || fail "expected one line about '$text', got: $output"
}

[[ $("$game" --version) == "Quillaro "* ]] || fail "no version"
[[ $("$game" --help) == *--data-dir* ]] || fail "no help"
refuses --colour --colour
refuses --network --network sometimes
refuses nowhere --assets nowhere
refuses display --data-dir unused

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
timeout --preserve-status --kill-after=20 8 "$game" --data-dir data --network off >out.txt 2>errors.txt &
first=$!
until [[ -e data/prefs.db ]] || ! kill -0 $first 2>/dev/null; do sleep 0.1; done
refuses "Another copy" --data-dir data
wait $first || fail "did not run and quit cleanly on SIGTERM: $(cat errors.txt)"
cat errors.txt
echo "smoke test passed"
