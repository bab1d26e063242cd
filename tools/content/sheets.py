#!/usr/bin/python3
"""Renders contact sheets from the built sprites, placed by their pivots as the game places them."""

import argparse
import json
import math
import random
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

import build
import wardrobe
from jobs import ContentError
from sprites import sprite_path

BACKGROUND = "#F7C9D6"
PAGE_COLOUR = "#FFF6E6"
INK = "#63364A"
CAPTION_HEIGHT = 24
SHEET_WIDTH = 2000
SHEET_HEIGHT = 1700
DOLL_VIEW = (5.8, 11.6)  # world units
PAGE = (5.4, 7.4)
OUTFIT_COUNT = 14
BOOKS = Path("QuillaroBase/BookDressUp")


class View:
    """A picture of a patch of the world, centred on the origin."""

    def __init__(self, content, size, unit, colour=BACKGROUND):
        self._content = content
        self._unit = unit
        self.image = Image.new("RGB", (round(size[0] * unit), round(size[1] * unit)), colour)

    def place(self, address, position=(0, 0), scale=1):
        entry = self._content.index[address]
        zoom = scale * self._unit / entry["pixelsPerUnit"]
        left = self.image.width / 2 + position[0] * self._unit - entry["pivot"][0] * zoom
        top = self.image.height / 2 - position[1] * self._unit - entry["pivot"][1] * zoom
        # Resampling from a padded copy places the sprite to a fraction of a pixel.
        width, height = entry["size"]
        pad = math.ceil(2 / zoom)
        padded = self._content.image(address).crop((-pad, -pad, width + pad, height + pad))
        size = math.ceil(width * zoom) + 1, math.ceil(height * zoom) + 1
        x, y = pad - left % 1 / zoom, pad - top % 1 / zoom
        sprite = padded.resize(size, Image.LANCZOS, (x, y, x + size[0] / zoom, y + size[1] / zoom))
        self.image.paste(sprite, (math.floor(left), math.floor(top)), sprite)


class Content:
    def __init__(self, source, out):
        self.source = source
        self._out = out
        self.index = json.loads((out / build.SPRITE_INDEX).read_bytes())
        self.rows = wardrobe.read_item_table(source)
        self.font = ImageFont.truetype(str(next(out.glob("Fonts/Font_Ui.*"))), 15)

    def image(self, address):
        return Image.open(sprite_path(self._out, address))

    def garments(self, folders):
        """The garments in those theme folders (all, given none) that are ready to wear."""
        for garment in wardrobe.garments(self.source):
            if folders and garment.path.parent.name not in folders:
                continue
            if garment.item not in self.rows:
                print(f"{garment.path}: not in the item table; run garment.py", file=sys.stderr)
            elif f"{garment.item}_Sprite" in self.index:
                yield garment

    def dressed(self, kind, body, outfit, unit):
        view = View(self, DOLL_VIEW, unit)
        items = [garment.item for garment in sorted(outfit, key=lambda garment: wardrobe.SLOTS.index(garment.slot))]

        def wear(layer):
            for item in items:
                if f"{item}_{layer}" in self.index:
                    view.place(f"{item}_{layer}", self.rows[item].offset)

        wear("Rim")
        view.place(kind.rim)
        wear("Back")
        view.place(body.stem)
        wear("Sprite")
        return view.image


def garment_sheets(content, folders, unit):
    """Every garment on each doll of its kind."""
    sheets = {}
    for garment in content.garments(folders):
        for body in garment.kind.bodies(content.source):
            cell = garment.item, content.dressed(garment.kind, body, [garment], unit)
            sheets.setdefault(f"garments_{garment.path.parent.name}_{body.stem}", []).append(cell)
    return sheets


def outfit_sheets(content, folders, unit, seed):
    """Random full outfits, to show up combinations that layer badly."""
    chance = random.Random(seed)
    garments = list(content.garments(folders))
    sheets = {}
    for name, kind in (("outfits_girl", wardrobe.GIRL), ("outfits_boy", wardrobe.BOY)):
        bodies = kind.bodies(content.source)
        racks = {}
        for garment in garments:
            if garment.kind == kind:
                racks.setdefault(garment.slot, []).append(garment)
        for number in range(OUTFIT_COUNT if racks and bodies else 0):
            skipped = ["Shirt", "Pant"] if "ShirtFull" in racks and chance.random() < 0.4 else ["ShirtFull"]
            skipped += [slot for slot in ("Jacket", "Hand") if chance.random() < 0.5]
            outfit = [chance.choice(rack) for slot, rack in racks.items() if slot not in skipped]
            body = bodies[number % len(bodies)]
            sheets.setdefault(name, []).append((body.stem, content.dressed(kind, body, outfit, unit)))
    return sheets


