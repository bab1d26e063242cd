"""Jobs, and the incremental, parallel runner that brings an output folder up to date."""

import csv
import fcntl
import hashlib
import io
import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from contextlib import contextmanager
from dataclasses import dataclass, field
from pathlib import Path
from typing import Any, Callable

STATE_FILE = ".state.json"
LOCK_FILE = ".lock"


class ContentError(Exception):
    """A fault in the content, worded for whoever has to mend it."""


@dataclass
class Job:
    """Turns `inputs` into `outputs`. Errors are reported against the first input.

    `run` takes no arguments and is called on a worker thread once the outputs' folders exist. What it
    returns (anything JSON can hold) is remembered between builds. It runs again when an input, `settings`
    or the tools change, or when an output is missing.
    """

    inputs: list[Path]
    outputs: list[Path]
    run: Callable[[], Any]
    settings: Any = None


@dataclass
class Report:
    results: dict[Path, Any] = field(default_factory=dict)  # by each job's first output
    errors: list[str] = field(default_factory=list)
    ran: int = 0


def run_tool(command, stdin=None):
    """Runs an external program and returns its standard output as bytes."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise ContentError(f"{command[0]} is not installed (see packages.txt)") from None
    if done.returncode != 0:
        raise ContentError(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def read_table(path, columns, parse, example):
    """The rows of a CSV table after its header, each as `parse` gives it from its cells; none without the file.

    A row that does not have one cell for each column, or that `parse` refuses with a ValueError, is a ContentError
    that shows `example`."""
    if not path.exists():
        return []
    rows = []
    lines = csv.reader(io.StringIO(path.read_text(encoding="utf-8")))
    for cells in lines:
        if not cells or cells == columns:
            continue
        try:
            if len(cells) != len(columns):
                raise ValueError
            rows.append(parse(*cells))
        except ValueError:
            raise ContentError(f"{path}:{lines.line_num}: expected a row like {example}") from None
    return rows


def write_if_changed(path, data):
    """Replaces the file in one step, so that a running game never reads half of it."""
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(path.name + ".tmp")
    draft.write_bytes(data)
    draft.replace(path)


@contextmanager
def locked(out):
    """Makes a second build of the same folder wait for the first."""
    out.mkdir(parents=True, exist_ok=True)
    with open(out / LOCK_FILE, "w", encoding="utf-8") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield


def run_jobs(jobs, out):
    """Runs the jobs that are out of date. One job's failure does not stop the others."""
    before = _load_state(out)
    tools = _digest(sorted(Path(__file__).parent.glob("*.py")))
    after = {}
    report = Report()

    def update(job):
        outputs = [str(path.relative_to(out)) for path in job.outputs]
        stamp = _digest(job.inputs, tools + repr((job.settings, outputs)))
        known = before.get(outputs[0])
        if known and known["stamp"] == stamp and all(path.exists() for path in job.outputs):
            return known, False
        for path in job.outputs:
            path.parent.mkdir(parents=True, exist_ok=True)
        return {"stamp": stamp, "outputs": outputs, "result": job.run()}, True

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        for job, future in [(job, pool.submit(update, job)) for job in jobs]:
            try:
                entry, ran = future.result()
            except (ContentError, OSError, ValueError, subprocess.CalledProcessError) as error:
                report.errors.append(f"{job.inputs[0]}: {error}")
                continue
            after[entry["outputs"][0]] = entry
            report.results[job.outputs[0]] = entry["result"]
            report.ran += ran

    # Only files that an earlier build made are ever deleted, whatever folder `out` names.
    for stale in _outputs(before) - _outputs(after):
        (out / stale).unlink(missing_ok=True)
    write_if_changed(out / STATE_FILE, json.dumps(after).encode())
    return report


def _outputs(state):
    return {path for entry in state.values() for path in entry["outputs"]}


def _load_state(out):
    try:
        return json.loads((out / STATE_FILE).read_bytes())
    except (OSError, ValueError):
        return {}


def _digest(files, salt=""):
    digest = hashlib.sha1(salt.encode())
    for path in files:
        digest.update(hashlib.sha1(Path(path).read_bytes()).digest())
    return digest.hexdigest()
