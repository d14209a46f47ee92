"""Draws the portrait of each character from a few traits."""

from pathlib import Path

from .cast import CAST
from .drawing import draw

# The pictures of the folder that are drawn by hand. Every other picture there is drawn from CAST.
DRAWN_BY_HAND = ["Boost", "Epidemic", "Flyers", "Radio", "Television"]


def check(folder: Path) -> None:
    """Refuses a picture that no one is drawn in any more, such as that of a renamed person, and a missing one."""
    both = sorted(set(CAST) & set(DRAWN_BY_HAND))
    if both:
        listed = ", ".join(both)
        raise SystemExit(f"{listed}: in CAST of portraits/cast.py and in DRAWN_BY_HAND of portraits/__init__.py")
    known = set(CAST) | set(DRAWN_BY_HAND)
    strays = sorted(f"Portraits/{picture.name}" for picture in folder.glob("*.svg") if picture.stem not in known)
    if strays:
        raise SystemExit(
            f"{', '.join(strays)}: no one in CAST of portraits/cast.py is drawn there, nor is it in DRAWN_BY_HAND of "
            "portraits/__init__.py; delete it, or list it there if it is drawn by hand"
        )
    lost = [f"Portraits/{name}.svg" for name in DRAWN_BY_HAND if not (folder / f"{name}.svg").is_file()]
    if lost:
        raise SystemExit(f"{', '.join(lost)}: drawn by hand, in DRAWN_BY_HAND of portraits/__init__.py, but missing")


def generate(content: Path) -> None:
    folder = content / "Portraits"
    folder.mkdir(parents=True, exist_ok=True)
    check(folder)
    for name, person in CAST.items():
        (folder / f"{name}.svg").write_text(draw(person))
    # Windows that instantiate a portrait need a template around the picture, also for those drawn by hand.
    for template in folder.glob("*.json"):
        if not template.with_suffix(".svg").is_file():
            template.unlink()
    for picture in folder.glob("*.svg"):
        picture.with_suffix(".json").write_text(f'{{"Picture": "Portraits/{picture.stem}"}}\n')
