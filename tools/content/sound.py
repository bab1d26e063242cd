"""Jobs for music and sound effects: ABC scores (*.abc) and synthesizer recipes (*.sfx). See docs/content.md."""

import re
import tempfile
import zlib
from functools import partial
from pathlib import Path

import numpy as np

from jobs import ContentError, Job, run_tool, write_if_changed

FOLDER = "Sounds"
SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
RATE = 44100

# Loudness is the level of the loudest 0.2 s, in dB below full scale, weighted roughly as the ear hears it.
LOUDNESS = -19
LOUDNESS_WINDOW = 0.2
HIGHEST_PEAK = -2
SILENCE = -50  # below the sound's own peak
LONGEST_LAYER = 30

SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}

# Each timbre's partials: (multiple of the pitch, strength, how much faster than the note it dies away).
TIMBRES = {
    "sine": [(1, 1, 0)],
    "flute": [(1, 1, 0), (2, 0.25, 0), (3, 0.1, 0)],
    "wood": [(1, 1, 0), (3.9, 0.35, 9), (9.2, 0.08, 20)],
    "bell": [(1, 1, 0), (2, 0.3, 2), (2.76, 0.22, 4), (5.4, 0.08, 9)],
    "voice": [(n, 1 / n, 0) for n in range(1, 15)],
}
LAYER_OPTIONS = {"at", "for", "pitch", "gain", "attack", "decay", "band", "vibrato", "tremolo"}


def jobs(source, out):
    for pattern, render in (("*.abc", _render_score), ("*.sfx", _render_recipe)):
        for path in sorted(source.rglob(pattern)):
            suffix = ".ogg" if path.parent.name == "Music" else ".wav"
            target = out / FOLDER / (path.stem + suffix)
            yield Job([path], [target], partial(_build, render, path, target))


def _build(render, path, target):
    text = path.read_text(encoding="utf-8")
    settings = dict(re.findall(r"^(?:%%)?(level|loop|reverb) +(\S+)", text, re.MULTILINE))
    samples = render(path, text)
    if "reverb" in settings:
        samples = _sox(samples, ["gain", -12, "pad", 0, 2, "reverb", float(settings["reverb"]), 60, 70])
    if not samples.any():
        raise ContentError("the sound is silent")

    samples = _fold(samples, float(settings["loop"])) if "loop" in settings else _trim(samples)
    level = LOUDNESS + float(settings.get("level", 0))
    samples *= min(_ratio(level) / loudness(samples), _ratio(HIGHEST_PEAK) / np.abs(samples).max())

    with tempfile.TemporaryDirectory() as folder:
        encoded = Path(folder) / target.name
        quality = ["-C", 5] if target.suffix == ".ogg" else ["-b", 16]
        run_tool(["sox", "-R", "-D", *_raw(samples.shape[1]), *quality, encoded], samples.astype("f4").tobytes())
        write_if_changed(target, encoded.read_bytes())


def loudness(samples):
    """The ear-weighted RMS of the loudest stretch of (frames, channels) samples."""
    weighted = _sox(samples / 4, ["highpass", "-1", 150, "treble", 4, 1500]) * 4
    window = _frames(LOUDNESS_WINDOW)
    energy = np.cumsum(np.pad((weighted**2).mean(axis=1), window))
    return np.sqrt((energy[window:] - energy[:-window]).max() / window)


def _fold(samples, seconds):
    """Adds whatever rings on past the loop's end to its start, so that the end runs into the start seamlessly."""
    length = _frames(seconds)
    if length <= 0:
        raise ContentError("expected the loop's length in seconds")
    padded = np.pad(samples, ((0, -len(samples) % length), (0, 0)))
    return padded.reshape(-1, length, samples.shape[1]).sum(axis=0)


