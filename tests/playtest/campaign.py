#!/usr/bin/python3
"""Runs the playtest many times over, and checks what one run cannot see by itself."""

import argparse
import concurrent.futures
import json
import os
import random
import re
import shlex
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools/content"))

import uses  # noqa: E402

COINS_FOR_A_LEVEL = 450


class Failure(Exception):
    pass


def require(condition, message):
    if not condition:
        raise Failure(message)


class Run:
    """What one run of the playtest printed."""

    def __init__(self, command, status, output):
        self.command, self.status, self.output = shlex.join(command), status, output
        self.looks = self._by_level(r"^level (\d+) look: (.*)$")
        self.pages = self._by_level(r"^page (\d+) shows: (.*)$")
        self.passed = self._by_level(r"^level (\d+) passed: (.*)$")

    def _by_level(self, pattern):
        return {int(level): text for level, text in re.findall(pattern, self.output, re.MULTILINE)}

    def succeeded(self):
        """Gives the figures of the last line."""
        news = [line for line in self.output.splitlines() if not re.match(r"(level|page) \d+ |starts at", line)]
        require(self.status == 0, "\n  ".join([f"{self.command} ended with {self.status}", *news[:20]]))
        return json.loads(self.output.splitlines()[-1])


def play(program, kill_after=None, prefix=(), **options):
    command = [*prefix, program]
    for name, value in options.items():
        command += ["--" + name.replace("_", "-"), str(value)]
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                          errors="replace") as process:
        try:
            output, _ = process.communicate(timeout=kill_after)
        except subprocess.TimeoutExpired:
            process.kill()
            output, _ = process.communicate()
    return Run(command, process.returncode, output)


def relaunch(program, folder, looks):
    """Starts the game again and reads the diary, whose pages must show `looks`. Gives their number and the coins."""
    run = play(program, data_dir=folder, levels=0)
    coins = run.succeeded()["coins"]
    level = int(re.search(r"^starts at level (\d+)", run.output, re.MULTILINE)[1])
    require(sorted(run.pages) == list(range(1, level)), f"at level {level} the diary has the pages {sorted(run.pages)}")
    for page, look in run.pages.items():
        require(look == looks.get(page), f"page {page} shows '{look}', but she was left in '{looks.get(page)}'")
    return level - 1, coins


def for_each_seed(arguments, check):
    def attempt(seed):
        try:
            check(seed)
            return True
        except Failure as failure:
            print(f"seed {seed}: {failure}", flush=True)
            return False

    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        results = list(pool.map(attempt, range(arguments.first, arguments.first + arguments.runs)))
    require(all(results), f"{results.count(False)} of {len(results)} runs failed")
    return f"{len(results)} runs"


def diary(arguments):
    """Seven levels pay 3,150 coins, no picture is drawn larger than the build sized it for, and after a relaunch every
    page shows its doll as she was left."""
    with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as scratch:
        measured = Path(scratch) / "uses.json"
        run = play(arguments.program, data_dir=folder, levels=7, uses=measured)
        figures = run.succeeded()
        require(figures["coins"] == 7 * COINS_FOR_A_LEVEL, f"seven levels paid {figures['coins']} coins")
        content = Path(arguments.program).resolve().parents[2] / "content"
        blurred = uses.blurred(json.loads(measured.read_text(encoding="utf-8")),
                               json.loads((content / "sprites.json").read_text(encoding="utf-8")), ROOT / "Assets",
                               uses.read(ROOT / "Assets"))
        require(not blurred, "\n  ".join(["pictures are blurred; run tools/content/uses.py:", *blurred]))
        for level, look in run.looks.items():
            require(look.count("#") == 3 and look.count("_") >= 2, f"level {level} was played in only '{look}'")
        require(relaunch(arguments.program, folder, run.looks) == (7, figures["coins"]), "the relaunch lost something")
    return json.dumps(figures)


