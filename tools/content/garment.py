#!/usr/bin/python3
"""Writes a garment's object template and its row of the item table. Run it again after a redraw."""

import argparse
import sys
from pathlib import Path

import wardrobe
from build import ROOT
from jobs import ContentError, write_if_changed

TEMPLATES = Path("QuillaroBase/Items")
BOOK_CELL = (2.5, 3.3)
LARGEST_SCALE = 1.5  # small things grow in the book, but not until they blur


def register(garment, source, rows, locked=None):
    """Writes the template and updates `rows`. With `locked` None, the item keeps its ad lock."""
    layers = garment.layers()
    centre, size = wardrobe.measure(wardrobe.flatten(layers))
    rims = 2 * wardrobe.RIM_WIDTH / wardrobe.PIXELS_PER_UNIT
    scale = min(LARGEST_SCALE, *(room / (length + rims) for room, length in zip(BOOK_CELL, size)))
    if locked is None:
        locked = garment.item in rows and rows[garment.item].locked
    offset = tuple(round(value, 2) + 0.0 for value in centre)  # adding zero turns -0 into 0
    rows[garment.item] = wardrobe.ItemRow(offset, locked, int(scale * 100) / 100)

    template = (
        f"extends: BookItem_{garment.slot}\n"
        f"SpriteRenderer: {{sprite: {garment.item}_Sprite}}\n"
        "children:\n"
        f"  Rim: {{SpriteRenderer: {{sprite: {garment.item}_Rim}}}}\n"
    )
    if "back" in layers:
        template += f"  Back: {{SpriteRenderer: {{sprite: {garment.item}_Back}}}}\n"
    write_if_changed(source / TEMPLATES / f"{garment.item}.yaml", template.encode())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("files", type=Path, nargs="*", help="garment drawings; with none, only tidies the table")
    parser.add_argument("--source", type=Path, default=ROOT / "Assets", help="the sources (default: Assets)")
    parser.add_argument("--locked", action=argparse.BooleanOptionalAction, help="put them behind a rewarded ad")
    arguments = parser.parse_args()

    try:
        rows = wardrobe.read_item_table(arguments.source)
    except ContentError as error:
        sys.exit(str(error))
    errors = []
    for path in arguments.files:
        try:
            register(wardrobe.Garment(path), arguments.source, rows, arguments.locked)
        except (ContentError, OSError) as error:
            errors.append(f"{path}: {error}")
    wardrobe.write_item_table(arguments.source, rows)
    if errors:
        sys.exit("\n".join(errors))


if __name__ == "__main__":
    main()
