"""The rooms that treat nobody: reception, pharmacy, ambulance bay, research, marketing, and a building site."""

from floorplans.layouts import AmbulanceBay, Desk, Reception, SmallRoom
from portraits.cast import CAST
from tables.facilities import NURSES

from .departments import DEPTH, WIDTH, cabinet, tappable
from .devices import ANIMATOR as DEVICE_ANIMATOR
from .emblems import CROSS, HEART, emblem, painted
from .furniture import (
    aquarium,
    bottle,
    counter,
    drawers,
    easel,
    flask,
    laptop,
    papers,
    plant,
    screen,
    shelves,
    sofa,
    stand,
    standing_spots,
    striped_bar,
    tiles,
    traffic_cone,
    water_cooler,
)
from .people import employee
from .shapes import *

SMALL = SmallRoom.size
# For the pieces of a room, which move as a device's do but never rest.
ALWAYS_WORKING = {"use": DEVICE_ANIMATOR, "parameters": {"TimeLeft": 1}}


def reception():
    model = group(
        floor(Reception.size, "#fff3dc"),
        tiles(*Reception.size, "#fbe6c2"),
        floor((9.2, 2.5), pale(TEAL, 0.55), z=2.85, layer=2, round=0.5),
        floor((1.7, 1.7), pale(TEAL, 0.25), z=-3.55, layer=2, round=1),
        painted(CROSS, WHITE, 1.05, 0, -3.55),
        *[painted(CROSS, pale(TEAL, 0.8), 0.6, x, z + 0.25) for x, z in Reception.desks],
        put(sofa(1.8, ORANGE), -4.55, -1.6, turn=-90),
        put(sofa(1.8, BLUE), 4.55, -1.6, turn=90),
        put(water_cooler(), -4.55, 0.2, turn=-60),
        put(aquarium(0.8, WOOD), -4.45, 2.4),
        plant(-4.4, -3.9, ORANGE),
        plant(4.4, -3.9, ORANGE),
        plant(-4.5, 4, BLUE, 1.2),
    )
    return model, {"ReceptionView": {}, **tappable(*Reception.size)}


def nurse_desk(nurse):
    color = CAST[nurse].colour
    model = group(
        counter(1.7, color, depth=0.7),
        emblem(CROSS, WHITE, 0.34, at=(0, 0.28, -0.32)),
        put(laptop(), 0.2, 0.1, 0.62),
        put(papers(), -0.3, 0, 0.62),
        put(piece("Beat", dome(0.22, GOLD, on=0), ball(0.06, GOLD, on=(0, 0.1, 0))), -0.65, -0.12, 0.62),
        put(group(rod((0.16, 0.16), ORANGE, on=0), ball(0.26, LEAF, on=(0, 0.1, 0))), 0.66, 0.05, 0.62),
    )
    figure = employee(nurse, "Idle", 0, 0.72)
    figure["Animator"] |= {
        "parameters": {"TimeLeft": 0},
        "transitions": [{"to": "Type", "when": "TimeLeft > 0"}, {"to": "Idle", "when": "TimeLeft == 0"}],
    }
    return {
        "CabinetDeviceView": {"animators": [".", "Nurse"], "audioSource": "."},
        "AudioSource": {},
        "Animator": DEVICE_ANIMATOR,
        "Model": model,
        "/Nurse": figure,
    }


def pill(color, size):
    return group(
        capsule((0.5, 1.1), WHITE), capsule((0.52, 0.75), color, at=(0, 0.19, 0)), turn=(0, 0, -50), scale=size
    )


