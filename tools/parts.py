"""Everything that a department brings besides its line in tables/catalogue.py, and where each part is made.

tools/generate refuses a department that lacks a part, naming each one, before anything is written. Its texts are
checked where the tables name them, and its floor plans where they are drawn.
"""

import functools
from dataclasses import dataclass
from pathlib import Path

from art import departments, devices, effects, patients
from floorplans.plans import PLANS
from portraits.cast import CAST
from sounds.effects import all_effects
from tables.catalogue import DEPARTMENTS, ILLNESSES, LOCATIONS, SLOTS

CONTENT = Path(__file__).resolve().parent.parent / "content"


@dataclass(frozen=True)
class Part:
    # What the department lacks without it, and where it goes.
    what: str
    where: str
    # The generators that make something of it.
    used_by: tuple
    # Asked only when one of those runs, since making the sounds to learn their names takes a while.
    has: object


def own_illnesses(department):
    """The illnesses whose patients it treats last."""
    return [illness for illness in ILLNESSES if illness.route[-1][0] == department]


@functools.cache
def sounds():
    return set(all_effects())


def drawn(picture):
    return lambda: (CONTENT / f"{picture}.svg").is_file()


def parts_of(department):
    """The department's own parts, and those of its doctors and of its illnesses."""
    name, key = department.name, department.key
    yield Part("an illness that it cures", "ILLNESSES in tables/catalogue.py", ("tables",),
               lambda: own_illnesses(department))  # fmt: skip
    icon = f"Icons/Rooms/{name}"
    yield Part("an icon", f"content/{icon}.svg, drawn by hand", ("tables",), drawn(icon))
    yield Part("a colour", "COLORS in art/devices.py", ("art",), lambda: key in devices.COLORS)
    yield Part("a device design", "DESIGNS in art/devices.py", ("art",), lambda: key in devices.DESIGNS)
    yield Part("an emblem", "EMBLEMS in art/departments.py", ("art",), lambda: key in departments.EMBLEMS)
    yield Part("its trademarks", "TRADEMARKS in art/departments.py", ("art",), lambda: key in departments.TRADEMARKS)
    yield Part("a device sound", f"Device{name} in sounds/effects.py", ("sounds",), lambda: f"Device{name}" in sounds())
    for plan in PLANS:
        if LOCATIONS.index(plan.location) >= LOCATIONS.index(department.location):
            where = f"rooms of {plan.location.key.upper()} in floorplans/plans.py"
            yield Part(f"a place in the {plan.location.key}", where, ("floorplans",), lambda at=plan.rooms: key in at)
    for doctor in department.doctors:
        yield Part(f"a portrait of its doctor {doctor}", "CAST in portraits/cast.py", ("portraits", "art"),
                   lambda person=doctor.title(): person in CAST)  # fmt: skip
    for illness in own_illnesses(department):
        icon = f"Icons/Illnesses/{illness.name}"
        yield Part(f"an icon of {illness.key}", f"content/{icon}.svg, drawn by hand", ("tables",), drawn(icon))
        yield Part(f"the symptoms of {illness.key}", "SYMPTOMS in art/patients.py", ("art",),
                   lambda ill=illness.key: ill in patients.SYMPTOMS)  # fmt: skip
        yield Part(f"the effect of {illness.key}", "ILLNESS_EFFECTS in art/effects.py", ("art",),
                   lambda ill=illness.key: ill in effects.ILLNESS_EFFECTS)  # fmt: skip


def check(generators):
    """Refuses the departments that lack a part that one of these generators needs, or share a slot with another room."""
    taken = dict(SLOTS)
    for department in DEPARTMENTS:
        other = next((room for room, slot in taken.items() if slot == department.slot), None)
        if other:
            raise SystemExit(f"The department {department.key} has the slot {department.slot} of {other}")
        taken[department.key] = department.slot
    lacks = []
    for department in DEPARTMENTS:
        missing = [part for part in parts_of(department) if set(part.used_by) & set(generators) and not part.has()]
        if missing:
            listed = "".join(f"\n  {part.what}: {part.where}" for part in missing)
            lacks.append(f"The department {department.key} lacks{listed}")
    if lacks:
        raise SystemExit("\n".join(lacks))
