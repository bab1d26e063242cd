"""Pixels with a pivot: trimming, die-cut rims and the sprite index's entries."""

import io
import math
from dataclasses import dataclass, replace

import numpy
from PIL import Image, ImageFilter

from jobs import ContentError, write_if_changed

SHADOW_COLOUR = (140, 69, 97)
SHADOW_OPACITY = 0.24
TRIM_MARGIN = 2  # clear pixels left round a trimmed picture, so that filtering fades its edge out


@dataclass(frozen=True)
class Picture:
    image: Image.Image
    scale: float  # raster px per SVG px
    svg_ppu: float  # SVG px per world unit
    pivot: tuple[float, float]  # raster px from the top-left corner
    border: tuple[float, ...] = (0, 0, 0, 0)
    mipmaps: bool = True  # for pictures that are drawn far below their size

    def bounds(self):
        """The box of everything drawn, in raster px."""
        box = self.image.getchannel("A").getbbox()
        if box is None:
            raise ContentError("nothing is drawn on the canvas")
        return box

    def trimmed(self, margin=TRIM_MARGIN):
        left, top, right, bottom = self.bounds()
        left, top = left - margin, top - margin
        image = self.image.crop((left, top, right + margin, bottom + margin))
        return replace(self, image=image, pivot=(self.pivot[0] - left, self.pivot[1] - top))

    def over(self, other):
        """This picture laid on another of the same canvas."""
        return replace(self, image=Image.alpha_composite(other.image, self.image))

    def as_sticker(self, width):
        """The picture on its own rim, `width` SVG px wide, within the same canvas."""
        return self.over(replace(self, image=_die_cut(self.image, width * self.scale)))

    def rim(self, width):
        """The rim alone. It has no fine detail, so half the resolution serves and saves memory."""
        radius = width * self.scale
        roomy = self.trimmed(math.ceil(2 * radius) + TRIM_MARGIN)
        image = _die_cut(roomy.image, radius).reduce(2)
        return Picture(image, self.scale / 2, self.svg_ppu, (roomy.pivot[0] / 2, roomy.pivot[1] / 2)).trimmed()

    def save(self, path):
        """Writes the PNG and returns {address: entry} for the sprite index."""
        png = io.BytesIO()
        self.image.save(png, "PNG", compress_level=3)
        write_if_changed(path, png.getvalue())
        entry = {
            "size": list(self.image.size),
            "pixelsPerUnit": round(self.svg_ppu * self.scale, 4),
            "pivot": [round(value, 3) for value in self.pivot],
            "border": [round(value, 3) for value in self.border],
            "scale": self.scale,
        }
        if not self.mipmaps:
            entry["mipmaps"] = False
        return {path.stem: entry}


def _die_cut(image, radius):
    """A white shape `radius` px larger than the image's all round, on a soft shadow."""
    # Glows and cast shadows are not paper: only what is mostly opaque gets an edge.
    solid = image.getchannel("A").point(lambda alpha: min(255, max(0, (alpha - 80) * 3)))
    grown = Image.fromarray(_dilate(numpy.asarray(solid), round(radius)))
    # Blurring and sharpening again rounds the notches, as scissors would.
    blur = max(0.5, radius / 4)
    paper = grown.filter(ImageFilter.GaussianBlur(blur)).point(lambda a: min(255, max(0, 128 + (a - 128) * blur * 1.8)))

    shift = (-round(radius * 0.25), -round(radius * 0.5))
    shade = paper.crop((*shift, shift[0] + paper.width, shift[1] + paper.height))
    shade = shade.filter(ImageFilter.GaussianBlur(radius / 7)).point(lambda alpha: alpha * SHADOW_OPACITY)
    shadow = Image.new("RGBA", image.size, SHADOW_COLOUR)
    shadow.putalpha(shade)
    white = Image.new("RGBA", image.size, "white")
    white.putalpha(paper)
    return Image.alpha_composite(shadow, white)


def _dilate(alpha, radius):
    """The maximum over a disc, built row by row from ever wider horizontal runs."""
    height, width = alpha.shape
    padded = numpy.pad(alpha, radius)
    run = padded[:, radius : radius + width].copy()
    result = numpy.zeros_like(alpha)
    reach = 0
    for rise in range(radius, -1, -1):
        while reach < min(radius, int(math.sqrt((radius + 0.5) ** 2 - rise**2))):
            reach += 1
            for start in (radius - reach, radius + reach):
                numpy.maximum(run, padded[:, start : start + width], out=run)
        for start in (radius - rise, radius + rise):
            numpy.maximum(result, run[start : start + height], out=result)
    return result
