"""The treatment rooms. All share one plan: devices along the north, an aisle, and the doctor's desk beside the line."""

from floorplans.layouts import Department
from tables.catalogue import DEPARTMENTS

from .devices import COLORS, TIERS, Finish, model_brain, ribs, toothbrush
from .emblems import ARROW, BONE, BRAIN, CROSS, HEART, PULSE, SCISSORS, STAR, TOOTH, emblem, painted
from .furniture import (
    aquarium,
    bottle,
    counter,
    drawers,
    easel,
    laptop,
    papers,
    plant,
    shelves,
    stand,
    standing_spots,
    tiles,
    water_cooler,
)
from .people import ASSISTANTS, employee
from .shapes import *

WIDTH, DEPTH = Department.size
PLACES = [(way_in[-1][0], 1.8) for way_in, _ in Department.devices]
# Between the devices and against the north wall there is room for something tall.
BACK = 3.15
EMBLEMS = {"checkup": CROSS, "xray": BONE, "dental": TOOTH, "heart": HEART, "surgery": SCISSORS, "brain": BRAIN}


def on_pedestal(finish, figure, height):
    return group(blob(0.8), cylinder((0.62, 0.5), finish.body, on=0, taper=0.8), group(figure, at=(0, 0.5 + height, 0)))


def eye_chart():
    rows = [
        slab((size, size, 0.01), INK, at=(-(count - 1) * size * 0.8, y, 0), repeat=count, step=(size * 1.6, 0, 0))
        for count, size, y in ((1, 0.2, 0.28), (2, 0.14, 0.03), (3, 0.1, -0.16), (4, 0.07, -0.31))
    ]
    return easel(0.72, 1.0, *rows)


def first_aid_kit():
    return group(
        box((0.7, 0.52, 0.3), WHITE, round=0.07),
        emblem(CROSS, TEAL, 0.38, 0.33),
        ring((0.32, 0.06), SLATE, at=(0, 0.27, 0), turn=(90, 0, 0)),
    )


def skeleton():
    return group(
        stand(0.7),
        group(ribs(1.15), at=(0, 1.0, 0), scale=(1, 1, 4)),
        ball(0.46, WHITE, at=(0, 1.52, 0)),
        ball(0.12, INK, at=(0.09, 1.56, -0.19), mirror=True),
        capsule((0.09, 0.62), WHITE, on=(0.12, 0.12, -0.05), mirror=True),
        capsule((0.08, 0.55), WHITE, at=(0.37, 0.98, 0), turn=(0, 0, 14), mirror=True),
    )


def smiling(figure, depth):
    return group(
        figure,
        ball((0.08, 0.11, 0.04), INK, at=(0.13, 0.14, -depth / 2), mirror=True),
        dome((0.2, 0.1, 0.04), "#b5384b", on=(0, 0.03, -depth / 2), turn=(0, 0, 180)),
    )


def scrub_sink(finish):
    return group(
        box((0.7, 0.75, 0.5), STEEL, on=0),
        slab((0.52, 0.02, 0.32), "#86d4ff", on=(0, 0.75, -0.03)),
        capsule((0.08, 0.4), finish.trim, on=(0, 0.72, 0.2), turn=(-20, 0, 0)),
        shadow=True,
    )


def poster(key, finish):
    return easel(0.95, 0.9, emblem(EMBLEMS[key], finish.color, 0.6), frame=finish.trim)


# What stands beside the desk, and at the middle of the back wall, made for a tier's finish.
TRADEMARKS = {
    "checkup": lambda finish: (on_pedestal(finish, first_aid_kit(), 0.26), eye_chart()),
    "xray": lambda finish: (skeleton(), easel(0.95, 0.9, ribs(1.3), frame=finish.trim, face=SCREEN)),
    "dental": lambda finish: (
        on_pedestal(finish, smiling(emblem(TOOTH, WHITE, 0.85, 0.3), 0.3), 0.42),
        group(
            cylinder((0.5, 0.7), pale(BLUE, 0.4), on=0, taper=1.2),
            group(toothbrush(TEAL), at=(0, 0.2, 0), turn=(0, 0, -8), scale=1.9),
        ),
    ),
    "heart": lambda finish: (
        on_pedestal(finish, smiling(emblem(HEART, RED, 0.85, 0.26), 0.26), 0.38),
        easel(1.0, 0.8, emblem(PULSE, NEON, 0.75), frame=finish.trim, face=SCREEN),
    ),
    "surgery": lambda finish: (scrub_sink(finish), poster("surgery", finish)),
    "brain": lambda finish: (
        on_pedestal(finish, group(model_brain(0.7), ball(0.86, GLASS)), 0.36),
        poster("brain", finish),
    ),
}


