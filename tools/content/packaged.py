"""Jobs for the content that comes from Debian packages: fonts and flags."""

from functools import partial
from pathlib import Path

from PIL import Image

from jobs import ContentError, Job, write_if_changed
from picture import Picture
from sprites import sprite_path

FONT_FOLDER = Path("/usr/share/fonts")
FONTS = {
    "Font_Ui": ("fonts-quicksand", "Quicksand-Bold.[ot]tf"),
    "Font_Hand": ("fonts-comic-neue", "ComicNeue-Bold.[ot]tf"),
}
FLAG_PACKAGE = "iso-flags-png-320x240"
FLAG_FOLDER = Path("/usr/share") / FLAG_PACKAGE
FLAG_SIZE = (64, 48)


def jobs(_source, out):
    for address, (package, pattern) in FONTS.items():
        font = _installed(package, FONT_FOLDER.rglob(pattern))[0]
        target = out / "Fonts" / (address + font.suffix)
        yield Job([font], [target], partial(_copy, font, target))

    for flag in _installed(FLAG_PACKAGE, FLAG_FOLDER.glob("??.png")):
        target = sprite_path(out, f"Flag_{flag.stem.upper()}")
        yield Job([flag], [target], partial(_shrink_flag, flag, target))


def _installed(package, matches):
    files = sorted(matches)
    if not files:
        raise ContentError(f"the package {package} is not installed (see packages.txt)")
    return files


def _copy(path, target):
    write_if_changed(target, path.read_bytes())


def _shrink_flag(path, target):
    image = Image.open(path).convert("RGBA").resize(FLAG_SIZE, Image.LANCZOS)
    return Picture(image, scale=1, svg_ppu=100, pivot=(FLAG_SIZE[0] / 2, FLAG_SIZE[1] / 2)).save(target)
