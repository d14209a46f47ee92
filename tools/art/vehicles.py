"""Cars and the ambulance."""

from .emblems import CROSS, emblem
from .patients import unit
from .shapes import *

WINDOW = "#4f7fb5"
# The length, place and height of the cabin.
BODY_STYLES = {"Saloon": (1.5, -0.15, 0.55), "Estate": (2.0, -0.38, 0.62), "Pickup": (1.1, 0.25, 0.62)}
CARS = [
    ("Saloon", RED),
    ("Estate", BLUE),
    ("Saloon", YELLOW),
    ("Pickup", GREEN),
    ("Saloon", VIOLET),
    ("Estate", ORANGE),
    ("Saloon", TEAL),
    ("Estate", PINK),
    ("Pickup", "#5f7fe0"),
]


def chassis(length, color):
    wheel = group(rod((0.6, 0.24), INK), rod((0.28, 0.26), WHITE), at=(0.68, 0.3, -length * 0.3), turn=(0, 0, 90))
    return group(
        blob((1.75, length + 0.15), round=0.4),
        box((1.5, 0.6, length), color, on=(0, 0.2, 0), round=0.22),
        group(wheel, repeat=2, step=(0, 0, length * 0.6), mirror=True),
        ball((0.28, 0.24, 0.14), LIGHT, at=(0.46, 0.56, length / 2 - 0.03), mirror=True, glow=True),
        slab((0.26, 0.13, 0.08), "#d8323f", at=(0.42, 0.56, 0.02 - length / 2), mirror=True, glow=True),
    )


def car_body(style):
    length, z, height = BODY_STYLES[style]
    return group(
        chassis(2.9, "paint"),
        box((1.34, height, length), WINDOW, on=(0, 0.72, z), round=0.1, taper=0.82),
        box((1.18, 0.12, length * 0.86), "paint", on=(0, 0.66 + height, z), round=0.06),
        style == "Estate" and box((0.7, 0.2, 0.9), CREAM, on=(0, 0.78 + height, z), round=0.08),
        style == "Pickup" and box((0.8, 0.35, 0.7), WOOD, on=(0, 0.75, -0.85)),
    )


def car(index):
    style, paint = CARS[index]
    return {"use": f"Models/Vehicles/{style}", "colors": {"paint": paint}}


def beacon(name, x, color):
    return group(
        box((0.4, 0.16, 0.26), color, on=0),
        piece(name, ball((0.56, 0.4, 0.46), pale(color, 0.3), glow=True), at=(0, 0.1, 0)),
        at=(x, 1.8, 0.45),
    )


AMBULANCE = group(
    chassis(3.3, WHITE),
    box((1.56, 1.25, 2.3), WHITE, on=(0, 0.55, -0.48), round=0.16),
    box((1.38, 0.62, 0.9), WINDOW, on=(0, 0.75, 0.85), round=0.1, taper=0.85),
    box((1.26, 0.12, 0.8), WHITE, on=(0, 1.32, 0.82)),
    slab((1.59, 0.18, 2.1), RED, on=(0, 0.72, -0.48)),
    emblem(CROSS, TEAL, 0.6, 1.6, at=(0, 1.3, -0.5), turn=90),
    emblem(CROSS, TEAL, 0.95, at=(0, 1.8, -0.65), turn=(90, 0, 0)),
    slab((0.42, 0.4, 0.04), WINDOW, at=(0.28, 1.3, -1.63), mirror=True),
    beacon("Red", -0.35, RED),
    beacon("Blue", 0.35, BLUE),
)
FLASHING = {
    "length": 0.6,
    "Red.on": {"keys": [1, 0, 0], "ease": "step"},
    "Blue.on": {"keys": [0, 1, 1], "ease": "step"},
}


def files():
    for style in BODY_STYLES:
        yield f"Models/Vehicles/{style}.model", {**car_body(style), "colors": {"paint": RED}}
    looks = {f"{style}{index}": {"Model": car(index)} for index, (style, _) in enumerate(CARS)}
    yield "Units/Car", unit(looks, {"": list(looks)}, {})
    yield "Units/Ambulance", unit(
        {"Van": {"Model": AMBULANCE}},
        {"": ["Van"]},
        {"Animator": {"states": {"Flashing": FLASHING}}},
        animator="Visual",
    )
