"""The 3D art that stands in or walks through a building: people, vehicles, devices, rooms and effects."""

from collections import defaultdict
from pathlib import PurePosixPath

from tables.output import layout, write_folder

from . import departments, devices, effects, facilities, parking, patients, people, vehicles

# These also hold files that are not made here.
SHARED_FOLDERS = {"Animators", "Models"}


def rounded(value):
    if isinstance(value, dict):
        return {key: rounded(child) for key, child in value.items()}
    if isinstance(value, (list, tuple)):
        return [rounded(child) for child in value]
    return round(value, 3) + 0.0 if isinstance(value, float) else value


def generate(content):
    folders = defaultdict(dict)
    for module in (people, patients, vehicles, effects, devices, departments, facilities, parking):
        for name, description in module.files():
            path = PurePosixPath(name)
            folders[str(path.parent)][path.name] = rounded(description)
    for folder, files in folders.items():
        if folder not in SHARED_FOLDERS:
            write_folder(content / folder, files)
            continue
        for name, description in files.items():
            (content / folder / f"{name}.json").write_text(layout(description) + "\n", encoding="utf-8")
