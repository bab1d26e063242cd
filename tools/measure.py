#!/usr/bin/python3
"""Measures the release build against its limits: start-up and memory in a window, frame times, growth, the playtest's
running time and build times. Prints a table of figure against limit, and fails when a figure is over its limit.

The window figures come from the real game under Xvfb, with SDL's X11 driver and Mesa's software OpenGL, each run with
a fresh data folder. Needs Xvfb, xdotool and strace. Run it on a quiet machine: other work inflates every time."""

import argparse
import contextlib
import json
import os
import pty
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

from PIL import ImageChops, ImageGrab

ROOT = Path(__file__).resolve().parent.parent
MIB = 1024 * 1024
# The screen with which the game starts; the loading screen comes before it.
LOADING_SCREEN = "LoadingScreenView"
# How long after its start a screen is watched for being still.
STILL_AFTER = 15
# One file of the game, to be touched for a rebuild.
GAME_FILE = "src/game/states/LevelStates.cpp"
# A drag-and-dress game that a desktop user might pick instead, as Debian installs it.
PEER = "/usr/games/ktuberling"


class Figures:
    """The table of what was measured."""

    def __init__(self):
        self.rows = []

    def add(self, name, figure, limit, unit):
        self.rows.append((name, figure, limit, unit))
        print(f"  {name}: {figure:.3g} {unit} (at most {limit:g})", flush=True)

    def over(self):
        return [row for row in self.rows if row[1] > row[2]]

    def print(self):
        width = max(len(row[0]) for row in self.rows)
        print(f"\n{'what':{width}}  {'figure':>10}  {'limit':>10}")
        for name, figure, limit, unit in self.rows:
            verdict = "over" if figure > limit else "ok"
            print(f"{name:{width}}  {figure:>10.3f}  {limit:>10g} {unit:5} {verdict}")


def load():
    return "load average {:.1f} {:.1f} {:.1f} on {} cores".format(*os.getloadavg(), os.cpu_count())


# The display that the window figures use, and the size that the game's window opens at on it: 90% of its height, 9:16.
DISPLAY_SIZE = (600, 1000)
WINDOW_SIZE = (int(DISPLAY_SIZE[1] * 0.9 * 9 / 16), int(DISPLAY_SIZE[1] * 0.9))


class Display:
    """A virtual X display, for as long as the `with` lasts."""

    def __enter__(self):
        read, write = os.pipe()
        # Without -noreset the server starts afresh whenever its last client leaves, and a game that connects meanwhile
        # finds no display.
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "{}x{}x24".format(*DISPLAY_SIZE), "-br", "-nolisten",
             "tcp", "-noreset"],
            pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as number:
            self.name = ":" + number.readline().strip()
        return self

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait()

    def is_black(self):
        return ImageGrab.grab(xdisplay=self.name).getbbox() is None


