"""A few soft instruments, and a way to lay their notes on a track. Samples are lists of floats from -1 to 1."""

import functools
import math
import struct
import wave
from pathlib import Path

RATE = 22050
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note: str) -> float:
    """The pitch of a note such as "A4", "F#3" or "Bb5"."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def _times(seconds: float):
    return (index / RATE for index in range(int(seconds * RATE)))


def _fade(time: float, seconds: float, attack: float, release: float) -> float:
    return min(1.0, time / attack, (seconds - time) / release)


def _struck(*partials):
    """An instrument that rings out. Each partial is (multiple of the pitch, loudness, how fast it dies)."""

    @functools.cache
    def play(note: str, seconds: float):
        turn = math.tau * hertz(note)
        audible = [partial for partial in partials if partial[0] * hertz(note) < RATE / 2]
        return [
            _fade(t, seconds, 0.004, seconds / 4)
            * sum(gain * math.exp(-t * decay) * math.sin(turn * ratio * t) for ratio, gain, decay in audible)
            for t in _times(seconds)
        ]

    return play


marimba = _struck((1, 1, 7), (4, 0.22, 24), (10, 0.04, 50))
bell = _struck((1, 1, 5), (2, 0.3, 8), (3.01, 0.12, 13), (5.4, 0.04, 22))
piano = _struck((1, 1, 2.2), (2, 0.35, 3.5), (3, 0.12, 6), (4, 0.05, 9))
bass = _struck((1, 1, 2.5), (2, 0.4, 4), (3, 0.12, 7))


@functools.cache
def pad(note: str, seconds: float):
    """A held tone that swells and shimmers."""
    turn = math.tau * hertz(note)
    return [
        _fade(t, seconds, seconds / 3, seconds / 3) * (math.sin(turn * 0.998 * t) + math.sin(turn * 1.002 * t)) / 2
        for t in _times(seconds)
    ]


def glide(start: str, end: str, seconds: float, overtones=(1,)):
    """A tone that slides from one note to another."""
    low, high = hertz(start), hertz(end)
    samples, phase = [], 0.0
    for t in _times(seconds):
        phase += math.tau * low * (high / low) ** (t / seconds) / RATE
        tone = sum(gain * math.sin(phase * (index + 1)) for index, gain in enumerate(overtones))
        samples.append(tone * _fade(t, seconds, seconds / 8, seconds / 2))
    return samples


def mix(notes, loudness: float, loop_seconds: float = 0):
    """Lays (start in seconds, samples, gain) on one track. In a loop, what rings past the end sounds at the start."""
    placed = [(round(start * RATE), samples, gain) for start, samples, gain in notes]
    length = round(loop_seconds * RATE) or max(first + len(samples) for first, samples, _ in placed)
    track = [0.0] * length
    for first, samples, gain in placed:
        for index, sample in enumerate(samples, first):
            track[index % length] += sample * gain
    scale = loudness / max(map(abs, track))
    return [sample * scale for sample in track]


def write_wav(path: Path, samples) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * 32767) for sample in samples)))
