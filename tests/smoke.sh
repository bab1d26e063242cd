#!/bin/bash
# smoke.sh PROGRAM: starts the real game on the desktop platform, with SDL's drivers that need no display or speaker.
set -euo pipefail
program=$(readlink -f "$1") what="smoke test"
source "$(dirname "$(readlink -f "$0")")/cli.sh"
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

[[ $("$program" --version) == "Quillaro "* ]] || fail "no version"
[[ $("$program" --help) == *--data-dir* ]] || fail "no help"
refuses --colour --colour
refuses --network --network sometimes
refuses nowhere --assets nowhere
refuses display --data-dir unused
refuses empty --data-dir ""

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
timeout --preserve-status --kill-after=20 8 "$program" --data-dir data --network off >out.txt 2>errors.txt &
first=$!
until [[ -e data/prefs.db ]] || ! kill -0 $first 2>/dev/null; do sleep 0.1; done
# A second copy says why, in its window too, and fails once it is closed.
second=$(timeout --preserve-status 10 "$program" --data-dir data --network off 2>&1 >/dev/null) &&
    fail "a second copy ran"
[[ $second == *"Another copy"* ]] || fail "a second copy did not say why: $second"
wait $first || fail "did not run and quit cleanly on SIGTERM: $(cat errors.txt)"
cat errors.txt

# timeout passes the hang-up on, and fails if the game outlives it. The journal's first line comes once the game
# runs, its window open.
timeout 20 "$program" --data-dir hung-up --network off >/dev/null 2>errors.txt &
hung=$!
until [[ -s hung-up/analytics.jsonl ]] || ! kill -0 $hung 2>/dev/null; do sleep 0.1; done
kill -HUP $hung
wait $hung || fail "did not quit cleanly on SIGHUP: $(cat errors.txt)"
echo "smoke test passed"