def pharmacy():
    till = group(
        box((0.5, 0.22, 0.42), SLATE, on=0, taper=0.85), screen(0.36, 0.26, face=NEON, frame=SLATE, at=(0, 0.34, 0.08))
    )
    model = group(
        floor(SMALL, pale(GREEN, 0.72)),
        tiles(*SMALL, pale(GREEN, 0.55), 0.5),
        *[put(shelves(1.5, WHITE, first_color=index * 3), x, 1.9) for index, x in enumerate((-1.65, 0, 1.65))],
        put(group(rod((0.95, 0.1), WHITE, turn=(90, 0, 0)), emblem(CROSS, GREEN, 0.72, 0.16, glow=True)), 0, 1.95, 2.1),
        put(
            group(
                counter(3, GREEN, depth=0.75),
                emblem(CROSS, WHITE, 0.36, at=(0, 0.28, -0.35)),
                put(till, 0.85, 0, 0.62),
                *[
                    put(bottle(color, 1.2), -1.2 + 0.32 * index, 0, 0.62)
                    for index, color in enumerate((ORANGE, BLUE, PINK))
                ],
            ),
            -0.4,
            -0.4,
        ),
        put(
            group(blob(0.9), cylinder((0.7, 0.45), WHITE, on=0), piece("Spin", pill(RED, 0.95), at=(0, 1, 0))),
            1.95,
            -0.8,
        ),
        plant(-2.2, 0.7, WHITE, 0.9),
    )
    view = {
        "audioSource": ".",
        "workCompleteHintTemplate": "UI/World-HUD/PharmacyReadyHint",
        "workCompleteHintPlace": "HintPlace",
        "storeRevenue": "Revenue",
        "drugStoreCollider": ".",
    }
    return model, {
        "DrugStoreView": view,
        **tappable(*SMALL, height=2),
        "AudioSource": {},
        "Animator": ALWAYS_WORKING,
        "/HintPlace": {"at": (0, 2.5, 0)},
        "/Revenue": {"use": "UI/World-HUD/Revenue", "at": (0, 3, 0)},
        "/Pharmacist": employee("Pharmacist", "Explain", -0.4, 0.35),
    }


def ambulance_bay():
    places = [place for place, _ in AmbulanceBay.stretchers]
    tank = group(capsule((0.28, 1.0), TEAL, on=0), rod((0.1, 1.12), STEEL, on=0))
    model = group(
        floor(SMALL, "#ffe2cf"),
        *[floor((1.7, 2.7), pale(ORANGE, 0.45), x, z, layer=1, round=0.3) for x, z in places],
        floor((5.3, 0.4), YELLOW, z=-1.95, layer=1),
        group(
            emblem([(-0.25, -0.2), (0, -0.2), (0.25, 0.2), (0, 0.2)], SLATE, 1, 0.002, turn=(90, 0, 0)),
            at=(-2.3, FLOOR_LAYERS[2], -1.95),
            repeat=9,
            step=(0.575, 0, 0),
        ),
        put(easel(0.9, 0.9, emblem(CROSS, WHITE, 0.6), frame=WHITE, face=ORANGE), 0, 1.95),
        put(tank, -2.4, 1.85),
        put(tank, -2.4, 1.5),
        put(drawers(ORANGE), 2.3, 1.85),
    )
    return model, {
        **cabinet(places, deviceWorkHintTemplate="UI/World-HUD/DeviceWorkHint"),
        "/Paramedic": employee("Paramedic", "Explain", 0, 0.7),
    }


def office(mode, worker, activity, x, z):
    return {
        "TriggerOpenManagementWindow": {"mode": mode},
        **tappable(*SMALL, height=1.5),
        "Animator": ALWAYS_WORKING,
        f"/{worker}": employee(worker, activity, x, z),
    }


