#!/usr/bin/python3
"""Fails when a file under src/ includes a layer that it should not know."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"

# From the bottom up. Folders of one rank may include each other.
RANKS = [["engine"], ["foundation"], ["screenflow", "blueprints"], ["services"], ["template"], ["template_screens"],
         ["game", "styling"], ["apps"]]
RANK = {folder: rank for rank, folders in enumerate(RANKS) for folder in folders}

# Upward includes that behaviour demands, besides those of installers: file -> why.
EXCEPTIONS = {}

MACHINE_HEADERS = re.compile(r"SDL|GLES|EGL|sqlite|SQLiteCpp|curl/")
INCLUDE = re.compile(r'^#include [<"]([^>"]+)[>"]', re.MULTILINE)


def problem(file, header):
    layer, target = file.parts[0], header.split("/")[0]
    if layer == "platform":
        return "the platform knows only the engine" if RANK.get(target, 0) > 0 else None
    if MACHINE_HEADERS.match(header):
        return "only the platform talks to the machine"
    if target == "platform":
        is_sdk_interface = re.fullmatch(r"platform/sdk/\w+Sdks?\.h", header)
        return None if layer == "apps" or is_sdk_interface else "only the apps know the platform"
    if RANK.get(target, 0) > RANK[layer] and "Installer" not in file.name and file.as_posix() not in EXCEPTIONS:
        return "it lies in a higher layer"
    return None


def main():
    problems = []
    for path in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        file = path.relative_to(SOURCES)
        for header in INCLUDE.findall(path.read_text()):
            if reason := problem(file, header):
                problems.append(f"src/{file} must not include {header}: {reason}")
    print("\n".join(problems) or "The layers are in order")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
