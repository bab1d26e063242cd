"""An SVG source: its data- attributes, its layers and its pixels."""

import io
from xml.etree import ElementTree

from PIL import Image

from jobs import ContentError, run_tool

SVG = "{http://www.w3.org/2000/svg}"
# Layouts stretch these to a box near their own size: their margins matter, and they are never shrunk far enough to
# need mipmaps.
LAYOUT_PREFIXES = ("Ui_", "Icon_")
# Texels to spare beyond a picture's largest use, for a zoom that overshoots a little or a position between pixels.
USE_MARGIN = 1.1


class Drawing:
    def __init__(self, path):
        try:
            self._root = ElementTree.parse(path).getroot()
        except ElementTree.ParseError as error:
            raise ContentError(f"not well-formed XML: {error}") from None

    def numbers(self, name, count, default=None):
        """The root's attribute as a tuple of exactly `count` numbers."""
        text = self._root.get(name)
        if text is None:
            return default
        try:
            values = tuple(float(word.removesuffix("px")) for word in text.replace(",", " ").split())
        except ValueError:
            values = ()
        if len(values) != count:
            raise ContentError(f'{name}="{text}": expected {count} number(s)')
        return values

    def positive(self, name, default=None):
        """The root's attribute as one number above zero."""
        (value,) = self.numbers(name, 1, (default,))
        if value is not None and value <= 0:
            raise ContentError(f"{name} must be above zero")
        return value

    @property
    def size(self):
        _, _, width, height = self.numbers("viewBox", 4, (0, 0, None, None))
        size = self.positive("width", width), self.positive("height", height)
        if None in size:
            raise ContentError("expected a viewBox, or a width and a height")
        return size

    @property
    def pivot(self):
        """In SVG px from the canvas's top-left corner."""
        width, height = self.size
        pivot = self.numbers("data-pivot", 2)
        if pivot is None:
            return width / 2, height / 2
        left, top, box_width, box_height = self.numbers("viewBox", 4, (0, 0, width, height))
        return (pivot[0] - left) * width / box_width, (pivot[1] - top) * height / box_height

    def scale(self, default, use=None):
        """Raster px per SVG px: `data-scale`, or else `default`, but no more than `use` screen px per SVG px need."""
        scale = self.positive("data-scale", default)
        return scale if use is None else min(scale, round(use * USE_MARGIN, 3))

    def has_layer(self, name):
        return any(child.get("id") == name for child in self._root)

    def render(self, scale, layer=None):
        """The whole canvas as straight-alpha RGBA; with `layer`, only that top-level group."""
        root = ElementTree.Element(self._root.tag, self._root.attrib)
        for child in self._root:
            # Other layers move into <defs>, where the wanted one can still <use> them.
            hidden = layer is not None and child.get("id") != layer
            (ElementTree.SubElement(root, SVG + "defs") if hidden else root).append(child)
        png = run_tool(["rsvg-convert", "--zoom", scale], ElementTree.tostring(root))
        return Image.open(io.BytesIO(png)).convert("RGBA")