def research():
    microscope = group(
        box((0.34, 0.07, 0.34), SLATE, on=0),
        capsule((0.11, 0.5), SLATE, on=(0.11, 0, 0)),
        rod((0.15, 0.42), WHITE, on=(-0.08, 0.2, 0), turn=(0, 0, -28)),
    )
    helix = [
        group(
            ball(0.2, PINK, at=(0.3, 0, 0)),
            ball(0.2, BLUE, at=(-0.3, 0, 0)),
            slab((0.5, 0.05, 0.05), WHITE),
            at=(0, 0.19 * rung, 0),
            turn=36 * rung,
        )
        for rung in range(8)
    ]
    vat = group(
        cylinder((0.95, 0.4), SLATE, on=0),
        rod((0.8, 1.0), "#8bf07a", on=(0, 0.4, 0), glow=True),
        dome((0.95, 0.3, 0.95), SLATE, on=(0, 1.4, 0)),
        shadow=True,
    )
    orbits = [
        group(ring((0.8, 0.04), WHITE, turn=(90, 0, 0), scale=(1, 1, 0.4)), turn=(0, 0, angle))
        for angle in (0, 60, 120)
    ]
    model = group(
        floor(SMALL, pale(VIOLET, 0.8)),
        tiles(*SMALL, pale(BLUE, 0.68), 0.5),
        put(
            group(
                counter(2.8, VIOLET, depth=0.8),
                put(microscope, 0.85, 0, 0.62, scale=1.25),
                *[
                    put(flask(color, size), x, -0.05, 0.62)
                    for color, size, x in ((GREEN, 1.4, -1.05), (PINK, 1, -0.6), (YELLOW, 0.9, 0.3))
                ],
            ),
            -0.7,
            -0.5,
        ),
        put(group(blob(1), cylinder((0.85, 0.3), WHITE, on=0), piece("Spin", *helix, at=(0, 0.45, 0))), 1.85, -0.6),
        put(vat, 1.9, 1.5),
        put(easel(1.7, 1.05, *orbits, ball(0.14, YELLOW), face="#2f6f66"), 0.2, 1.9),
        put(shelves(1.3, WHITE, first_color=2), -1.75, 1.9),
    )
    bubbles = {
        "colors": ["#8bf07a", WHITE],
        "rate": 3,
        "loop": True,
        "speed": 0.6,
        "life": 1.4,
        "size": (0.1, 0.2),
        "spread": 15,
    }
    return model, {
        **office("Illness", "Scientist", "Type", -0.8, 0.25),
        "/Bubbles": {"at": (-1.75, 1.25, -0.55), "Particles": bubbles},
    }


def marketing():
    bars = [
        slab((0.24, height, 0.02), color, on=(-0.54 + 0.36 * index, -0.42, 0))
        for index, (height, color) in enumerate(((0.2, RED), (0.38, ORANGE), (0.55, BLUE), (0.8, GREEN)))
    ]
    megaphone = group(
        rod((0.3, 0.75), RED, on=0, taper=2.6),
        ring((0.86, 0.1), WHITE, at=(0, 0.75, 0)),
        rod((0.66, 0.02), deep(RED, 0.5), on=(0, 0.75, 0)),
        ball(0.34, WHITE),
        turn=(-70, 100, 0),
        at=(0.25, 0.1, 0.1),
    )
    balloons = [
        group(
            slab((0.02, 1.4, 0.02), WHITE, on=0),
            ball((0.44, 0.52, 0.44), color, at=(0, 1.6, 0)),
            turn=(11, 120 * index, 0),
        )
        for index, color in enumerate((RED, YELLOW, BLUE))
    ]
    model = group(
        floor(SMALL, pale(YELLOW, 0.5)),
        floor((3.6, 2.6), pale(ORANGE, 0.35), -0.5, -0.2, layer=1, round=0.8),
        put(
            group(
                counter(2, BLUE, depth=0.8),
                put(laptop(WHITE), 0, 0.1, 0.62),
                put(papers(), -0.65, 0, 0.62),
                put(papers(), 0.65, 0, 0.62, turn=40),
            ),
            -0.6,
            -0.5,
        ),
        put(easel(1.8, 1.15, *bars, frame=SLATE), -0.3, 1.9),
        put(easel(0.95, 1.15, emblem(HEART, WHITE, 0.62), frame=WHITE, face=PINK), 1.35, 1.9),
        put(group(blob(0.7), stand(1.1), piece("Sweep", megaphone, at=(0, 1.1, 0))), 1.8, -0.6),
        put(group(*balloons), -2.1, 1.5),
        plant(2.25, 1.1, BLUE, 0.9),
    )
    return model, office("Marketing", "Publicist", "Type", -0.6, 0.25)


