#!/usr/bin/python3
"""Measures how large the playtest draws each picture and keeps that as Art/LargestUse.csv, which the content build
sizes the pictures by: about one texel a screen pixel of their largest use on the largest screen."""

import argparse
import concurrent.futures
import json
import subprocess
import sys
import tempfile
from pathlib import Path

import wardrobe
from drawing import LAYOUT_PREFIXES
from jobs import read_table, write_if_changed

ROOT = Path(__file__).resolve().parents[2]
TABLE = Path("Art/LargestUse.csv")
COLUMNS = ["Picture", "ScreenPixelsPerSvgPixel", "Where"]
GARMENT_LAYERS = ("_Sprite", "_Back", "_Rim")
# A picture drawn at more than this times its recorded use is blurred by the build: the table must be measured again.
TOLERANCE = 1.25


def read(source):
    """{picture's source address: screen px per SVG px at its largest use}."""
    rows = read_table(source / TABLE, COLUMNS, lambda address, use, _: (address, float(use)), "Prop,0.75,Story")
    return dict(rows)


def write(source, uses):
    """From {address: (screen px per SVG px, the phase that draws it so)}."""
    lines = [",".join(COLUMNS), *(f"{address},{use:.3f},{where}" for address, (use, where) in sorted(uses.items()))]
    write_if_changed(source / TABLE, "\n".join([*lines, ""]).encode())


def by_source(measured, index, source):
    """{source: (screen px per SVG px, where)} from the playtest's {sprite: [screen px per texel, where]} and the sprite
    index. Any doll can be chosen and any garment worn where she is shown largest, so each takes the largest use of
    all of its kind, and a garment of its kind and slot."""
    garments = {garment.item: garment for garment in wardrobe.garments(source)}
    drawings = {path.stem for path in source.rglob("*.svg")}
    uses = {}
    for address, (pixels, where) in measured.items():
        item = next((address.removesuffix(layer) for layer in GARMENT_LAYERS if address.endswith(layer)), address)
        name = item if item in garments else address
        # Shared rims and packaged pictures have no drawing of their own to size. Interface art keeps its size: the
        # widgets that lay it out serve screens that a playthrough never opens, at other sizes.
        if name in drawings and address in index and not name.startswith(LAYOUT_PREFIXES):
            uses[name] = max(uses.get(name, (0, "")), (pixels * index[address]["scale"], where))
    alike = [[path.stem for path in kind.bodies(source)] for kind in (wardrobe.GIRL, wardrobe.BOY)]
    for slot in {(garment.kind, garment.slot) for garment in garments.values()}:
        alike.append([item for item, garment in garments.items() if (garment.kind, garment.slot) == slot])
    for names in alike:
        if most := max((uses[name] for name in names if name in uses), default=None):
            uses |= dict.fromkeys(names, most)
    return uses


def blurred(measured, index, source, table):
    """What the build made smaller than the playtest drew it, by the `table` that it read, in words."""
    return [
        f"{address} is drawn at {use:.2f} screen pixels an SVG pixel in {where}, but {TABLE} says {table[address]:.2f}"
        for address, (use, where) in sorted(by_source(measured, index, source).items())
        if address in table and use > table[address] * TOLERANCE
    ]


def measure(playtest, seeds, levels):
    """{sprite: [screen px per texel, where]}, the most over a run of each seed."""

    def play(seed):
        with tempfile.NamedTemporaryFile(suffix=".json") as report:
            done = subprocess.run([playtest, "--seed", str(seed), "--levels", str(levels), "--uses", report.name],
                                  capture_output=True, text=True, check=False)
            if done.returncode != 0:
                sys.exit(f"{playtest} --seed {seed} failed:\n{done.stdout}{done.stderr}")
            return json.loads(Path(report.name).read_text(encoding="utf-8"))

    most = {}
    with concurrent.futures.ThreadPoolExecutor(3) as pool:
        for found in pool.map(play, seeds):
            for address, use in found.items():
                most[address] = max(most.get(address, use), use)
    return most


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--playtest", type=Path, default=ROOT / "build/release/bin/playtest")
    parser.add_argument("--source", type=Path, default=ROOT / "Assets", help="the sources (default: Assets)")
    parser.add_argument("--seeds", type=int, default=6, help="how many runs, each with its own choices (default: 6)")
    parser.add_argument("--levels", type=int, default=7, help="the levels of each run (default: 7)")
    arguments = parser.parse_args()
    # The playtest reads the content it was built beside.
    index = json.loads((arguments.playtest.resolve().parents[2] / "content/sprites.json").read_text(encoding="utf-8"))
    measured = measure(arguments.playtest, range(1, arguments.seeds + 1), arguments.levels)
    write(arguments.source, by_source(measured, index, arguments.source))
    print(f"{arguments.source / TABLE}: {len(measured)} pictures measured")


if __name__ == "__main__":
    main()
