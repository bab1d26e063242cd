#!/bin/bash
# check_content.sh [DIR]: runs on the content in DIR (default: Assets/) every check that ./test runs on the shipped
# content, as the game with `--assets DIR` reads it, and names each file that the game would trip on.
set -euo pipefail
assets=$(readlink -f "${1:-$(dirname "$0")/../Assets}")
[[ -d $assets ]] || { echo "No content folder $assets" >&2; exit 2; }
cd "$(dirname "$(readlink -f "$0")")/.."

tools/build.sh test game_tests
# The checks of the shipped content are this suite, whatever they are.
QUILLARO_ASSETS=$assets exec build/test/bin/game_tests --gtest_filter='ShippedContent.*' --gtest_brief=1
