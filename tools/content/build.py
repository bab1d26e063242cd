#!/usr/bin/python3
"""Turns the art and sound sources under Assets/ into the files that the game loads."""

import argparse
import json
import sys
from pathlib import Path

import packaged
import sound
import sprites
from jobs import ContentError, locked, run_jobs, write_if_changed

ROOT = Path(__file__).resolve().parents[2]
SPRITE_INDEX = "sprites.json"

# Each has `jobs(source, out)`, which yields its jobs.
PRODUCERS = (sprites, packaged, sound)


def build(source, out):
    """Brings `out` up to date as far as the sources allow, and returns the runner's report."""
    if not source.is_dir():
        raise ContentError(f"{source}: no such folder")
    with locked(out):
        jobs = [job for producer in PRODUCERS for job in producer.jobs(source, out)]
        _check_addresses(source, jobs)
        report = run_jobs(jobs, out)
        index = {}
        for output, entries in report.results.items():
            if output.parent == out / sprites.FOLDER:
                index |= entries
        lines = [f"{json.dumps(address)}: {json.dumps(index[address])}" for address in sorted(index)]
        write_if_changed(out / SPRITE_INDEX, ("{\n" + ",\n".join(lines) + "\n}\n").encode())
    return report


def _check_addresses(source, jobs):
    """What the jobs make and the files that the game reads as they are share one space of names."""
    consumed = {path for job in jobs for path in job.inputs}
    claims = [(output.stem, job.inputs[0]) for job in jobs for output in job.outputs]
    for path in sorted(source.rglob("*.*")):
        if path.is_file() and path not in consumed and path.suffix not in ("", ".md"):
            claims.append((path.stem, path))

    owners = {}
    clashes = []
    for address, path in claims:
        if owners.setdefault(address, path) != path:
            clashes.append(f'{path}: the address "{address}" is already taken by {owners[address]}')
    if clashes:
        raise ContentError("\n".join(clashes))


def add_folder_arguments(parser):
    parser.add_argument("--source", type=Path, default=ROOT / "Assets", help="the sources (default: Assets)")
    parser.add_argument("--out", type=Path, default=ROOT / "build/content", help="default: build/content")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    add_folder_arguments(parser)
    arguments = parser.parse_args()
    try:
        report = build(arguments.source, arguments.out)
    except ContentError as error:
        sys.exit(str(error))
    if report.errors:
        sys.exit("\n".join(report.errors))
    print(f"content: {report.ran} built, {len(report.results) - report.ran} up to date")


if __name__ == "__main__":
    main()
