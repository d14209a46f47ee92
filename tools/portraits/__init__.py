"""Draws the portrait of each character from a few traits."""

from pathlib import Path

from .cast import CAST
from .drawing import draw


def generate(content: Path) -> None:
    folder = content / "Portraits"
    folder.mkdir(parents=True, exist_ok=True)
    for name, person in CAST.items():
        (folder / f"{name}.svg").write_text(draw(person))
    # Windows that instantiate a portrait need a template around the picture, also for those drawn by hand.
    for picture in folder.glob("*.svg"):
        picture.with_suffix(".json").write_text(f'{{"Picture": "Portraits/{picture.stem}"}}\n')