def monkey(arguments):
    """Three levels under 2,000 random gestures. Odd seeds play the first three levels, even seeds the other three."""

    def check(seed):
        with tempfile.TemporaryDirectory() as folder:
            if seed % 2 == 0:
                play(arguments.program, data_dir=folder, levels=3, seed=seed).succeeded()
            play(arguments.program, data_dir=folder, levels=3, monkey=2000, seed=seed).succeeded()

    return for_each_seed(arguments, check)


def kill(arguments):
    """Killed at a random moment, the game starts again with every passed level, its look and its coins."""
    start = time.monotonic()
    play(arguments.program, levels=3, monkey=300).succeeded()
    seconds = time.monotonic() - start

    def check(seed):
        with tempfile.TemporaryDirectory() as folder:
            # The monkey's pauses save the game in the middle of levels too.
            killed = play(arguments.program, kill_after=random.Random(seed).uniform(0, seconds), data_dir=folder,
                          levels=30, monkey=3000, seed=seed)
            require(killed.status == -9, f"{killed.command} ended by itself:\n{killed.output}")
            levels, coins = relaunch(arguments.program, folder, killed.looks)
            # The kill may fall between the save and its line.
            require(levels - len(killed.passed) in (0, 1), f"{len(killed.passed)} levels were passed, {levels} kept")
            require(0 <= coins - levels * COINS_FOR_A_LEVEL <= COINS_FOR_A_LEVEL, f"{coins} coins for {levels} levels")
            play(arguments.program, data_dir=folder, levels=1, seed=seed).succeeded()

    return for_each_seed(arguments, check)


def disk(arguments):
    """A full disk and an unwritable folder are told to the player once and leave the last save intact; once there is
    room again, the next save holds every level since. Root or user namespaces."""
    # Each runs the playtest, "$@", in a mount namespace of its own, with the data folder $0 in trouble. The ballast
    # that fills the disk goes as soon as the player has been told.
    troubles = {
        "a full disk": ('kept=$(mktemp -d) && mount --bind "$0" $kept && mount -t tmpfs -o size=4m disk "$0" && '
                        'cp -a $kept/. "$0" && { cat /dev/zero >"$0/ballast" 2>/dev/null; "$@" | while read -r line; '
                        'do echo "$line"; [[ $line != told:* ]] || rm -f "$0/ballast"; done; '
                        'status=${PIPESTATUS[0]}; } && cp -a "$0"/. $kept && umount $kept && rmdir $kept && '
                        'exit $status', 4),
        "an unwritable folder": ('mount --bind -o ro "$0" "$0" && "$@"', 2),
    }
    # Root needs no user namespace, which some containers forbid.
    unshare = ["unshare", "-m"] if os.geteuid() == 0 else ["unshare", "-Urm"]
    for trouble, (script, kept) in troubles.items():
        with tempfile.TemporaryDirectory() as folder:
            before = play(arguments.program, data_dir=folder, levels=2)
            coins = before.succeeded()["coins"]
            run = play(arguments.program, prefix=[*unshare, "bash", "-c", script, folder], data_dir=folder, levels=2)
            require(run.status == 1 and "Cannot save" in run.output, f"{trouble} was not reported:\n{run.output}")
            told = re.findall(r"^told: (.*)$", run.output, re.MULTILINE)
            require(len(told) == 1 and "cannot be saved" in told[0], f"{trouble} was told as {told}:\n{run.output}")
            require({3, 4} <= set(run.passed) and "stuck" not in run.output, f"{trouble} stopped the game:\n{run.output}")
            looks = {**before.looks, **{level: run.looks[level] for level in range(3, kept + 1)}}
            expected = (kept, coins + (kept - 2) * COINS_FOR_A_LEVEL)
            require(relaunch(arguments.program, folder, looks) == expected, f"{trouble} did not keep {expected}")
    return " and ".join(troubles)


