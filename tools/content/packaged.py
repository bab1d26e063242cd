"""Jobs for the content that comes from Debian packages: fonts and flags."""

import re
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
FLAG_SIZE = (96, 72)
# Only the flags that some template names are made: the package has over 250.
FLAG_ADDRESS = re.compile(rb"\bFlag_([A-Z]{2})\b")


def jobs(source, out):
    for address, (package, pattern) in FONTS.items():
        font = _installed(package, FONT_FOLDER.rglob(pattern))[0]
        target = out / "Fonts" / (address + font.suffix)
        yield Job([font], [target], partial(_copy, font, target))

    named = _named_flags(source)
    if named and not FLAG_FOLDER.is_dir():
        raise ContentError(f"the package {FLAG_PACKAGE} is not installed (see packages.txt)")
    for code, template in named.items():
        target = sprite_path(out, f"Flag_{code}")
        flag = FLAG_FOLDER / f"{code.lower()}.png"
        if flag.is_file():
            yield Job([flag], [target], partial(_shrink_flag, flag, target))
        else:
            yield Job([template], [target], partial(_no_flag, code))


def _named_flags(source):
    """Each country code that a template names, with the first template that does."""
    named = {}
    for template in sorted(source.rglob("*.yaml")):
        for code in FLAG_ADDRESS.findall(template.read_bytes()):
            named.setdefault(code.decode(), template)
    return dict(sorted(named.items()))


def _installed(package, matches):
    files = sorted(matches)
    if not files:
        raise ContentError(f"the package {package} is not installed (see packages.txt)")
    return files


def _copy(path, target):
    write_if_changed(target, path.read_bytes())


def _no_flag(code):
    raise ContentError(f"{FLAG_PACKAGE} has no flag of {code}")


def _shrink_flag(path, target):
    image = Image.open(path).convert("RGBA").resize(FLAG_SIZE, Image.LANCZOS)
    return Picture(image, scale=1, svg_ppu=100, pivot=(FLAG_SIZE[0] / 2, FLAG_SIZE[1] / 2)).save(target)
