"""Synthesises the game's sounds and music."""

from pathlib import Path

from . import effects, music
from .synth import write_wav


def write_folder(folder: Path, sounds: dict) -> None:
    """Makes the folder hold exactly these sounds, so that a renamed one leaves nothing behind."""
    folder.mkdir(parents=True, exist_ok=True)
    for stale in folder.glob("*.wav"):
        if stale.stem not in sounds:
            stale.unlink()
    for name, samples in sounds.items():
        write_wav(folder / f"{name}.wav", samples)


def generate(content: Path) -> None:
    write_folder(content / "Sounds", effects.all_effects())
    write_folder(content / "Music", {name: music.perform(tune) for name, tune in music.TUNES.items()})
