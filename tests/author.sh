#!/bin/bash
# author.sh PROGRAM: the authoring tool, run without a window as an author would, on a copy of the content.
set -euo pipefail
assets=$(readlink -f "$(dirname "$0")/../Assets")
scratch=$(mktemp -d)
books=$scratch/Assets/QuillaroBase/BookDressUp
trap 'chattr -i "$books" 2>/dev/null || true; chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
cp -r "$assets" "$scratch/Assets"
export HOME=$scratch/home

program=$(readlink -f "$1") what="author test"
source "$(dirname "$(readlink -f "$0")")/cli.sh"

# unchanged TEXT ARGUMENT...: the tool refuses, and leaves every book as it was.
unchanged() {
    refuses "$@"
    shift
    diff -r "$assets/QuillaroBase/BookDressUp" "$books" >/dev/null || fail "a book changed with: $*"
}

[[ $("$program" --help) == *--level* ]] || fail "no help"
for level in 1 boy; do
    [[ $("$program" --assets "$scratch/Assets" --level $level --save) == "Saved "* ]] || fail "did not save $level"
done
diff -r "$assets/QuillaroBase/BookDressUp" "$books" || fail "saving unchanged books changed them"

# A level of the table without a book starts with one empty spread, which Done could never end: it is not saved.
echo "7,A New Day,1,Hello,Hello!" >>"$scratch/Assets/Resources/BlueprintData/LevelBlueprint.csv"
unchanged "DressUp_Level_7 is not saved: the book offers 0 garments, and Done lights only once 2 are worn" \
    --assets "$scratch/Assets" --level 7 --save
[[ ! -e $books/DressUp_Level_7.txt ]] || fail "book 7 was made empty"
# Nor is a book of one garment, which stays as it was.
one='{"1":[{"Item":"Shirt_Breton","OffSet":"0|0|0"}],"2":[]}'
echo -n "$one" >"$books/DressUp_Level_2.txt"
refuses "offers 1 garment" --assets "$scratch/Assets" --level 2 --save
[[ $(<"$books/DressUp_Level_2.txt") == "$one" ]] || fail "a book of one garment changed"
cp "$assets/QuillaroBase/BookDressUp/DressUp_Level_2.txt" "$books/"
unchanged "level" --assets "$scratch/Assets" --level none --save
unchanged "no level 99" --assets "$scratch/Assets" --level 99 --save

# Root writes past permissions, but not into an immutable folder.
chmod a-w "$books"
chattr +i "$books" 2>/dev/null || true
! touch "$books/probe" 2>/dev/null || fail "cannot lock $books: this file system lets root write into any folder"
unchanged "DressUp_Level_1" --assets "$scratch/Assets" --level 1 --save
[[ ! -e $HOME/.local/share/Quillaro ]] || fail "the player's data folder was made"
echo "author test passed"