def book_sheets(content, names, unit):
    """Every spread of the books whose file name contains one of `names`."""
    sheets = {}
    for path in sorted((content.source / BOOKS).glob("*.txt")):
        if names and not any(name in path.stem for name in names):
            continue
        pages = json.loads(path.read_bytes())
        for left in range(1, len(pages) + 1, 2):
            view = View(content, (2 * PAGE[0] + 0.6, PAGE[1] + 0.2), unit, PAGE_COLOUR)
            ImageDraw.Draw(view.image).line([(view.image.width / 2, y) for y in (0, view.image.height)], BACKGROUND, 3)
            locked = []
            for number, centre in ((left, -PAGE[0] / 2 - 0.15), (left + 1, PAGE[0] / 2 + 0.15)):
                for entry in pages.get(str(number), []):
                    item = entry["Item"]
                    if item not in content.rows or f"{item}_Sprite" not in content.index:
                        print(f"{path}: {item} has no drawing or no row in the item table", file=sys.stderr)
                        continue
                    x, y = wardrobe.parse_point(entry["OffSet"])
                    for layer in ("Rim", "Back", "Sprite"):
                        if f"{item}_{layer}" in content.index:
                            view.place(f"{item}_{layer}", (centre + x, y), content.rows[item].scale_in_book)
                    locked += [item] * content.rows[item].locked
            caption = f"pages {left}-{left + 1}" + (f"; locked: {', '.join(locked)}" if locked else "")
            sheets.setdefault(f"book_{path.stem}", []).append((caption, view.image))
    return sheets


def picture_cells(content, paths, side):
    cells = []
    for path in sorted(paths):
        if path.stem in content.index:
            sprite = content.image(path.stem)
            sprite.thumbnail((side - 8, side - 8), Image.LANCZOS)
            cell = Image.new("RGB", (side, side), BACKGROUND)
            cell.paste(sprite, ((side - sprite.width) // 2, (side - sprite.height) // 2), sprite)
            cells.append((path.stem, cell))
    return cells


def save_sheet(cells, stem, font):
    """Lays captioned cells of one size out in a grid, over as many files as it takes."""
    width, height = cells[0][1].width + 4, cells[0][1].height + CAPTION_HEIGHT
    columns = min(len(cells), max(1, SHEET_WIDTH // width))
    per_file = columns * max(1, SHEET_HEIGHT // height)
    for number, start in enumerate(range(0, len(cells), per_file), 1):
        batch = cells[start : start + per_file]
        sheet = Image.new("RGB", (columns * width, math.ceil(len(batch) / columns) * height), "white")
        for place, (caption, image) in enumerate(batch):
            x, y = place % columns * width, place // columns * height
            sheet.paste(image, (x + 2, y))
            ImageDraw.Draw(sheet).text((x + width / 2, y + image.height + 2), caption, INK, font, "ma")
        path = stem.with_name(stem.name + (f"_{number}.png" if number > 1 else ".png"))
        sheet.save(path, compress_level=1)
        print(path)


def make_sheets(content, arguments):
    what, names, unit = arguments.what, arguments.names, 48 * arguments.zoom
    sheets = {}
    if what in ("all", "garments"):
        sheets |= garment_sheets(content, names, unit)
    if what in ("all", "outfits"):
        sheets |= outfit_sheets(content, names, unit, arguments.seed)
    if what in ("all", "books"):
        sheets |= book_sheets(content, names, unit * 1.15)
    if what in ("all", "backdrops"):
        backdrops = content.source.glob("Art/Levels/*/*_Backdrop.svg")
        sheets["backdrops"] = picture_cells(content, backdrops, round(660 * arguments.zoom))
    if what == "pictures":
        for folder in map(Path, names):
            paths = folder.rglob("*.svg")
            sheets[f"pictures_{folder.name}"] = picture_cells(content, paths, round(328 * arguments.zoom))
    return {name: cells for name, cells in sheets.items() if cells}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    kinds = ["all", "garments", "outfits", "books", "backdrops", "pictures"]
    parser.add_argument("what", nargs="?", default="all", choices=kinds)
    parser.add_argument("names", nargs="*", help="themes (garments, outfits), book names, or folders (pictures)")
    parser.add_argument("--zoom", type=float, default=1)
    parser.add_argument("--seed", type=int, default=1, help="picks the random outfits")
    parser.add_argument("--sheets", type=Path, default=build.ROOT / "build/sheets", help="default: build/sheets")
    build.add_folder_arguments(parser)
    arguments = parser.parse_args()

    try:
        errors = build.build(arguments.source, arguments.out).errors
        content = Content(arguments.source, arguments.out)
    except ContentError as error:
        sys.exit(str(error))
    arguments.sheets.mkdir(parents=True, exist_ok=True)
    for name, cells in make_sheets(content, arguments).items():
        save_sheet(cells, arguments.sheets / name, content.font)
    if errors:
        sys.exit("\n".join(errors))


if __name__ == "__main__":
    main()