def construction_site():
    barrier = group(
        group(striped_bar(1.8, ORANGE), at=(0, 0.72, 0)), slab((0.09, 0.8, 0.2), SLATE, on=(0.75, 0, 0.08), mirror=True)
    )
    jib = piece(
        "Sweep",
        slab((4.4, 0.24, 0.24), YELLOW, at=(-1.2, 0.3, 0)),
        box((0.6, 0.6, 0.6), ORANGE),
        slab((0.6, 0.5, 0.45), SLATE, at=(0.9, 0.15, 0)),
        slab((0.04, 1.2, 0.04), INK, at=(-3, -0.35, 0)),
        slab((1.5, 0.2, 0.26), RED, at=(-3, -1, 0), turn=30),
        at=(0, 3, 0),
    )
    crane = group(
        box((1.2, 0.35, 1.2), SLATE, on=0),
        slab((0.36, 3, 0.36), YELLOW, on=0),
        slab((0.4, 0.08, 0.4), deep(YELLOW), on=(0, 0.7, 0), repeat=5, step=(0, 0.45, 0)),
        jib,
    )
    bricks = [
        slab(
            (0.56, 0.24, 0.3),
            ("#e2704f", "#ee8a62")[row % 2],
            on=(0.3 * row, 0.25 * row, 0),
            repeat=5 - row,
            step=(0.6, 0, 0),
        )
        for row in range(4)
    ]
    mixer = group(
        blob(1.1),
        slab((0.8, 0.5, 0.6), SLATE, on=0, taper=0.5),
        group(
            piece(
                "Spin",
                cylinder((0.95, 0.95), ORANGE, round=0.25, taper=0.6),
                slab((0.1, 0.5, 0.84), WHITE, taper=0.8),
                rod((0.36, 0.02), INK, at=(0, 0.48, 0)),
            ),
            at=(0, 0.9, 0),
            turn=(-35, 40, 0),
        ),
    )
    model = group(
        floor((WIDTH, DEPTH), "#ebcf9c"),
        floor((5, 3.6), "#cdd3dd", -1.2, 0.6, layer=1, round=0.2),
        put(crane, 3, 2.2),
        put(group(*bricks), -3.3, 2.1),
        put(mixer, 2.4, -0.9),
        dome((1.9, 0.7, 1.6), "#f5d77f", on=(-3.1, 0, -1.7)),
        put(
            group(
                *[
                    slab((2, 0.12, 0.3), WOOD, on=(0, 0.13 * layer, 0.17 * layer), repeat=3 - layer, step=(0, 0, 0.34))
                    for layer in range(3)
                ]
            ),
            0.6,
            2.2,
            turn=8,
        ),
        put(
            group(
                slab((1.4, 0.1, 0.4), WOOD, on=(0, 0.42, 0)),
                slab((0.12, 0.42, 0.5), DARK_WOOD, on=(0.5, 0, 0), mirror=True),
            ),
            -1,
            -0.3,
        ),
        put(barrier, -1, -2.6),
        put(barrier, 1.2, -2.6),
        put(traffic_cone(), 3.2, -2.5),
        put(traffic_cone(), 3.8, -1.9),
    )
    dust = {"color": CREAM, "burst": 3, "loop": True, "duration": 0.7, "spread": 70, "life": 0.6, "size": (0.15, 0.3)}
    return model, {
        "FrameView": {},
        "Animator": ALWAYS_WORKING,
        "/Builder": employee("Builder", "Hammer", -1, 0.3),
        "/Dust": {"at": (-1.2, 0.55, -0.25), "Particles": dust},
    }


ROOMS = {
    "Reception": reception,
    "Pharmacy": pharmacy,
    "AmbulanceBay": ambulance_bay,
    "Research": research,
    "Marketing": marketing,
    "ConstructionSite": construction_site,
}


def files():
    for name, design in ROOMS.items():
        model, template = design()
        yield f"Models/Rooms/{name}.model", model
        yield f"Rooms/{name}", {"Model": f"Models/Rooms/{name}", **template}
    yield "Rooms/NurseDesk", {**cabinet([(0, 0)]), "Model": group(*standing_spots(Desk.line, pale(TEAL, 0.5)))}
    for nurse, *_ in NURSES:
        yield f"Devices/NurseDesk{nurse.title()}", nurse_desk(nurse.title())
