"""Jobs that turn SVG sources into sprites. Each returns its entries for the sprite index."""

from dataclasses import replace
from functools import partial, reduce

import uses
import wardrobe
from drawing import LAYOUT_PREFIXES, Drawing
from jobs import ContentError, Job
from picture import Picture

FOLDER = "Sprites"
DOLL_RIM_SCALE = 2


def sprite_path(out, address):
    return out / FOLDER / f"{address}.png"


def jobs(source, out):
    garments = wardrobe.garments(source)
    table = wardrobe.read_item_table(source)
    largest = uses.read(source)
    for garment in garments:
        row = table.get(garment.item)
        yield _garment_job(garment, row.offset if row else None, largest.get(garment.item), out)

    for path in sorted(set(source.rglob("*.svg")) - {garment.path for garment in garments}):
        target = sprite_path(out, path.stem)
        use = largest.get(path.stem)
        yield Job([path], [target], partial(_make_sprite, path, use, target), use)

    for kind in (wardrobe.GIRL, wardrobe.BOY):
        if bodies := kind.bodies(source):
            target = sprite_path(out, kind.rim)
            yield Job(bodies, [target], partial(_make_doll_rim, bodies, kind.rim_layer, target))


def _make_sprite(path, use, target):
    drawing = Drawing(path)
    scale = drawing.scale(1, use)
    border = drawing.numbers("data-border", 4)
    picture = Picture(
        image=drawing.render(scale),
        scale=scale,
        svg_ppu=drawing.positive("data-ppu", 100),
        pivot=tuple(value * scale for value in drawing.pivot),
        border=tuple(value * scale for value in border or (0, 0, 0, 0)),
        mipmaps=not path.stem.startswith(LAYOUT_PREFIXES),
    )
    if width := drawing.positive("data-sticker"):
        picture = picture.as_sticker(width)
    if border is None and not path.stem.startswith(LAYOUT_PREFIXES):
        picture = _trim_keeping_full_edges(picture)
    return picture.save(target)


def _trim_keeping_full_edges(picture):
    """A picture that fills its canvas gets no clear margin: backdrops and tiles must meet without a seam."""
    return picture if picture.bounds() == (0, 0, *picture.image.size) else picture.trimmed()


def _garment_job(garment, offset, use, out):
    targets = {name: sprite_path(out, f"{garment.item}_{name}") for name in ("Sprite", "Rim")}
    try:
        if Drawing(garment.path).has_layer("back"):
            targets["Back"] = sprite_path(out, f"{garment.item}_Back")
    except ContentError:
        pass  # the job meets the same fault and reports it
    job = partial(_make_garment, garment, offset, use, targets)
    return Job([garment.path], list(targets.values()), job, (offset, use))


def _make_garment(garment, offset, use, targets):
    layers = garment.layers(use)
    whole = wardrobe.flatten(layers)
    # The game puts the item at the table's offset. Pivoting there keeps the fit even after a redraw.
    x, y = offset or wardrobe.measure(whole)[0]
    unit = whole.scale * whole.svg_ppu
    pivot = whole.pivot[0] + x * unit, whole.pivot[1] - y * unit

    entries = replace(layers["front"], pivot=pivot).trimmed().save(targets["Sprite"])
    entries |= replace(whole, pivot=pivot).rim(wardrobe.RIM_WIDTH).save(targets["Rim"])
    if "back" in layers:
        entries |= replace(layers["back"], pivot=pivot).trimmed().save(targets["Back"])
    return entries


def _make_doll_rim(bodies, layer, target):
    pictures = [wardrobe.on_canvas(Drawing(path).render(DOLL_RIM_SCALE, layer), DOLL_RIM_SCALE) for path in bodies]
    return reduce(Picture.over, pictures).rim(wardrobe.RIM_WIDTH).save(target)