def records(arguments):
    """A record of the save that no longer reads is told once and begun afresh, and the game plays on past it."""
    with tempfile.TemporaryDirectory() as folder:
        coins = play(arguments.program, data_dir=folder, levels=3).succeeded()["coins"]
        database = sqlite3.connect(Path(folder) / "prefs.db")
        with database:
            database.execute("UPDATE prefs SET value = substr(value, 1, 30) WHERE key = 'LD-KandrelUserLevelData'")
        database.close()
        run = play(arguments.program, data_dir=folder, levels=1)
        errors = re.findall(r"^error: (.*)$", run.output, re.MULTILINE)
        require(run.status == 1 and errors == ["Failed to load data LD-KandrelUserLevelData"],
                f"the level record cut short was reported as {errors}:\n{run.output}")
        require(1 in run.passed and "stuck" not in run.output, f"the damaged record stopped the game:\n{run.output}")
        told = re.findall(r"^told: (.*)$", run.output, re.MULTILINE)
        require(len(told) == 1 and "damaged" in told[0], f"the level record cut short was told as {told}")
        require(re.search(r"^starts at level 1 ", run.output, re.MULTILINE), "the level record was not begun afresh")
        expected = (1, coins + COINS_FOR_A_LEVEL)
        require(relaunch(arguments.program, folder, run.looks) == expected, f"the level after did not keep {expected}")
    return "a level record cut short"


def growth(arguments):
    """From level 12 to level 60 the game gains no live objects and less than 5 MiB."""
    run = play(arguments.program, levels=60)
    run.succeeded()
    (objects, mib), (objects_later, mib_later) = (
        map(float, re.search(r"(\d+) objects, ([\d.]+) MiB", run.passed[level]).groups()) for level in (12, 60))
    summary = f"from {objects:.0f} objects and {mib} MiB to {objects_later:.0f} objects and {mib_later} MiB"
    require(objects_later <= objects and mib_later - mib < 5, summary)
    return summary


def _deep(opening, closing, depth=100_000):
    return lambda text: (opening * depth + closing * depth).encode()


def _utf16(text):
    return text.encode("utf-16")


def _replace(old, new):
    def damage(text):
        require(old in text, f"the damage expects '{old}'")
        return text.replace(old, new, 1).encode()

    return damage


def _header_only(text):
    return (text.splitlines()[0] + "\n").encode()


def _without_rows(start):
    return lambda text: "\n".join(line for line in text.splitlines() if not line.startswith(start)).encode()


def _set(data):
    return lambda text: data


# A picture's header that claims to be vast; a truncated one.
_PNG = b"\x89PNG\r\n\x1a\n"
_VAST_PNG = _PNG + b"\x00\x00\x00\rIHDR\x00\x01\x00\x00\x00\x01\x00\x00\x08\x06\x00\x00\x00\x1f\x15\xc4\x89"

_YAML_DAMAGES = {
    "empty": _set(b""),
    "null": _set(b"~\n"),
    "a list": _set(b"- SpriteRenderer\n- children\n"),
    "UTF-16": _utf16,
    "bytes that are no text": _set(b"\xff\xfe\x00\x9c\x81SpriteRenderer: {}\x00\x00"),
    "deep nesting": _deep("[", "]"),
    "an alias inside its anchor": lambda text: (text + "\nLoop: &loop [1, *loop]\n").encode(),
    "aliases that grow": lambda text: ("a: &a [" + ", ".join(["ha"] * 64) + "]\n" + "".join(
        f"{chr(98 + i)}: &{chr(98 + i)} [" + ", ".join([f"*{chr(97 + i)}"] * 64) + "]\n" for i in range(4))).encode(),
    "huge": lambda text: (text + "\n# " + "x" * (3 << 20) + "\n").encode(),
}

