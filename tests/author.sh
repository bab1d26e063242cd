#!/bin/bash
# author.sh PROGRAM: the authoring tool, run without a window as an author would, on a copy of the content.
set -euo pipefail
tool=$(readlink -f "$1")
assets=$(readlink -f "$(dirname "$0")/../Assets")
scratch=$(mktemp -d)
books=$scratch/Assets/QuillaroBase/BookDressUp
trap 'chattr -i "$books" 2>/dev/null || true; chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
cp -r "$assets" "$scratch/Assets"
export HOME=$scratch/home

fail() {
    echo "author test: $*" >&2
    exit 1
}

# refuses TEXT ARGUMENT...: the tool must fail with one line that holds TEXT, and leave every book as it was.
refuses() {
    local text=$1 output
    shift
    output=$(timeout 120 "$tool" "$@" 2>&1) && fail "succeeded with: $*"
    [[ $output == *"$text"* && $output != *$'\n'* ]] || fail "expected one line about '$text', got: $output"
    diff -r "$assets/QuillaroBase/BookDressUp" "$books" >/dev/null || fail "a book changed with: $*"
}

[[ $("$tool" --help) == *--level* ]] || fail "no help"
for level in 1 boy; do
    [[ $("$tool" --assets "$scratch/Assets" --level $level --save) == "Saved "* ]] || fail "did not save $level"
done
diff -r "$assets/QuillaroBase/BookDressUp" "$books" || fail "saving unchanged books changed them"
refuses "level" --assets "$scratch/Assets" --level none --save
refuses "no level 99" --assets "$scratch/Assets" --level 99 --save

# Root writes past permissions, but not into an immutable folder.
chmod a-w "$books"
chattr +i "$books" 2>/dev/null || true
! touch "$books/probe" 2>/dev/null || fail "cannot lock $books: this file system lets root write into any folder"
refuses "DressUp_Level_1" --assets "$scratch/Assets" --level 1 --save
[[ ! -e $HOME/.local/share/Quillaro ]] || fail "the player's data folder was made"
echo "author test passed"