class Game:
    """The real game in a window on `display`. Its output arrives through a terminal, so that each line comes when it
    is written and is stamped with the time since the start."""

    def __init__(self, display, program, data_folder):
        environment = dict(os.environ, DISPLAY=display.name, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
                           LIBGL_ALWAYS_SOFTWARE="1")
        environment.pop("WAYLAND_DISPLAY", None)
        terminal, self.terminal = pty.openpty()
        self.lines = []
        self.arrived = threading.Condition()
        self.start = time.monotonic()
        self.process = subprocess.Popen([program, "--data-dir", data_folder, "--network", "off"], env=environment,
                                        stdin=subprocess.DEVNULL, stdout=self.terminal, stderr=self.terminal)
        os.close(self.terminal)
        self.reader = threading.Thread(target=self._read, args=(terminal,), daemon=True)
        self.reader.start()

    def _read(self, terminal):
        pending = b""
        while True:
            try:
                chunk = os.read(terminal, 65536)
            except OSError:
                chunk = b""
            now = time.monotonic() - self.start
            if not chunk:
                break
            pending += chunk
            *complete, pending = pending.split(b"\n")
            with self.arrived:
                self.lines += [(now, line.decode(errors="replace").rstrip("\r")) for line in complete]
                self.arrived.notify_all()
        os.close(terminal)
        with self.arrived:
            self.lines.append((None, None))
            self.arrived.notify_all()

    def wait_for(self, pattern, timeout=60):
        """The seconds from the start to the first line that matches `pattern`."""
        deadline = time.monotonic() + timeout
        with self.arrived:
            while True:
                for seconds, line in self.lines:
                    if line is None:
                        raise RuntimeError(f"the game ended before '{pattern}':\n" + self.output())
                    if re.search(pattern, line):
                        return seconds
                if not self.arrived.wait(deadline - time.monotonic()):
                    raise RuntimeError(f"no '{pattern}' within {timeout} s:\n" + self.output())

    def output(self):
        return "\n".join(line for _, line in self.lines if line is not None)

    def status(self, field):
        return status(self.process.pid, field)

    def processor_seconds(self):
        return processor_seconds(self.process.pid)

    def socket_writes(self, seconds):
        """How many writes the game makes to its sockets (among them the display's) in `seconds`. Every picture shown
        is at least one."""
        sockets = {fd.name for fd in Path(f"/proc/{self.process.pid}/fd").iterdir()
                   if os.readlink(fd).startswith("socket:")}
        with tempfile.NamedTemporaryFile("r") as trace:
            tracer = subprocess.Popen(["strace", "-f", "-qq", "-e", "trace=write,writev,sendmsg,sendto", "-e",
                                       "signal=none", "-o", trace.name, "-p", str(self.process.pid)],
                                      stderr=subprocess.DEVNULL)
            time.sleep(seconds)
            tracer.terminate()
            tracer.wait()
            calls = re.findall(r"^(?:\d+\s+)?\w+\((\d+),", trace.read(), re.MULTILINE)
        return sum(fd in sockets for fd in calls)

    def window(self, display):
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.process.pid)],
                               env=dict(os.environ, DISPLAY=display.name), capture_output=True, text=True,
                               timeout=30, check=True)
        return found.stdout.split()[0]

    def quit(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.reader.join()


def status(pid, field):
    """A figure of /proc/PID/status, in bytes."""
    text = Path(f"/proc/{pid}/status").read_text()
    return int(re.search(rf"^{field}:\s+(\d+) kB", text, re.MULTILINE)[1]) * 1024


def processor_seconds(pid):
    """User and system time of every thread of a process so far."""
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def processor_share(pid, seconds):
    """The share of one core that a process uses over the next `seconds`."""
    before = processor_seconds(pid)
    time.sleep(seconds)
    return (processor_seconds(pid) - before) / seconds


def xdotool(display, *arguments):
    subprocess.run(["xdotool", *arguments], env=dict(os.environ, DISPLAY=display.name), check=True, timeout=30)


class ResidentTimeline:
    """The resident memory of a process every 10 ms, from now until `stop`: (seconds, bytes) pairs."""

    def __init__(self, pid, start):
        self.samples = []
        self.running = True
        self.thread = threading.Thread(target=self._sample, args=(pid, start), daemon=True)
        self.thread.start()

    def _sample(self, pid, start):
        while self.running:
            with contextlib.suppress(OSError, TypeError):
                self.samples.append((time.monotonic() - start, status(pid, "VmRSS")))
            time.sleep(0.01)

    def stop(self):
        self.running = False
        self.thread.join()
        return self.samples


def first_screen(display, program, data_folder, watch=False):
    """Starts the game and waits for its first screen to open. Gives the game, the seconds until the first picture
    and those until the first screen took input. With `watch`, the game's `timeline` samples its resident memory."""
    game = Game(display, program, data_folder)
    game.timeline = ResidentTimeline(game.process.pid, game.start) if watch else None
    # The root is black, and so is a window until it is drawn in.
    while display.is_black():
        if game.process.poll() is not None:
            raise RuntimeError("the game ended before it showed anything:\n" + game.output())
        time.sleep(0.002)
    picture = time.monotonic() - game.start
    # A screen logs its opening once its opening animation is over and it takes touches.
    takes_input = game.wait_for(rf"^open screen view (?!{LOADING_SCREEN}\b)")
    return game, picture, takes_input


def measure_window(arguments, figures):
    """Start-up, memory and the minimised window, from a fresh start and after six levels."""
    program = arguments.build / "bin/quillaro"
    with Display() as display, tempfile.TemporaryDirectory() as folder:
        game, picture, takes_input = first_screen(display, program, f"{folder}/fresh")
        try:
            time.sleep(3)  # What the first screen loads behind it.
            first_peak = game.status("VmHWM")
            shown_writes = game.socket_writes(2)
            # Without a window manager nobody iconifies the window on request, so this does what one would: unmap it.
            window = game.window(display)
            xdotool(display, "windowminimize", window)
            xdotool(display, "windowunmap", "--sync", window)
            time.sleep(1)
            before = game.processor_seconds()
            time.sleep(arguments.minimised_seconds)
            minimised_share = (game.processor_seconds() - before) / arguments.minimised_seconds
            minimised_writes = game.socket_writes(2)
        finally:
            game.quit()
        figures.add("start to first picture, in a window", picture, 0.35, "s")
        figures.add("start to a screen that takes input", takes_input, 1.8, "s")
        figures.add("peak memory in a window: first screen", first_peak / MIB, 160, "MiB")
        figures.add("minimised: processor, share of one core", minimised_share, 0.02, "")
        print(f"  writes to the display in 2 s: {shown_writes} shown, {minimised_writes} minimised")
        figures.add("minimised: writes to the display in 2 s", minimised_writes, max(shown_writes // 20, 2), "")

        # Six levels played by the playtest leave six pages in the diary, which the first screen shows.
        played = f"{folder}/played"
        subprocess.run([arguments.build / "bin/playtest", "--levels", "6", "--data-dir", played], check=True,
                       stdout=subprocess.DEVNULL)
        game, _, _ = first_screen(display, program, played)
        try:
            time.sleep(3)
            figures.add("peak memory in a window: after all six levels", game.status("VmHWM") / MIB, 300, "MiB")
        finally:
            game.quit()


@contextlib.contextmanager
def running_peer(display):
    """The peer, a drag-and-dress game of the desktop, started as a desktop session would start it, for as long as
    the `with` lasts: its process id. Installs it first if it is missing."""
    if not Path(PEER).exists():
        as_root = [] if os.geteuid() == 0 else ["sudo"]
        subprocess.run([*as_root, "apt-get", "install", "-y", "-qq", "--no-install-recommends", "ktuberling", "dbus"],
                       env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"), check=True, stdout=subprocess.DEVNULL)
    environment = dict(os.environ, DISPLAY=display.name, QT_QPA_PLATFORM="xcb", LIBGL_ALWAYS_SOFTWARE="1")
    environment.pop("WAYLAND_DISPLAY", None)
    with tempfile.TemporaryDirectory() as home:
        session = subprocess.Popen(["dbus-run-session", PEER], env=dict(environment, HOME=home),
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            start = time.monotonic()
            peer = None
            while peer is None and time.monotonic() - start < 30:
                time.sleep(0.1)
                found = subprocess.run(["pgrep", "-P", str(session.pid), "-x", "ktuberling"], capture_output=True,
                                       text=True).stdout.split()
                peer = int(found[0]) if found else None
            if peer is None:
                raise RuntimeError("the peer did not start")
            # Its own window, not one of an earlier peer's that is still closing.
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(peer)], env=environment,
                           capture_output=True, timeout=60, check=True)
            yield peer
        finally:
            session.terminate()
            session.wait()


def peer_still_share(display, seconds):
    """The peer on its first screen: the share of a core that it uses from STILL_AFTER seconds after its start."""
    start = time.monotonic()
    with running_peer(display) as peer:
        time.sleep(max(STILL_AFTER - (time.monotonic() - start), 0))
        return processor_share(peer, seconds)


def played(arguments, folder, levels):
    """A data folder in `folder` where the playtest has played `levels` levels."""
    data_folder = f"{folder}/played"
    subprocess.run([arguments.build / "bin/playtest", "--levels", str(levels), "--data-dir", data_folder], check=True,
                   stdout=subprocess.DEVNULL)
    return data_folder


@contextlib.contextmanager
def settled_game(display, arguments, data_folder):
    """The game in a window, from STILL_AFTER seconds after its start for as long as the `with` lasts."""
    game, _, _ = first_screen(display, arguments.build / "bin/quillaro", data_folder)
    try:
        time.sleep(max(STILL_AFTER - (time.monotonic() - game.start), 0))
        yield game
    finally:
        game.quit()


def measure_still(arguments, figures):
    """Still screens in a window: the processor on "Choose your doll" and on the diary home after six levels."""
    with Display() as display, tempfile.TemporaryDirectory() as folder:
        for screen, data_folder in (("Choose your doll", f"{folder}/fresh"),
                                    ("the diary home", played(arguments, folder, 6))):
            with settled_game(display, arguments, data_folder) as game:
                share = processor_share(game.process.pid, arguments.still_seconds)
            figures.add(f"still on {screen}: processor, cores", share, 0.05, "")
        print(f"  the peer on its first screen: {peer_still_share(display, arguments.still_seconds):.3f} cores")


# Drawing the whole diary home again for the puppy's wagging tail took 1.0 to 1.9 cores; drawing only where the tail
# was and is takes 0.12 to 0.16. The limit leaves room for a busy machine, and is under half of the whole.
MOVING_LIMIT = 0.4


def measure_moving(arguments, figures):
    """One small thing moving in a window: the processor on the diary home after one level, as a puppy wags its tail."""
    with Display() as display, tempfile.TemporaryDirectory() as folder, \
            settled_game(display, arguments, played(arguments, folder, 1)) as game:
        share = processor_share(game.process.pid, arguments.still_seconds)
        # What moves, from two pictures of the screen: a figure for a still screen would prove nothing.
        first = ImageGrab.grab(xdisplay=display.name).convert("RGB")
        time.sleep(0.2)
        moved = ImageChops.difference(first, ImageGrab.grab(xdisplay=display.name).convert("RGB")).getbbox()
    if moved is None:
        raise RuntimeError("nothing moved on the diary home after one level")
    left, top, right, bottom = moved
    print(f"  what moved: {right - left}x{bottom - top} pixels of {first.width}x{first.height}")
    figures.add("one small thing moving on the diary home: processor, cores", share, MOVING_LIMIT, "")


# Half of what a drawn frame of each phase took, in software OpenGL on a screen of DRAWN_SIZE, before frames that
# change nothing were skipped, one mipmap was sampled, and opaque quads were drawn without blending and hid what lies
# behind them.
DRAWN_LIMITS_MS = {"DollChoice": 29, "Home": 28, "Opening": 25, "DressUp": 28, "MakeUp": 49, "Story": 26, "Win": 43,
                   "Pasting": 28}
DRAWN_SIZE = "540x960"
FRAME_MS = 1000 / 60


def drawn_playtest(arguments, *prefix):
    """A level of the playtest with one frame in four drawn in software OpenGL: its report."""
    environment = dict(os.environ, LIBGL_ALWAYS_SOFTWARE="1")
    run = subprocess.run([*prefix, arguments.build / "bin/playtest", "--draw", "4", "--size", DRAWN_SIZE],
                         capture_output=True, text=True, env=environment)
    if run.returncode != 0:
        raise RuntimeError(f"the playtest failed:\n{run.stdout}{run.stderr}")
    return json.loads(run.stdout.splitlines()[-1])


def measure_drawing(arguments, figures):
    """Drawing in software OpenGL: the processor time a frame of each phase, and the frame rate on two cores."""
    report = drawn_playtest(arguments)
    for phase, milliseconds in report["processor_ms"].items():
        if phase in DRAWN_LIMITS_MS:
            figures.add(f"drawn frame, processor: {phase}", milliseconds, DRAWN_LIMITS_MS[phase], "ms")
    # Two cores, as on a machine busy with other work: the slowest phase's time on the clock a frame.
    two_cores = drawn_playtest(arguments, "taskset", "-c", "0,1")
    phase, slowest = max(((phase, milliseconds) for phase, milliseconds in two_cores["clock_ms"].items()
                          if phase in DRAWN_LIMITS_MS), key=lambda item: item[1])
    print(f"  on two cores, {phase} holds {1000 / slowest:.0f} frames a second")
    figures.add("drawn frame on two cores, slowest phase, clock", slowest, FRAME_MS, "ms")


def memory_parts(pid):
    """What the resident memory of a process is made of, by mapping: bytes by part."""
    program = os.path.realpath(f"/proc/{pid}/exe")
    parts = {}
    part = None
    for line in Path(f"/proc/{pid}/smaps").read_text().splitlines():
        if mapping := re.match(r"([0-9a-f]+)-([0-9a-f]+) (\S+) \S+ \S+ \d+\s*(.*)$", line):
            start, end, permissions, path = int(mapping[1], 16), int(mapping[2], 16), mapping[3], mapping[4]
            if "libLLVM" in path:
                part = "the driver's compiler (LLVM)"
            elif re.search(r"/dri/|libgallium|libGL|libglapi|libEGL", path):
                part = "the driver (Mesa)"
            elif path == program:
                part = "the program"
            elif path.startswith("/") and not path.startswith(("/SYSV", "/dev/shm", "/memfd")):
                part = "other libraries and files"
            elif path == "[heap]":
                part = "the heap"
            elif path:
                part = "shared with the display" if not path.startswith("[") else "the kernel's and the main stack"
            elif "x" in permissions:
                part = "compiled shaders"
            elif start % (64 * MIB) == 0 or end - start == 8 * MIB:
                # glibc aligns the heaps of other threads to 64 MiB; a thread's stack is 8 MiB.
                part = "threads' heaps and stacks"
            elif end - start >= 256 * 1024:
                # Blocks that malloc maps of their own: the driver's textures and frame buffers, pictures decoding.
                part = "large blocks: textures, frame buffers"
            else:
                part = "small blocks"
        elif line.startswith("Rss:"):
            parts[part] = parts.get(part, 0) + int(line.split()[1]) * 1024
    return parts


def print_parts(ours, theirs):
    """A table of the median of each part, ours beside the peer's, in MiB."""
    names = sorted(set().union(*ours, *theirs), key=lambda name: -statistics.median(run.get(name, 0) for run in ours))
    width = max(map(len, names))
    print(f"  {'resident at the first screen, MiB':{width}}  {'ours':>6}  {'peer':>6}")
    for name in names:
        mine, peer = (statistics.median(run.get(name, 0) for run in runs) / MIB for runs in (ours, theirs))
        print(f"  {name:{width}}  {mine:6.1f}  {peer:6.1f}")


def measure_peer(arguments, figures):
    """Peak memory at the first screen beside the peer's, taken in turns under one display: the medians.

    Also what each one's resident memory is made of, by mapping."""
    program = arguments.build / "bin/quillaro"
    ours, theirs = [], []
    our_parts, their_parts = [], []
    with Display() as display, tempfile.TemporaryDirectory() as folder:
        for run in range(arguments.runs):
            # What a program hands to the display server is held there, outside its process.
            before = status(display.server.pid, "VmRSS")
            game, _, takes_input = first_screen(display, program, f"{folder}/{run}", watch=True)
            try:
                time.sleep(3)
                ours.append(game.status("VmHWM") / MIB)
                # When the peak comes, and how far it lies above what stays.
                seconds, peak = max(game.timeline.stop(), key=lambda sample: sample[1])
                early = takes_input - seconds
                print(f"  run {run + 1}: our peak, {peak / MIB:.1f} MiB, came {abs(early):.2f} s "
                      f"{'before' if early >= 0 else 'after'} the first screen took input, "
                      f"{(peak - game.status('VmRSS')) / MIB:.1f} MiB above what stays")
                our_parts.append(memory_parts(game.process.pid) |
                                 {"the display server's growth": status(display.server.pid, "VmRSS") - before})
            finally:
                game.quit()
            before = status(display.server.pid, "VmRSS")
            with running_peer(display) as peer:
                time.sleep(3)
                theirs.append(status(peer, "VmHWM") / MIB)
                their_parts.append(memory_parts(peer) |
                                   {"the display server's growth": status(display.server.pid, "VmRSS") - before})
    print_parts(our_parts, their_parts)
    print(f"  peak memory at the first screen, MiB: ours {sorted(ours)}, the peer's {sorted(theirs)}")
    figures.add("first screen: our peak memory beyond the peer's", statistics.median(ours) -
                statistics.median(theirs), 0, "MiB")
    # The functions that the start runs lie all over the program, and each page that holds one is mapped in whole.
    figures.add("first screen: the program's own pages resident",
                statistics.median(run["the program"] for run in our_parts) / MIB, 6, "MiB")


def measure_session(arguments, figures):
    """Twelve levels in one session, every frame drawn: the peak after six and what the next six add to it. Played side
    by side in a screen of the size that the game's window opens at on the display of the window figures, and in one
    of the playtest's own 720x1280, whose larger screen samples finer mipmaps of the same pictures."""
    runs = {size: subprocess.Popen([arguments.build / "bin/playtest", "--levels", "12", "--draw", "1", "--size",
                                    "{}x{}".format(*size)], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            for size in (WINDOW_SIZE, (720, 1280))}
    for size, run in runs.items():
        output, errors = run.communicate()
        screen = "{}x{}".format(*size)
        if run.returncode != 0:
            raise RuntimeError(f"the playtest at {screen} failed:\n{output}{errors}")
        peaks = [float(peak) for peak in
                 re.findall(r"^level \d+ passed: .* at most ([\d.]+) MiB", output, re.MULTILINE)]
        if len(peaks) != 12:
            raise RuntimeError(f"the playtest at {screen} passed {len(peaks)} levels, not 12:\n{output}")
        print(f"  peak after each level at {screen}, MiB: {' '.join(f'{peak:.1f}' for peak in peaks)}")
        figures.add(f"one session at {screen}, every frame drawn: peak after six levels", peaks[5], 180, "MiB")
        figures.add(f"one session at {screen}, every frame drawn: growth of the peak over the next six",
                    peaks[11] - peaks[5], 1, "MiB")


def measure_playtest(arguments, figures):
    """Seven levels by the playtest: its running time and the main thread's time a frame."""
    start = time.monotonic()
    run = subprocess.run([arguments.build / "bin/playtest", "--levels", "7"], capture_output=True, text=True)
    seconds = time.monotonic() - start
    if run.returncode != 0:
        raise RuntimeError(f"the playtest failed:\n{run.stdout}{run.stderr}")
    last = json.loads(run.stdout.splitlines()[-1])
    figures.add("frame without GL, 99th percentile", last["frame_ms_p99"], 1, "ms")
    figures.add("frame without GL, worst", last["frame_ms_max"], 16, "ms")
    figures.add("playtest --levels 7", seconds, 10, "s")


def measure_growth(arguments, figures):
    """What the game gains from level 12 to level 60."""
    run = subprocess.run([ROOT / "tests/playtest/campaign.py", arguments.build / "bin/playtest", "growth"],
                         capture_output=True, text=True)
    found = re.search(r"from (\d+) objects and ([\d.]+) MiB to (\d+) objects and ([\d.]+) MiB", run.stdout + run.stderr)
    if not found:
        raise RuntimeError(f"the growth campaign said:\n{run.stdout}{run.stderr}")
    objects, mib, objects_later, mib_later = map(float, found.groups())
    figures.add("growth from level 12 to 60: live objects", objects_later - objects, 0, "")
    figures.add("growth from level 12 to 60: peak memory", mib_later - mib, 5, "MiB")


def measure_builds(arguments, figures):
    """A clean build of the game with 8 jobs and without ccache, in a scratch copy, and a rebuild after touching one
    file of the game."""
    environment = dict(os.environ, CCACHE_DISABLE="1", CMAKE_BUILD_PARALLEL_LEVEL="8")
    with tempfile.TemporaryDirectory() as scratch:
        files = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"], cwd=ROOT,
                               capture_output=True, text=True, check=True).stdout.split("\0")
        for name in filter(None, files):
            if (ROOT / name).is_file():
                (Path(scratch) / name).parent.mkdir(parents=True, exist_ok=True)
                shutil.copy2(ROOT / name, Path(scratch) / name)

        def build(what):
            print(f"  {what}, {load()}", flush=True)
            start = time.monotonic()
            subprocess.run([f"{scratch}/tools/build.sh", "release", "quillaro"], env=environment, check=True,
                           stdout=subprocess.DEVNULL)
            return time.monotonic() - start

        figures.add("clean build of the game, 8 jobs", build("clean build") / 60, 4, "min")
        os.utime(Path(scratch) / GAME_FILE)
        figures.add("rebuild after touching one game file", build(f"rebuild after touching {GAME_FILE}"), 10, "s")


MEASUREMENTS = {"window": measure_window, "still": measure_still, "moving": measure_moving,
                "drawing": measure_drawing, "peer": measure_peer, "session": measure_session,
                "playtest": measure_playtest, "growth": measure_growth, "builds": measure_builds}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("measurements", nargs="*", help=f"which to run (default: all of {', '.join(MEASUREMENTS)})")
    parser.add_argument("--build", type=Path, default=ROOT / "build/release",
                        help="the release build folder (default: build/release)")
    parser.add_argument("--runs", type=int, default=3, help="how many times to start each game beside the peer")
    parser.add_argument("--minimised-seconds", type=float, default=4, help="how long to watch the minimised game")
    parser.add_argument("--still-seconds", type=float, default=5, help="how long to watch a still screen")
    arguments = parser.parse_args()
    if unknown := set(arguments.measurements) - set(MEASUREMENTS):
        parser.error(f"no measurement {', '.join(sorted(unknown))}")
    figures = Figures()
    for name in arguments.measurements or MEASUREMENTS:
        print(f"{name}: {MEASUREMENTS[name].__doc__.splitlines()[0]} ({load()})", flush=True)
        MEASUREMENTS[name](arguments, figures)
    figures.print()
    if over := figures.over():
        sys.exit(f"over the limit: {', '.join(row[0] for row in over)}")


if __name__ == "__main__":
    main()