def _trim(samples):
    size = np.abs(samples).max(axis=1)
    samples = samples[: np.flatnonzero(size > size.max() * _ratio(SILENCE))[-1] + 1]
    return samples * _ramp(len(samples), len(samples) // 20)[::-1, None]


def _render_score(path, _text):
    if not SOUND_FONT.exists():
        raise ContentError("the package timgm6mb-soundfont is not installed (see packages.txt)")
    with tempfile.TemporaryDirectory() as folder:
        midi, audio = Path(folder) / "score.mid", Path(folder) / "score.raw"
        # A bar of the wrong length is only a warning to abc2midi, but it puts the voices out of step.
        remarks = run_tool(["abc2midi", path, "-o", midi]).decode(errors="replace").splitlines()
        if faults := [line for line in remarks if line.startswith(("Error", "Warning"))]:
            raise ContentError("; ".join(faults))
        options = ["-niq", "-R", 0, "-C", 0, "-g", 0.4, "-r", RATE, "-T", "raw", "-O", "float"]
        run_tool(["fluidsynth", *options, "-F", audio, SOUND_FONT, midi])
        return np.fromfile(audio, "f4").reshape(-1, 2).astype(float)


def _render_recipe(path, text):
    noise = np.random.default_rng(zlib.crc32(path.stem.encode()))
    notes = []
    for number, line in enumerate(text.splitlines(), 1):
        words = re.sub(r"(^|\s)#.*", "", line).split()
        if words and words[0] not in ("level", "loop", "reverb"):
            try:
                notes += _render_layer(words[0], words[1:], noise)
            except ValueError as error:
                raise ContentError(f"line {number}: {error}") from None

    mix = np.zeros(max((start + len(note) for start, note in notes), default=0))
    for start, note in notes:
        mix[start : start + len(note)] += note
    return mix[:, None] / max(np.abs(mix).max(initial=0), 1)


def _render_layer(timbre, words, noise):
    """One (first frame, samples) for each of the layer's start times."""
    if timbre != "noise" and timbre not in TIMBRES:
        raise ValueError(f'expected level, loop, reverb, noise or one of {", ".join(TIMBRES)}, not "{timbre}"')
    options = dict(word.partition("=")[::2] for word in words)
    if not {"for", "pitch"} <= options.keys() <= LAYER_OPTIONS:
        raise ValueError(f"expected for= and pitch=, and no options but {', '.join(sorted(LAYER_OPTIONS))}")
    seconds = float(options["for"])
    starts = [_frames(float(start)) for start in options.get("at", "0").split(",")]
    if not 0.001 <= seconds <= LONGEST_LAYER or min(starts) < 0:
        raise ValueError(f"expected a layer of 0.001 to {LONGEST_LAYER} s that starts at 0 or later")

    progress = np.linspace(0, 1, _frames(seconds))
    envelope = np.exp(-float(options.get("decay", 0)) * progress)
    attack = min(_frames(float(options.get("attack", 0.004))), len(progress) - 1)
    envelope *= _ramp(len(progress), attack) * _ramp(len(progress), (len(progress) - attack) * 2 // 3)[::-1]
    envelope *= 1 + _wobble(options.get("tremolo"), len(progress))
    envelope *= _ratio(float(options.get("gain", 0)))
    band = _glide(options["band"], progress) if "band" in options else None

    pitches = options["pitch"].split(",")
    notes = []
    for index, start in enumerate(starts):
        pitch = _glide(pitches[index % len(pitches)], progress)
        pitch *= 2 ** (_wobble(options.get("vibrato"), len(progress)) / 12)
        wave = _noise(pitch, noise) if timbre == "noise" else _tone(TIMBRES[timbre], pitch, band, progress)
        notes.append((start, wave / max(np.abs(wave).max(), 1e-9) * envelope))
    return notes


def _tone(partials, pitch, band, progress):
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    wave = np.zeros(len(pitch))
    for multiple, strength, decay in partials:
        weight = strength * np.exp(-decay * progress) * (pitch * multiple < RATE * 0.4)
        wave += np.sin(phase * multiple) * weight * (1 if band is None else _resonance(pitch * multiple, band))
    return wave


def _noise(centre, noise):
    """Noise in a band that follows `centre`, put together from overlapping grains."""
    grain = 512
    hop = grain // 2
    frequencies = np.fft.rfftfreq(grain, 1 / RATE).clip(1)
    window = np.sin(np.linspace(0, np.pi, grain))
    wave = np.zeros(len(centre) + 2 * grain)
    for start in range(0, len(centre) + grain, hop):
        shape = _resonance(frequencies, centre[np.clip(start - hop, 0, len(centre) - 1)])
        shape /= np.linalg.norm(shape)
        wave[start : start + grain] += np.fft.irfft(np.fft.rfft(noise.standard_normal(grain)) * shape) * window
    return wave[grain : grain + len(centre)]


def _resonance(frequency, centre):
    return np.exp(-(np.log2(frequency / centre) ** 2))


def _glide(text, progress):
    """The frequencies of "440>C5>600" over the length of a note."""
    points = np.log([_hertz(word) for word in text.split(">")])
    return np.exp(np.interp(progress, np.linspace(0, 1, len(points)), points))


def _hertz(word):
    if note := re.fullmatch(r"([A-G])(#?)(\d)", word):
        return 440 * 2 ** (int(note[3]) - 4 + (SEMITONES[note[1]] + len(note[2])) / 12)
    if not re.fullmatch(r"[1-9]\d*", word):
        raise ValueError(f'expected a note such as F#5 or a frequency in hertz, not "{word}"')
    return float(word)


def _wobble(text, length):
    """The sine wave of "rate/depth"."""
    rate, depth = map(float, (text or "0/0").split("/"))
    return depth * np.sin(2 * np.pi * rate * np.arange(length) / RATE)


def _ramp(length, rise):
    return np.sin(np.pi / 2 * np.minimum(np.arange(length) / max(rise, 1), 1)) ** 2


def _sox(samples, effects):
    raw = _raw(samples.shape[1])
    result = run_tool(["sox", *raw, *raw, *effects], samples.astype("f4").tobytes())
    return np.frombuffer(result, "f4").reshape(-1, samples.shape[1]).astype(float)


def _raw(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels, "-"]


def _frames(seconds):
    return round(seconds * RATE)


def _ratio(decibels):
    return 10 ** (decibels / 20)