# Where the game reads each kind of content, and how far it must play to read it.
_YAML_FILES = {
    "a garment": ("QuillaroBase/Items/Hair_ChestnutWaves.yaml", 1),
    "an object": ("QuillaroBase/Levels/Shared/TapHint.yaml", 1),
    "a level": ("QuillaroBase/Levels/Picnic/Level_1.yaml", 1),
    "a backdrop": ("QuillaroBase/Levels/Picnic/BG_Level_1.yaml", 1),
    "a timeline": ("Ui/ScreenFlow/Transition_FadeIn.yaml", 1),
    "a screen": ("QuillaroBase/Screens/DressUpScreenView.yaml", 1),
    "the boy's garment": ("QuillaroBase/Items/BoyPant_Jeans.yaml", 3),
}

_TABLE = "Resources/BlueprintData/"
_BOOK = "QuillaroBase/BookDressUp/DressUp_Level_1.txt"
_OTHER_DAMAGES = [
    ("a level of an unknown component", "QuillaroBase/Levels/Picnic/Level_1.yaml", 1,
     lambda text: (text + "\nWobble: {}\n").encode()),
    ("a garment of an unknown member", "QuillaroBase/Items/Hair_ChestnutWaves.yaml", 1,
     lambda text: (text + "\nSpriteRenderer: {sprit: Hat}\n").encode()),
    *[(f"the item table {what}", _TABLE + "ItemOffsetBlueprint.csv", 1, damage) for what, damage in [
        ("with its header alone", _header_only), ("empty", _set(b"")), ("in UTF-16", _utf16),
        ("without the row of a garment in the book", _without_rows("Hair_ChestnutWaves,")),
        ("with a cell of the wrong type", _replace("Hair_ChestnutWaves,", "Hair_ChestnutWaves,up|down|0,")),
        ("that is huge", lambda text: (text + ("Shirt_Nothing,0|0|0,FALSE,1\n" * 400_000)).encode())]],
    *[(f"the level table {what}", _TABLE + "LevelBlueprint.csv", 1, damage) for what, damage in [
        ("with its header alone", _header_only), ("without level 1", _without_rows("1,")),
        ("with a level of the wrong type", _replace("\n1,", "\none,"))]],
    ("the diary table with its header alone", _TABLE + "LevelDiary.csv", 1, _header_only),
    ("the make-up table with a cell of the wrong type", _TABLE + "MakeUpBlueprint.csv", 1,
     _replace('""Id"":1,', '""Id"":""one"",')),
    ("the make-up table with its header alone", _TABLE + "MakeUpBlueprint.csv", 1, _header_only),
    ("the colour table with its header alone", _TABLE + "MiscParamColor.csv", 1, _header_only),
    ("the colour table with a colour of the wrong type", _TABLE + "MiscParamColor.csv", 1,
     _replace("EyeLiner2,#EE4B6A", "EyeLiner2,pink")),
    ("the item shop table with its header alone", _TABLE + "KandrelItem.csv", 1, _header_only),
    *[(f"the book {what}", _BOOK, 1, damage) for what, damage in [
        ("empty", _set(b"")), ("of the wrong type", _set(b"[1, 2]")), ("in UTF-16", _utf16),
        ("nested deep", _deep("[", "]")), ("that is huge", lambda text: ("[" + "0," * (20 << 20) + "0]").encode()),
        ("without garments", _set(b'{"1":[],"2":[]}')),
        ("with one garment", _set(b'{"1":[{"Item":"Hair_ChestnutWaves","OffSet":"0|0|0"}],"2":[]}')),
        ("naming no template", _replace("Hair_ChestnutWaves", "Hair_Nowhere"))]],
    ("the boy's book empty", "QuillaroBase/BookDressUp/Boy_DressUp.txt", 3, _set(b"")),
    *[(f"a picture {what}", "built:Sprites/Hair_ChestnutWaves_Sprite.png", 1, damage) for what, damage in [
        ("empty", _set(b"")), ("that is no picture", _set(b"<svg/>")), ("cut short", lambda text: None),
        ("that claims to be vast", _set(_VAST_PNG))]],
    *[(f"music {what}", "built:Sounds/BGM_Home.ogg", 1, damage) for what, damage in [
        ("empty", _set(b"")), ("that is no sound", _set(b"OggS" + b"\x00" * 200))]],
    ("a sound that is no sound", "built:Sounds/TakeItemOn.wav", 1, _set(b"RIFF\x10\x00\x00\x00WAVEfmt ")),
]