def flooring(key, finish):
    """Boards, then tiles, then a carpet with stars."""
    color, tier = finish.color, finish.tier
    ground = pale(color, (0.5, 0.5, 0.36)[tier - 1])
    mat = pale(color, 0.84)
    disc = floor((1.9, 1.9), color, z=-0.65, layer=2, round=1)
    pattern = [
        [floor((WIDTH, 0.5), pale(color, 0.58), z=0.25 - DEPTH / 2, layer=1, repeat=DEPTH, step=(0, 0, 1)), disc],
        [tiles(WIDTH, DEPTH, pale(color, 0.68)), disc],
        [
            floor((8.4, 1.8), GOLD, z=-0.62, layer=1, round=0.5),
            floor((8.2, 1.6), deep(color, 0.22), z=-0.62, layer=2, round=0.42),
            *[painted(STAR, GOLD, 0.55, x, -0.62) for x in (-3.2, -1.8, 1.8, 3.2)],
        ],
    ][tier - 1]
    return group(
        floor((WIDTH, DEPTH), ground),
        *pattern,
        *[floor((1.84, 2.8), mat, x, z, layer=2, round=0.3) for x, z in PLACES],
        *[painted(CROSS, ground, 0.6, x, z) for x, z in PLACES],
        painted(EMBLEMS[key], WHITE, 1.3, 0, -0.62),
        *standing_spots(Department.line, GOLD if tier == 3 else mat),
        painted(ARROW, mat, 0.8, 3.4, -2.2, turn=180),
    )


def furnishing(key, finish):
    mascot, backdrop = TRADEMARKS[key](finish)
    tier = finish.tier
    desk = group(
        counter(1.1, finish.color if tier == 2 else finish.body, finish.casing, depth=0.55),
        put(laptop() if tier > 1 else papers(), -0.15, 0, 0.62),
        put(bottle(finish.color), 0.33, -0.05, 0.62),
    )
    left = [drawers(finish.color, CREAM), shelves(0.95, WHITE), aquarium(1.0, finish.body)][tier - 1]
    right = [plant(0, 0, finish.color), water_cooler(), shelves(0.95, finish.body, first_color=2)][tier - 1]
    return group(
        put(desk, 1.4, -2.4),
        put(mascot, 2.35, -2.3, turn=15),
        put(backdrop, 0, BACK),
        put(left, -2.2, BACK),
        put(right, 2.2, BACK),
    )


def cabinet(places, **fields):
    """The part of a room's template that says where its devices go."""
    objects = {f"Place{number}": {"at": (x, 0, z)} for number, (x, z) in enumerate(places, 1)}
    return {"CabinetView": {"slots": list(objects), **fields}, **{f"/{name}": place for name, place in objects.items()}}


def tappable(width, depth, height=1):
    return {"BoxCollider": (width, height, depth)}


def room(department, tier, model):
    doctor = department.doctors[tier == TIERS[-1]].title()
    return {
        **tappable(WIDTH, DEPTH),
        **cabinet(PLACES),
        "Model": model,
        "/Doctor": employee(doctor, "Type" if tier > 1 else "Explain", 1.4, -1.85),
        **(
            {"/Assistant": employee(ASSISTANTS[department.slot % len(ASSISTANTS)], "Explain", 0, 0.8, turn=215)}
            if tier > 1
            else {}
        ),
    }


def files():
    for department in DEPARTMENTS:
        for tier in TIERS:
            finish = Finish(tier, COLORS[department.key])
            path = f"Rooms/{department.name}{tier}"
            yield f"Models/{path}.model", group(flooring(department.key, finish), furnishing(department.key, finish))
            yield path, room(department, tier, f"Models/{path}")
