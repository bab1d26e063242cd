"""What the tools know about dolls and garments: the canvas, the slots and the item table."""

from dataclasses import dataclass
from pathlib import Path

from drawing import Drawing
from jobs import ContentError, read_table, write_if_changed
from picture import Picture

CANVAS = (500, 1000)
PIXELS_PER_UNIT = 90
RIM_WIDTH = 7

# Back to front.
SLOTS = (
    "Sock", "Shoes", "Pant", "Shirt", "ShirtFull", "Hand", "Jacket", "Bracelet", "Item", "Hair", "Earring",
    "HairAccessory",
)  # fmt: skip
CLOSE_UP_SLOTS = ("Hair", "Earring", "HairAccessory")

GARMENTS = Path("Art/Garments")
DOLLS = Path("Art/Dolls")
ITEM_TABLE = Path("Resources/BlueprintData/ItemOffsetBlueprint.csv")
ITEM_COLUMNS = ["Item", "Offset", "IsBuyWithAds", "ScaleInBook"]


@dataclass(frozen=True)
class DollKind:
    pattern: str
    rim: str
    rim_layer: str | None = None  # the group that the rim follows, if not the whole drawing

    def bodies(self, source):
        return sorted((source / DOLLS).glob(self.pattern))


GIRL = DollKind("doll_*.svg", "Doll_Rim")
BOY = DollKind("boy_*.svg", "Boy_Rim", rim_layer="body")  # their hair differs too much to share a rim


@dataclass(frozen=True)
class Garment:
    path: Path

    @property
    def item(self):
        return self.path.stem

    @property
    def kind(self):
        return BOY if self.item.startswith("Boy") else GIRL

    @property
    def slot(self):
        slot = self.item.removeprefix("Boy").partition("_")[0]
        if slot not in SLOTS:
            raise ContentError(f"expected a name like <Slot>_<Name>.svg, the slot one of {', '.join(SLOTS)}")
        return slot

    def layers(self, use=None):
        """{"front": picture} and perhaps "back", on the whole canvas, pivoted at the doll's origin; sized for `use`
        screen px per SVG px, if given."""
        drawing = Drawing(self.path)
        if drawing.size != CANVAS or not drawing.has_layer("front"):
            raise ContentError('expected a 500 x 1000 canvas with a top-level <g id="front">')
        scale = drawing.scale(2 if self.slot in CLOSE_UP_SLOTS else 1.5, use)
        names = [name for name in ("front", "back") if drawing.has_layer(name)]
        return {name: on_canvas(drawing.render(scale, name), scale) for name in names}


def garments(source):
    return [Garment(path) for path in sorted((source / GARMENTS).rglob("*.svg"))]


def on_canvas(image, scale):
    return Picture(image, scale, PIXELS_PER_UNIT, (CANVAS[0] / 2 * scale, CANVAS[1] / 2 * scale))


def flatten(layers):
    return layers["front"].over(layers["back"]) if "back" in layers else layers["front"]


def measure(picture):
    """The centre (y up, from the pivot) and the size of what is drawn, in world units."""
    left, top, right, bottom = picture.bounds()
    unit = picture.scale * picture.svg_ppu
    centre = ((left + right) / 2 - picture.pivot[0]) / unit, (picture.pivot[1] - (top + bottom) / 2) / unit
    return centre, ((right - left) / unit, (bottom - top) / unit)


def parse_point(text):
    """The x and y of "x|y|z"."""
    x, y, _ = map(float, text.split("|"))
    return x, y


@dataclass(frozen=True)
class ItemRow:
    offset: tuple[float, float]
    locked: bool
    scale_in_book: float


def read_item_table(source):
    """{item: row} in file order. Of two rows for one item, as a merge can leave, the later holds."""

    def row(item, offset, locked, scale):
        return item, ItemRow(parse_point(offset), locked.upper() == "TRUE", float(scale))

    return dict(read_table(source / ITEM_TABLE, ITEM_COLUMNS, row, "Shirt_Plain,0|1.1|0,FALSE,0.8"))


def write_item_table(source, rows):
    lines = [",".join(ITEM_COLUMNS)]
    for item, row in rows.items():
        lines.append(f"{item},{row.offset[0]:g}|{row.offset[1]:g}|0,{str(row.locked).upper()},{row.scale_in_book:g}")
    write_if_changed(source / ITEM_TABLE, "\n".join([*lines, ""]).encode())
