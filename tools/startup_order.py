#!/usr/bin/python3
"""Writes the functions of the game that run until its first screen takes input, one mangled name a line, for the
release build to lay out together: each page of code that the start touches brings its neighbours with it, so code
run at the start and spread over the whole program keeps all of it resident.

Runs the release game once under Valgrind's callgrind in a window under Xvfb, which takes several minutes. Needs
valgrind, Xvfb and nm. Run it again when the program's own pages resident at the first screen go over their limit in
`tools/measure.py peer`."""

import argparse
import os
import re
import subprocess
import tempfile
import time
from pathlib import Path

from measure import LOADING_SCREEN, ROOT, Display

ORDER = ROOT / "cmake/StartupOrder.txt"


def ran_until_first_screen(program, folder):
    """The names of the functions that ran in `program`, and in the libraries it uses, until its first screen."""
    with Display() as display:
        environment = dict(os.environ, DISPLAY=display.name, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
                           LIBGL_ALWAYS_SOFTWARE="1", LP_NUM_THREADS="0")
        environment.pop("WAYLAND_DISPLAY", None)
        game = subprocess.Popen(
            ["valgrind", "--tool=callgrind", "--demangle=no", f"--callgrind-out-file={folder}/run.%p", program,
             "--data-dir", f"{folder}/data", "--network", "off"],
            env=environment, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        try:
            for line in game.stdout:
                if re.match(rf"open screen view (?!{LOADING_SCREEN}\b)", line):
                    break
            else:
                raise RuntimeError("the game ended before its first screen")
            subprocess.run(["callgrind_control", "--dump", str(game.pid)], check=True, capture_output=True)
            dump = Path(f"{folder}/run.{game.pid}.1")
            while not dump.exists():
                time.sleep(0.1)
        finally:
            game.terminate()
            game.wait()
    names = {}
    ran = set()
    # Names are given once in full and then by number; a recursive call's name ends in its depth.
    for line in dump.read_text(errors="replace").splitlines():
        if function := re.match(r"c?fn=\((\d+)\)(?: (.*))?$", line):
            if function[2]:
                names[function[1]] = re.sub(r"'\d+$", "", function[2])
            if line.startswith("fn="):
                ran.add(names[function[1]])
    return ran


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, default=ROOT / "build/release",
                        help="the release build folder (default: build/release)")
    arguments = parser.parse_args()
    program = arguments.build / "bin/quillaro"
    with tempfile.TemporaryDirectory() as folder:
        ran = ran_until_first_screen(program, folder)
    symbols = subprocess.run(["nm", "--defined-only", program], capture_output=True, text=True, check=True).stdout
    functions = {name for _, kind, name in (line.split(" ", 2) for line in symbols.splitlines()) if kind in "tTwW"}
    ORDER.write_text("".join(f"{name}\n" for name in sorted(functions & ran)))
    print(f"{len(functions & ran)} of the program's {len(functions)} functions ran until its first screen")


if __name__ == "__main__":
    main()
