"""Particle effects: one for each illness, and those of cures, curses, boosts and money."""

from tables.catalogue import ILLNESSES

from .emblems import emblem
from .shapes import *

HEAD = (0, 1.45, 0)
MOUTH = (0, 1.05, 0.45)
FORWARD = (0, 0.5, 1)

MODELS = {
    "Coin": group(rod((1, 0.2), "#27984f"), rod((0.74, 0.23), "#7ddc6a"), turn=(60, 0, 0), glow=True),
    "Note": group(
        ball((0.55, 0.42, 0.3), "#4a3fb5"),
        slab((0.12, 0.9, 0.12), "#4a3fb5", on=(0.21, 0, 0)),
        slab((0.45, 0.2, 0.12), "#4a3fb5", at=(0.4, 0.76, 0), turn=(0, 0, -25)),
    ),
    "Butterfly": group(
        emblem(
            [(0, 0), (0.5, 0.5), (0.7, 0.2), (0.4, -0.05), (0.5, -0.4), (0.2, -0.4)], "#ff8a1f", 1, turn=(90, 0, 25)
        ),
        mirror=True,
        glow=True,
    ),
}


def emitter(at, **particles):
    return {"at": at, "Particles": particles}


def stream(at, shape, colors, rate, **particles):
    return emitter(at, shape=shape, colors=colors, rate=rate, loop=True, **particles)


def circling(**particles):
    """Flung outwards and braked, so that they settle on a ring around the head."""
    return emitter(
        (0, 1.6, 0), rate=1.6, loop=True, life=2, direction=(1, 0, 0), spread=5, speed=3, drag=6, orbit=200, **particles
    )


ILLNESS_EFFECTS = {
    "sniffles": [
        emitter(
            MOUTH,
            colors=[WHITE, "#cdeeff"],
            burst=6,
            loop=True,
            duration=2.3,
            direction=FORWARD,
            speed=(1.2, 2.4),
            drag=3,
            life=0.7,
            size=(0.14, 0.28),
        )
    ],
    "wobbly_bones": [circling(shape="star", color=GOLD, size=0.3, spin=120)],
    "green_gills": [
        stream(HEAD, "dot", ["#8fe04f", "#c6f58a"], 2.5, area=(0.6, 0, 0.6), speed=0.55, life=1.4, size=(0.14, 0.3))
    ],
    "sweet_tooth": [
        stream(HEAD, "spark", ["#ff5fa8", "#ffc2df"], 4, area=(1, 0.5, 1), speed=0.2, life=0.8, size=(0.26, 0.4))
    ],
    "chattering_chills": [
        stream(
            (0, 2, 0),
            "spark",
            [WHITE, "#8fd0ff"],
            3.5,
            area=(1, 0, 1),
            direction=(0, -1, 0),
            speed=0.7,
            life=1.5,
            size=0.26,
            spin=90,
        )
    ],
    "lovesickness": [
        stream(HEAD, "heart", ["#ff3d7a", "#ff8ab5"], 2, area=(0.6, 0, 0.6), speed=0.6, life=1.5, size=(0.26, 0.4))
    ],
    "dragon_breath": [
        stream(
            MOUTH, "dot", [ORANGE, YELLOW, RED], 6, direction=FORWARD, spread=18, speed=1.2, life=0.5, size=(0.12, 0.24)
        ),
        stream((0, 0.4, -0.3), "dot", ["#6b6f80b0"], 1.5, speed=0.6, life=1.3, size=(0.26, 0.4)),
    ],
    "swallowed_whistle": [
        emitter(
            HEAD, model="Models/Effects/Note", rate=1.3, loop=True, area=(0.8, 0, 0.8), speed=0.55, life=1.5, size=0.36
        )
    ],
    "head_in_clouds": [
        stream(
            HEAD,
            "drop",
            ["#58b4ff"],
            4,
            area=(1.1, 0, 1.1),
            direction=(0, -1, 0),
            spread=0,
            speed=1.3,
            life=0.8,
            size=0.18,
        )
    ],
    "butterflies": [circling(model="Models/Effects/Butterfly", size=0.3, gravity=-1)],
}

EFFECTS = {
    "Cure": [
        emitter(
            (0, 1, 0),
            shape="spark",
            colors=[WHITE, YELLOW, NEON],
            burst=16,
            spread=180,
            speed=(2, 4),
            drag=3,
            life=(0.7, 1.1),
            size=(0.35, 0.6),
            spin=120,
        ),
        emitter(
            (0, 0, 0),
            shape="plus",
            color="#3fd66b",
            rate=8,
            duration=0.8,
            area=(1, 0.6, 1),
            spread=0,
            speed=1.3,
            size=0.38,
        ),
    ],
    "Curse": [
        emitter(
            (0, 1.8, 0),
            colors=["#4b4f66", "#6a6f88"],
            rate=10,
            duration=1.8,
            area=(0.6, 0.15, 0.6),
            speed=0.15,
            life=0.9,
            size=(0.4, 0.6),
        ),
        emitter(
            (0, 0.1, 0),
            shape="spark",
            colors=[RED, ORANGE],
            rate=6,
            duration=1.8,
            spread=80,
            speed=1.6,
            life=0.5,
            size=0.4,
        ),
    ],
    "Boost": [
        stream(
            (0, 0.3, 0),
            "spark",
            [YELLOW, WHITE, "#5fd8ff"],
            14,
            area=(1.8, 0.3, 2.4),
            spread=0,
            speed=(1.6, 2.6),
            life=0.9,
            size=(0.4, 0.7),
        )
    ],
    "VFXMoneyBurst": [
        emitter(
            (0, 1.3, 0),
            model="Models/Effects/Coin",
            burst=7,
            spread=24,
            speed=(4, 5.6),
            gravity=11,
            life=0.9,
            size=0.42,
            spin=(200, 500),
        ),
        emitter(
            (0, 0.3, 0),
            shape="spark",
            colors=[WHITE, YELLOW],
            burst=6,
            spread=90,
            speed=(1.5, 3),
            drag=2,
            life=0.6,
            size=0.4,
        ),
    ],
    "VFXMoneyTake": [
        stream(
            (0, 1.2, -0.8),
            "spark",
            [GOLD, YELLOW, WHITE],
            7,
            area=(3.4, 0.6, 1.6),
            speed=0.7,
            life=1.2,
            size=(0.35, 0.6),
        )
    ],
}


def effect(emitters):
    """Each further emitter hangs below the first, which plays and stops them all, and is placed relative to it."""
    first, *others = emitters
    below = {f"/Extra{number}": other for number, other in enumerate(others, 1)}
    return {"BaseVFXView": {"particleSystem": "Emitter"}, "/Emitter": {**first, **below}}


def files():
    for name, model in MODELS.items():
        yield f"Models/Effects/{name}.model", model
    for illness in ILLNESSES:
        yield f"VFX/Illnesses/{illness.name}", effect(ILLNESS_EFFECTS[illness.key])
    for name, emitters in EFFECTS.items():
        yield f"VFX/{name}", effect(emitters)