def _content_cases():
    for kind, (file, levels) in _YAML_FILES.items():
        for what, damage in _YAML_DAMAGES.items():
            yield f"{kind} {what}", file, levels, damage
    yield from _OTHER_DAMAGES


def content(arguments):
    """Damaged content of every kind and class, each in a copy of Assets/, is named with its file in the log, and the
    game either plays on or tells it in the window and ends: it never crashes, hangs or sticks."""
    build = Path(arguments.program).resolve().parents[2]

    def check(case):
        name, file, levels, damage = case
        # YAML may be written in UTF-16, after its byte-order mark.
        readable = file.endswith(".yaml") and damage is _utf16
        with tempfile.TemporaryDirectory() as folder:
            assets = Path(folder) / "Assets"
            subprocess.run(["cp", "-r", ROOT / "Assets", assets], check=True)
            built = file.startswith("built:")
            source = (build / "content" if built else assets) / file.removeprefix("built:")
            target = assets / file.removeprefix("built:")
            target.parent.mkdir(parents=True, exist_ok=True)
            original = source.read_bytes()
            damaged = damage(original.decode("utf-8", "replace"))
            target.write_bytes(original[:len(original) // 2] if damaged is None else damaged)
            run = play(arguments.program, kill_after=120, assets=assets, levels=levels, data_dir=Path(folder) / "data")
        # Each error with the lines indented under it.
        errors = []
        for line in run.output.splitlines():
            if line.startswith(("error:", "exception:", "told:")):
                errors.append(line)
            elif line.startswith(" ") and errors:
                errors[-1] += "\n" + line
        require(run.status in (0, 1), f"{name}: {run.command} ended with {run.status}:\n" + run.output[-2000:])
        require("stuck" not in run.output, f"{name}: the game stuck:\n" + "\n".join(errors[-20:]))
        require(readable or any(target.name in line for line in errors),
                f"{name}: no error names {target.name}:\n" + "\n".join(errors[-20:]))
        told = any(line.startswith("told:") and target.name in line for line in errors)
        figures = run.output.splitlines()[-1] if run.output else ""
        played = figures.startswith("{") and json.loads(figures)["levels"] == levels
        require(run.status == 1 and told or played,
                f"{name}: the game neither played on nor told it in the window:\n" + run.output[-2000:])
        return "told" if told else "played on"

    cases = list(_content_cases())
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        outcomes = list(pool.map(lambda case: _attempt(check, case), cases))
    failed = [outcome for outcome in outcomes if isinstance(outcome, Failure)]
    for failure in failed:
        print(failure, flush=True)
    require(not failed, f"{len(failed)} of {len(cases)} damages went wrong")
    return f"{outcomes.count('told')} told and ended, {outcomes.count('played on')} played on"


def _attempt(check, case):
    try:
        return check(case)
    except Failure as failure:
        return failure


def main():
    campaigns = {campaign.__name__: campaign for campaign in (diary, monkey, kill, disk, records, content, growth)}
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter,
                                     epilog="\n".join(f"{name:8}{run.__doc__}" for name, run in campaigns.items()))
    parser.add_argument("program", help="the playtest, such as build/release/bin/playtest")
    parser.add_argument("campaigns", nargs="+", choices=campaigns)
    parser.add_argument("--runs", type=int, default=4, help="how many seeds monkey and kill try (default: 4)")
    parser.add_argument("--first", type=int, default=1, help="the first of those seeds (default: 1)")
    parser.add_argument("--jobs", type=int, default=4, help="how many run at a time (default: 4)")
    arguments = parser.parse_args()
    for name in arguments.campaigns:
        try:
            print(f"{name}: passed, {campaigns[name](arguments)}", flush=True)
        except Failure as failure:
            sys.exit(f"{name}: {failure}")


if __name__ == "__main__":
    main()
