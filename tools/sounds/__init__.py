"""Synthesises the game's sounds and music."""

from pathlib import Path

from . import effects, music
from .synth import write_wav


def generate(content: Path) -> None:
    for name, samples in effects.all_effects().items():
        write_wav(content / "Sounds" / f"{name}.wav", samples)
    for name, tune in music.TUNES.items():
        write_wav(content / "Music" / f"{name}.wav", music.perform(tune))
